/*
 * Defines once the heading, width, field and format of the columns that several listings print, so
 * that they look alike wherever they are used. Callers choose the columns and their order, and
 * `over` joins the finished layout to the rows.
 */
#include "inventory/reports/layouts/listing_columns.h"

namespace listed {

Column document(Whole e_s) {
    return {e_s == e_s_entry ? "Nº de entrada" : "Nº de salida", 15, &ListedLine::no_orden};
}

Column date() {
    return {"Fecha", 19, &ListedLine::fecha, print::centred};
}

// Prints blank for number 0, which would otherwise look like a real document.
Column invoice_number() {
    return {"Nº de factura\no nota", 22, &ListedLine::no_fact, print::Format{}.unless_zero()};
}

Column party(const QString& heading, double width) {
    return {heading, width, &ListedLine::nom_party};
}

Column code() {
    return {"Código", 34, &ListedLine::cod_prod};
}

Column description(double width) {
    return {"Descripción", width, &ListedLine::nom_prod};
}

Column unit() {
    return {"Unidad", 22, &ListedLine::nom_unid};
}

// Not summed, since the lines of a listing may be in different units.
Column quantity() {
    return {"Cantidad", 20, &ListedLine::cantidad, print::masked(quantity_mask)};
}

// Masked only, because unit costs do not add up to anything.
Column unit_cost() {
    return {"Costo unitario (Bs)", 24, &ListedLine::costo_bs, print::masked(unit_cost_mask)};
}

Column invoice_amount() {
    return {"Importe factura (Bs)", 25, &ListedLine::imp_fac_bs, print::summed(cents_mask)};
}

Column tax_credit() {
    return {"Crédito IVA\n(Bs)", 24, &ListedLine::imp_iva_bs, print::summed(value_mask)};
}

Column value() {
    return {"Importe al costo (Bs)", 27, &ListedLine::importe_bs, print::summed(value_mask)};
}

// Passes the row count and the row function, so rows are asked for by position.
print::Report over(const Layout& layout, const Listing& listing) {
    return layout.over(listing.size, listing.row);
}

} // namespace listed
