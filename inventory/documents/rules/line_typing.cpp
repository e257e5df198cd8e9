#include "inventory/documents/rules/line_typing.h"

#include "common/data/costing.h"
#include "common/data/items.h"

namespace {

void name_line(Movement movement, const IN_ITEMS& item, IN_TRANS& line) {
    set_item_code(line, item.cod_prod.trimmed());
    line.nom_prod = item.nom_prod;
    line.nom_unid = item.nom_unid;
    if (movement != Movement::entry) line.costo_bs = item.costo_bs;
}

void forget_item(IN_TRANS& line) {
    set_item_code(line, {});
    line.nom_prod = line.nom_unid = {};
}

/// Only what came from the item goes. An entry keeps the figures typed from its invoice, and a sale that is
/// being modified as an exit keeps the price that its screen does not show.
void unname_line(Movement movement, IN_TRANS& line) {
    forget_item(line);
    if (movement != Movement::entry) line.costo_bs = line.importe_bs = line.cantidad = 0;
    if (movement == Movement::sale) line.pvta_bs = line.imp_vta_bs = line.imp_iva_bs = 0;
}

Refusal unknown(Movement movement, IN_TRANS& line) {
    Refusal refusal = typed_item_is_unknown(line.cod_prod);
    unname_line(movement, line);
    return refusal;
}

} // namespace

Verdict cod_seek(Tables& tables, Movement movement, IN_TRANS& line) {
    const auto item = item_coded(tables, line.cod_prod);
    if (!item) return unknown(movement, line);
    name_line(movement, *item, line);
    if (movement == Movement::exit && line.cantidad == 0) line.cantidad = item->cantidad;
    if (movement == Movement::sale) {
        if (line.cantidad <= 0) line.cantidad = item->cantidad;
        if (line.pvta_bs <= 0) line.pvta_bs = item->pvta_bs;
    }
    return {};
}

Verdict put_item(Tables& tables, Movement movement, const QString& code, IN_TRANS& line, GoneItem gone) {
    const auto item = item_coded(tables, code);
    if (!item) {
        if (gone == GoneItem::empties_line) {
            unname_line(movement, line);
        } else {
            // The figures stay for the next item put on the line, which works them out again. A sale's price
            // is the item's own, and goes with it.
            forget_item(line);
            if (movement == Movement::sale) line.costo_bs = line.pvta_bs = 0;
        }
        return chosen_item_is_gone();
    }
    name_line(movement, *item, line);
    if (movement == Movement::sale) line.pvta_bs = item->pvta_bs;
    return {};
}

Verdict ver_cant(Tables& tables, Movement movement, IN_TRANS& line, Decimal<2> already_taken) {
    const auto item = item_coded(tables, line.cod_prod);
    if (!item) return unknown(movement, line);
    const Decimal<2> available = item->cantidad + already_taken;
    if (line.cantidad <= available) return {};
    line.cantidad = available;
    return Refusal{"Saldo en Almacen  --> " + Number{available}.rounded(0).text(), "Cantidad Existente"};
}

void subtotal(Movement movement, IN_TRANS& line, Decimal<2> iva) {
    switch (movement) {
    case Movement::entry: return cost_entry_line(line, iva);
    case Movement::exit: return cost_exit_line(line);
    case Movement::sale: return cost_sale_line(line, iva);
    }
}

Decimal<2> iva_on(const IN_GLOSA& header, Decimal<2> p_cf_ivae) {
    return header.f_r == f_r_invoice ? p_cf_ivae : Decimal<2>{};
}

Verdict accept_figures(Tables& tables, Movement movement, IN_TRANS& line, Decimal<2> iva,
                       Decimal<2> already_taken) {
    Verdict verdict =
        movement == Movement::entry ? Verdict{} : ver_cant(tables, movement, line, already_taken);
    subtotal(movement, line, iva);
    return verdict;
}
