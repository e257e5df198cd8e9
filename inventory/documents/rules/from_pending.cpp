/*
 * Turns a pending document into the lines of a new one, and tells whether the exit recorded on a
 * pro-forma is its own sale. The items' names are looked up after the copying, so they replace
 * whatever the pending lines held.
 */
#include "inventory/documents/rules/from_pending.h"

#include "common/data/costing.h"
#include "common/data/items.h"

namespace {

void assig_nom_item(Tables& tables, std::vector<IN_TRANS>& lines) {
    for (IN_TRANS& line : lines) {
        const auto item = item_coded(tables, line.cod_prod);
        line.nom_prod = item ? item->nom_prod : QString{};
    }
}

} // namespace

std::vector<IN_TRANS> lines_from_pending(Tables& tables, const PendingDocument& pending) {
    std::vector<IN_TRANS> lines;
    for (const IN_TRANS_POC& source : pending.lines) {
        IN_TRANS& line = lines.emplace_back(dbf::copy_fields<IN_TRANS>(source));
        // The sale value is worked out again from the copied price and quantity.
        line.imp_vta_bs = value_at(line.pvta_bs, line.cantidad);
    }
    assig_nom_item(tables, lines);
    return lines;
}

Verdict check_sold_this_year(Tables& tables, const IN_GLOSA_POC& proforma) {
    const auto exit =
        tables.table<IN_GLOSA>().find<&IN_GLOSA::e_s, &IN_GLOSA::no_orden>(e_s_exit, proforma.no_salida);
    // With no exit of that number here there is nothing to contradict, and the pro-forma passes.
    if (!exit || exit->no_p == proforma.no_p) return {};
    // A sale in imported data may have lost its link, but keeps its place and its invoice number.
    if (exit->no_corre == proforma.no_corre && exit->no_fact == proforma.no_fact) return {};
    return Refusal{
        QString("La proforma fue vendida en otra gestión, con la salida Nro. %1.").arg(proforma.no_salida),
        "Proformas", Icon::information};
}
