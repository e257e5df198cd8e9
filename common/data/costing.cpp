/*
 * Fills in the derived values of a line in a fixed order, since later steps read the rounded
 * results of earlier ones. Entries and orders share one template, and a sale builds on the exit's
 * costing.
 */
#include "common/data/costing.h"

namespace {

template <class Line>
void cost_purchase(Line& line, Decimal<2> iva) {
    if (line.cantidad <= 0) return;
    line.precio_bs = divide<3>(line.imp_fac_bs, line.cantidad);
    line.imp_iva_bs = rounded<decltype(Line::imp_iva_bs)::decimals>(iva_of(line.imp_fac_bs, iva));
    // 7 units invoiced at 100.00 with 13 % IVA: credit 13.000, unit cost 87 / 7 = 12.428571, value
    // 86.999997, rounded to 87.000.
    line.costo_bs = divide<6>(line.imp_fac_bs - line.imp_iva_bs, line.cantidad);
    line.importe_bs = value_at(line.costo_bs, line.cantidad);
}

} // namespace

Decimal<3> value_at(Decimal<6> unit_value, Decimal<2> quantity) {
    return multiply<3>(unit_value, quantity);
}

Decimal<3> iva_of(Decimal<3> amount, Decimal<2> iva) {
    // The percentage applies to the whole invoiced amount: 13 % of 100 is 13, not 100 × 13 / 113.
    return percent_of<3>(amount, iva);
}

void cost_entry_line(IN_TRANS& line, Decimal<2> iva) {
    cost_purchase(line, iva);
}

void cost_order_line(IN_TRANS_POC& line, Decimal<2> iva) {
    cost_purchase(line, iva);
}

void cost_exit_line(IN_TRANS& line) {
    if (line.cantidad > 0) line.importe_bs = value_at(line.costo_bs, line.cantidad);
}

void cost_sale_line(IN_TRANS& line, Decimal<2> iva) {
    if (line.cantidad <= 0) return;
    cost_exit_line(line);
    line.imp_vta_bs = value_at(line.pvta_bs, line.cantidad);
    line.imp_iva_bs = iva_of(line.imp_vta_bs, iva);
}

void cost_proforma_line(IN_TRANS_POC& line) {
    if (line.cantidad <= 0) return;
    line.importe_bs = value_at(line.costo_bs, line.cantidad);
    line.pvta_bs = percent_of<3>(line.pvtasd_bs, 100 - line.descto_por);
    // Uses the discounted price already rounded to three decimals, so the amount agrees with the
    // price on the line.
    line.imppvta_bs = multiply<2>(line.pvta_bs, line.cantidad);
}
