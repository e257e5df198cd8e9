/*
 * Adds up what each receiver took of one item in a period. One scan picks the item's exits, a
 * second links document numbers to receivers, and the lines are then grouped through that link.
 * Names are looked up last, for the receivers that have a total.
 */
#include "inventory/reports/rules/destinations.h"

#include "base/text.h"
#include "common/data/items.h"
#include "inventory/reports/rules/master_names.h"
#include "inventory/reports/rules/no_movements.h"

namespace {

/// Who received each exit, by its number.
QHash<Whole, Whole> receivers_of_exits(Tables& tables) {
    QHash<Whole, Whole> receivers;
    tables.table<IN_GLOSA>().scan([&](const Record<IN_GLOSA>& header) {
        if (header.get<&IN_GLOSA::e_s>() == e_s_exit)
            receivers.insert(header.get<&IN_GLOSA::no_orden>(), header.get<&IN_GLOSA::no_empe>());
    });
    return receivers;
}

} // namespace

Outcome<Destinations> exits_per_destination(Tables& tables, const QString& cod_prod, Period period) {
    Destinations result{.cod_prod = cod_prod.trimmed(), .period = period};
    if (result.cod_prod.isEmpty())
        return Refusal{"Seleccione el Código con Doble Click, en la COLUMNA CODIGO", "Código vacio",
                       Icon::information};

    const std::string code = encode_1252(result.cod_prod);
    std::vector<IN_TRANS> lines;
    tables.table<IN_TRANS>().scan([&](const Record<IN_TRANS>& line) {
        if (line.key<&IN_TRANS::cod_prod>() == code && line.get<&IN_TRANS::e_s>() == e_s_exit &&
            period.contains(line.get<&IN_TRANS::fecha>()))
            lines.push_back(line.row());
    });
    // Refusing here spares the reads of headers and staff, and the calls of `lines.front()` below
    // need at least one line.
    if (lines.empty()) return no_exits.in(period);

    const auto receivers = receivers_of_exits(tables);
    std::map<Whole, ReceiverTotal> totals;
    for (const IN_TRANS& line : lines) {
        // A document without a header yields 0, so its lines count under number 0 instead of
        // dropping out.
        ReceiverTotal& total = totals[receivers.value(line.no_orden)];
        total.cantidad += line.cantidad;
        total.importe_bs += line.importe_bs;
    }
    const auto staff = staff_names(tables);
    // The map runs by ascending number, which gives the receivers their order. The number comes
    // from the key, as `no_empe` inside the totals is not filled.
    for (const auto& [no_empe, total] : totals)
        result.receivers.push_back(
            {no_empe, staff.value(no_empe).full().trimmed(), total.cantidad, total.importe_bs});
    const auto item = item_coded(tables, result.cod_prod);
    result.nom_prod = (item ? item->nom_prod : lines.front().nom_prod).trimmed();
    result.nom_unid = lines.front().nom_unid.trimmed();
    return result;
}
