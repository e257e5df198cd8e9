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

std::vector<IN_TRANS> lines_of(Tables& tables, const PendingDocument& pending) {
    std::vector<IN_TRANS> lines;
    for (const IN_TRANS_POC& line : pending.lines) lines.push_back(dbf::copy_fields<IN_TRANS>(line));
    assig_nom_item(tables, lines);
    return lines;
}

} // namespace

std::vector<IN_TRANS> lines_from_order(Tables& tables, const PendingDocument& order) {
    return lines_of(tables, order);
}

std::vector<IN_TRANS> lines_from_proforma(Tables& tables, const PendingDocument& proforma) {
    std::vector<IN_TRANS> lines = lines_of(tables, proforma);
    for (IN_TRANS& line : lines) line.imp_vta_bs = value_at(line.pvta_bs, line.cantidad);
    return lines;
}
