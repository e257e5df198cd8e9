#include "inventory/utilities/rules/counters.h"

#include "common/data/dictionary.h"
#include "inventory/utilities/rules/long_scan.h"

namespace {

/// A counter as it is raised, with the stored value that it was raised to, so that a number that leaves
/// no room for the next one can be named as the file brought it.
struct Counter {
    Whole& value;
    std::string_view table;
    std::string_view field;
    Whole origin = value;

    void raise_to(Whole least, std::string_view from_table, std::string_view from_field, Whole from_value) {
        if (least <= value) return;
        value = least;
        table = from_table;
        field = from_field;
        origin = from_value;
    }
};

template <auto Member>
Counter counter_of(dbf::RowOf<Member>& row) {
    return {row.*Member, dbf::RowOf<Member>::table,
            dbf::schema_of<dbf::RowOf<Member>>().fields[dbf::position_of<Member>].name};
}

template <auto Member, class Row = dbf::RowOf<Member>>
void raise_by(Counter& counter, const Record<Row>& record, Whole step = 0) {
    const Whole stored = record.template get<Member>();
    counter.raise_to(stored + step, Row::table, dbf::schema_of<Row>().fields[dbf::position_of<Member>].name,
                     stored);
}

/// The next number that the counter gives out must fit the counter's own field.
template <auto Member>
void check_room(const Counter& counter, Whole next) {
    const int width = dbf::schema_of<dbf::RowOf<Member>>().fields[dbf::position_of<Member>].width;
    if (next < exact::power_of_ten(width)) return;
    throw Failure(
        QString("El valor %1 del campo %2 de la tabla %3 no deja número para el documento siguiente: "
                "no se puede importar.")
            .arg(QString::number(counter.origin), QString::fromLatin1(counter.field),
                 QString::fromLatin1(counter.table)));
}

template <class Row>
void cover_movements(const Table<Row>& table, Counter& entries, Counter& exits, Counter& sequence,
                     Counter& sales, const dbf::Progress& progress) {
    long_scan(table, progress, [&](const Record<Row>& record) {
        const bool is_entry = record.template get<&Row::e_s>() == e_s_entry;
        raise_by<&Row::no_orden>(is_entry ? entries : exits, record);
        raise_by<&Row::no_corre>(sequence, record);
        raise_by<&Row::no_venta>(sales, record);
    });
}

template <class Row>
void cover_pending(const Table<Row>& table, Counter& orders, Counter& proformas,
                   const dbf::Progress& progress) {
    long_scan(table, progress, [&](const Record<Row>& record) {
        raise_by<&Row::no_oc>(orders, record, 1);
        raise_by<&Row::no_p>(proformas, record, 1);
    });
}

} // namespace

// Lines count as well as headers: other programs leave the ones without the others.
void catch_up_counters(Write& write, const dbf::Progress& progress) {
    change_counters<IN_NTRAN>(write, [&](IN_NTRAN& last) {
        Counter entries = counter_of<&IN_NTRAN::no_entrada>(last);
        Counter exits = counter_of<&IN_NTRAN::no_salida>(last);
        Counter sequence = counter_of<&IN_NTRAN::no_corre>(last);
        Counter sales = counter_of<&IN_NTRAN::no_venta>(last);
        cover_movements(write.table<IN_GLOSA>(), entries, exits, sequence, sales, progress);
        cover_movements(write.table<IN_TRANS>(), entries, exits, sequence, sales, progress);
        check_room<&IN_NTRAN::no_entrada>(entries, last.no_entrada + 1);
        check_room<&IN_NTRAN::no_salida>(exits, last.no_salida + 1);
        check_room<&IN_NTRAN::no_corre>(sequence, last.no_corre + 1);
        check_room<&IN_NTRAN::no_venta>(sales, last.no_venta + 1);
    });
    change_counters<FC_CODIG>(write, [&](FC_CODIG& next) {
        Counter orders = counter_of<&FC_CODIG::no_oc>(next);
        Counter proformas = counter_of<&FC_CODIG::no_p>(next);
        orders.raise_to(1, {}, {}, 0);
        proformas.raise_to(1, {}, {}, 0);
        cover_pending(write.table<IN_GLOSA_POC>(), orders, proformas, progress);
        cover_pending(write.table<IN_TRANS_POC>(), orders, proformas, progress);
        // The number stored is given out next, and the one after it is stored in its place.
        check_room<&FC_CODIG::no_oc>(orders, next.no_oc + 1);
        check_room<&FC_CODIG::no_p>(proformas, next.no_p + 1);
    });
}
