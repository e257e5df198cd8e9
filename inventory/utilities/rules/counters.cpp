#include "inventory/utilities/rules/counters.h"

#include "common/data/dictionary.h"
#include "inventory/utilities/rules/long_scan.h"

namespace {

void raise_to(Whole& counter, Whole least) {
    counter = std::max(counter, least);
}

template <class Row>
void cover_movements(const Table<Row>& table, IN_NTRAN& last, const dbf::Progress& progress) {
    long_scan(table, progress, [&](const Record<Row>& record) {
        const bool is_entry = record.template get<&Row::e_s>() == e_s_entry;
        raise_to(is_entry ? last.no_entrada : last.no_salida, record.template get<&Row::no_orden>());
        raise_to(last.no_corre, record.template get<&Row::no_corre>());
        raise_to(last.no_venta, record.template get<&Row::no_venta>());
    });
}

template <class Row>
void cover_pending(const Table<Row>& table, FC_CODIG& next, const dbf::Progress& progress) {
    long_scan(table, progress, [&](const Record<Row>& record) {
        raise_to(next.no_oc, record.template get<&Row::no_oc>() + 1);
        raise_to(next.no_p, record.template get<&Row::no_p>() + 1);
    });
}

} // namespace

// Lines count as well as headers: other programs leave the ones without the others.
void catch_up_counters(Write& write, const dbf::Progress& progress) {
    change_counters<IN_NTRAN>(write, [&](IN_NTRAN& last) {
        cover_movements(write.table<IN_GLOSA>(), last, progress);
        cover_movements(write.table<IN_TRANS>(), last, progress);
    });
    change_counters<FC_CODIG>(write, [&](FC_CODIG& next) {
        raise_to(next.no_oc, 1);
        raise_to(next.no_p, 1);
        cover_pending(write.table<IN_GLOSA_POC>(), next, progress);
        cover_pending(write.table<IN_TRANS_POC>(), next, progress);
    });
}
