/*
 * Turns a document and the names for its header into a printable entry note, exit note, sale note
 * or delivery note. Shared helpers build the header and the item columns, and each paper adds what
 * is its own before the layout is laid over the document's lines. Both sale functions first ask
 * is_plain_exit, because what the sale screen shows may be an exit and then needs the exit's
 * header. Money totals are summed from the lines and not taken from the header.
 */
#include "inventory/documents/layouts/vouchers.h"

#include "common/data/amount_words.h"
#include "common/data/figure_formats.h"
#include "platform/print/layout.h"

namespace {

using Voucher = print::Layout<IN_TRANS>;
using Columns = std::vector<print::Column<IN_TRANS>>;

/// Where whoever takes the goods signs a delivery note.
const QString received_signature = QStringLiteral("Recibí conforme");

/// The item and its quantity, then `values`.
Columns item_columns(double name_width, const Columns& values = {}) {
    // The other three columns take 28 + 16 + 18 = 62, so `name_width` has to leave room for
    // `values`. Callers give the description 52 beside four value columns, 76 beside two and 106
    // beside none, which makes 194, 188 and 168 in all.
    Columns columns{{"Código", 28, &IN_TRANS::cod_prod},
                    {"Descripción", name_width, &IN_TRANS::nom_prod},
                    {"Unidad", 16, &IN_TRANS::nom_unid},
                    {"Cantidad", 18, &IN_TRANS::cantidad, print::masked(quantity_mask)}};
    columns.insert(columns.end(), values.begin(), values.end());
    return columns;
}

/// The header of both papers of a sale.
Voucher sale_paper(const QString& name, const QString& title, const IN_GLOSA& header,
                   const HeaderNames& names) {
    // Fields print in the order they are listed, so the optional ones are appended below, and the
    // document is called an invoice or a receipt by f_r. The third signature is that of whoever
    // takes the goods.
    Voucher layout{.name = name,
                   .title = title,
                   .number = print::Field{"Salida Nº", header.no_orden},
                   .fields = {{"Fecha", header.fecha},
                              {header.f_r == f_r_invoice ? "Factura" : "Recibo", header.no_fact},
                              {"Tipo de cambio", header.tc},
                              {"Cliente", names.party},
                              {"Tipo de salida", names.type}},
                   .closing = {.signatures = {{"Autorizado por", names.authoriser},
                                              {"Vendedor", names.receiver},
                                              {received_signature}}}};
    // A pro-forma can be printed as a sale before it is one, under a number that another may yet take.
    if (header.no_corre == 0) layout.subtitles << "BORRADOR: DOCUMENTO NO GRABADO";
    // A number of 0 means there is none to show. With no_venta 12 and no_p 0, the paper gets
    // "Venta Nº" and no "Proforma Nº".
    if (header.no_venta > 0) layout.fields.push_back({"Venta Nº", header.no_venta});
    if (header.no_p > 0) layout.fields.push_back({"Proforma Nº", header.no_p});
    // Added last, so that the concept closes the header whichever optional fields came before it.
    layout.fields.push_back({"Concepto", header.ref});
    return layout;
}

/// The header of both papers of a plain exit. `last_signature` is the third, beside the two persons'.
Voucher exit_header(const QString& name, const QString& title, const IN_GLOSA& header,
                    const HeaderNames& names, const QString& last_signature) {
    // Differs from the header of a sale in its labels, in having no sale or pro-forma number, and
    // in letting the caller choose the third signature: the store for an exit note, the receiver
    // for a delivery note.
    Voucher layout{.name = name,
                   .title = title,
                   .number = print::Field{"Salida Nº", header.no_orden},
                   .fields = {{"Fecha", header.fecha},
                              {"Nota de entrega", header.no_fact},
                              {"Tipo de cambio", header.tc},
                              {"Destino (cliente)", names.party},
                              {"Tipo de salida", names.type}},
                   .closing = {.signatures = {{"Autorizado por", names.authoriser},
                                              {"Entregado a", names.receiver},
                                              {last_signature}}}};
    // The project appears only when the exit has one, as number and name together: number 3 gives
    // "3 - " and then the name.
    if (header.no_fuente > 0)
        layout.fields.push_back({"Proyecto", QString::number(header.no_fuente) + " - " + names.source});
    layout.fields.push_back({"Concepto", header.ref});
    return layout;
}

/// The sale screen shows exits too. A saved document without sale amounts is one.
bool is_plain_exit(const Document& document) {
    // Being saved is part of the test, because a draft may have no amounts yet. With no_corre 0
    // and a sum of 0 the document is still a sale, with no_corre 7 and a sum of 0 it is an exit,
    // and with no_corre 7 and a sum of 150 it is a sale.
    return document.header.no_corre > 0 && totals_of(document.lines).imp_vta_bs == 0;
}

// One paper printed under two report names: the exit voucher's own, and that of the sale voucher
// when the sale screen shows an exit.
print::Report exit_paper(const QString& name, const Document& exit, const HeaderNames& names) {
    Voucher layout = exit_header(name, "NOTA DE SALIDA DE ALMACÉN", exit.header, names, "Almacén");
    layout.subtitles << in_bolivianos;
    layout.columns = item_columns(76, {{"Costo U.", 25, &IN_TRANS::costo_bs, print::masked(unit_cost_mask)},
                                       {"Importe", 25, &IN_TRANS::importe_bs, print::masked(value_mask)}});
    // Summed from the same field as the "Importe" column, so the total belongs to the rows above
    // it.
    layout.closing.totals = {{"Total salida al costo", totals_of(exit.lines).importe_bs, value_mask}};
    return layout.over(exit.lines);
}

} // namespace

print::Report entry_voucher(const Document& entry, const HeaderNames& names) {
    const IN_GLOSA& header = entry.header;
    const DocumentTotals totals = totals_of(entry.lines);
    // The value columns come in two pairs, the amounts of the supplier's document and the amounts
    // at cost. The totals follow the same split, with the tax credit between them, and the
    // supplier's total has a mask of its own, as does its column.
    Voucher layout{
        .name = "IN_ORDEN",
        .title = "NOTA DE INGRESO A ALMACÉN",
        .subtitles = {in_bolivianos},
        .number = print::Field{"Ingreso Nº", header.no_orden},
        .fields = {{"Fecha", header.fecha},
                   {header.f_r == f_r_invoice ? "Factura del proveedor" : "Nota de recepción",
                    header.no_fact},
                   {"Tipo de cambio", header.tc},
                   {"Proveedor", names.party},
                   {"Tipo de ingreso", names.type},
                   {"Fuente (recursos)", names.source}},
        .columns = item_columns(
            52, {{"Según documento|Precio U.", 18, &IN_TRANS::precio_bs, print::masked(value_mask)},
                 {"Según documento|Total", 20, &IN_TRANS::imp_fac_bs, print::masked(cents_mask)},
                 {"Al costo|Costo U.", 21, &IN_TRANS::costo_bs, print::masked(unit_cost_mask)},
                 {"Al costo|Sub total", 21, &IN_TRANS::importe_bs, print::masked(value_mask)}}),
        .closing = {.totals = {{"Total del documento", totals.imp_fac_bs, cents_mask},
                               {"Crédito fiscal IVA", totals.imp_iva_bs, value_mask},
                               {"Total ingresado al costo", totals.importe_bs, value_mask}},
                    .signatures = {{"Autorizado por", names.authoriser},
                                   {"Entregado a", names.receiver},
                                   {"Contabilidad"}}},
    };
    // Only an entry that comes from a purchase order shows its number. The concept follows, so it
    // stays the last field.
    if (header.no_oc > 0) layout.fields.push_back({"Orden de compra", header.no_oc});
    layout.fields.push_back({"Concepto", header.ref});
    return layout.over(entry.lines);
}

print::Report exit_voucher(const Document& exit, const HeaderNames& names) {
    return exit_paper("IN_PEDID", exit, names);
}

print::Report sale_voucher(const Document& sale, const HeaderNames& names) {
    const DocumentTotals totals = totals_of(sale.lines);
    const QString name = "IN_Ventas";
    // Decided before any sale layout is built, since an exit shows costs in place of sale prices
    // and has other signatures. It keeps the report name of the sale.
    if (is_plain_exit(sale)) return exit_paper(name, sale, names);
    Voucher layout = sale_paper(name, "NOTA DE VENTA", sale.header, names);
    layout.subtitles << in_bolivianos;
    layout.columns = item_columns(76, {{"Precio U.", 25, &IN_TRANS::pvta_bs, print::masked(value_mask)},
                                       {"Importe", 25, &IN_TRANS::imp_vta_bs, print::masked(value_mask)}});
    // The tax is already contained in the sale total, as its label says, so it is stated for
    // invoices only and not added to anything.
    if (sale.header.f_r == f_r_invoice)
        layout.closing.totals.push_back({"Débito fiscal IVA (incluido)", totals.imp_iva_bs, value_mask});
    layout.closing.totals.push_back({"Total de la venta", totals.imp_vta_bs, value_mask});
    // The amount in words is written from the total rounded to two decimals, so 150.456 is spelled
    // as 150.46.
    layout.closing.paragraphs << literal_bse(rounded<2>(totals.imp_vta_bs));
    return layout.over(sale.lines);
}

print::Report delivery_note(const Document& sale, const HeaderNames& names) {
    const QString name = "IN_Ventas2", title = "NOTA DE REMISIÓN";
    // Only the header depends on the kind of document. Either way the third signature is the
    // receiver's, and a sale not yet saved is marked as a draft by sale_paper.
    Voucher layout = is_plain_exit(sale) ? exit_header(name, title, sale.header, names, received_signature)
                                         : sale_paper(name, title, sale.header, names);
    // No value columns are passed, so the receiver sees items and quantities but no prices, and
    // the description takes the width left over.
    layout.columns = item_columns(106);
    layout.closing.paragraphs << "La mercadería detallada se recibe completa y en buen estado.";
    return layout.over(sale.lines);
}
