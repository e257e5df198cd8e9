/*
 * Lays out the two printed papers of pending documents, the purchase order and the pro-forma. Both
 * turn their lines into numbered rows, use the same columns and name the company in a subtitle.
 * Member pointers decide whether the price and amount columns show purchase or sale figures. The
 * closing total is printed as a figure and again through `literal_bse`.
 */
#include "inventory/pending/layouts/pending_layouts.h"

#include "common/data/amount_words.h"
#include "common/data/document_totals.h"
#include "common/data/figure_formats.h"
#include "inventory/pending/rules/order_lines.h"
#include "inventory/pending/rules/proforma_lines.h"
#include "platform/print/layout.h"

namespace {

// Adds a running number for printing. Because it derives from the stored line, member pointers to
// `IN_TRANS_POC` serve as its columns unchanged.
struct Line : IN_TRANS_POC {
    Whole no = 0;
};

std::vector<Line> numbered(const PendingLines& lines) {
    std::vector<Line> rows;
    // The size is taken before the row goes in, so the first line gets 0 + 1 = 1.
    for (const IN_TRANS_POC& line : lines) rows.push_back({line, std::ssize(rows) + 1});
    return rows;
}

// `price` and `amount` should come from the same side, purchase or sale, since they are printed
// next to each other. The widths add up to 190.
std::vector<print::Column<Line>> columns(Decimal<3> IN_TRANS_POC::*price, Decimal<2> IN_TRANS_POC::*amount) {
    return {{"Nº", 8, &Line::no},
            {"Código", 30, &Line::cod_prod},
            {"Descripción", 62, &Line::nom_prod},
            {"Unidad", 18, &Line::nom_unid},
            {"Cantidad", 20, &Line::cantidad, print::masked(quantity_mask)},
            {"Precio Unit. (Bs.)", 26, price, print::masked(value_mask)},
            {"Importe (Bs.)", 26, amount, print::masked(cents_mask)}};
}

/// Whom to answer or to invoice: the firm's NIT, and its address and telephone where it has them.
QStringList issuer(const EMPRESAS& company) {
    QStringList parts{"NIT: " + QString::number(company.no_ruc), company.direccion.trimmed()};
    // A telephone of 0 counts as none.
    if (company.no_telf != 0) parts << "Telf.: " + QString::number(company.no_telf);
    // Drops an empty address, which would otherwise leave two separators in a row: without one,
    // the text reads "NIT: 123   ·   Telf.: 456".
    parts.removeAll({});
    return {parts.join("   ·   ")};
}

QString lugarfechae(const QString& city, Date date) {
    // One `arg` call with all the texts replaces the markers in a single pass, so a "%2" inside
    // the city would stay as it is. The day is padded with a space to two places: 5 becomes " 5".
    return QString("%1, %2 de %3  de %4")
        .arg(city.trimmed(), QString::number(date.day()).rightJustified(2), nom_mesy(date),
             QString::number(date.year()));
}

} // namespace

print::Report order_report(const PendingDocument& order, const IN_PROV& supplier, const EMPRESAS& company) {
    const IN_GLOSA_POC& header = order.header;
    std::vector<print::Field> fields{
        {"Fecha", header.fecha}, {"Tipo de cambio", header.tc}, {"Proveedor", supplier.nom_prov}};
    // The first pair spells out its type so that the bare braces after it are read as pairs too.
    for (const auto& [label, text] : {std::pair{"Atención", supplier.contacto},
                                      {"Dirección", supplier.dir},
                                      {"Ciudad", supplier.ciudad},
                                      {"Teléfono", supplier.telf},
                                      {"Fax", supplier.fax}}) {
        // A detail that is blank or just spaces gets no label on the paper.
        if (!text.trimmed().isEmpty()) fields.push_back({label, text.trimmed()});
    }
    // `imp_fac_bs` already contains the IVA, so the amount without it is a difference: 100.00 with
    // 13.00 of IVA prints as 87.00, 13.00 and 100.00.
    const DocumentTotals totals = totals_of(order.lines);
    return print::Layout<Line>{
        .name = "IN_OC",
        .title = order_title,
        .subtitles = issuer(company),
        .number = print::Field{"Nº", header.no_oc},
        .fields = fields,
        .columns = columns(&Line::precio_bs, &Line::imp_fac_bs),
        .closing = {.totals = {{"Importe sin IVA", totals.imp_fac_bs - totals.imp_iva_bs, cents_mask},
                               {"IVA", totals.imp_iva_bs, cents_mask},
                               {"TOTAL Bs.", totals.imp_fac_bs, cents_mask}},
                    .paragraphs = {literal_bse(totals.imp_fac_bs)},
                    .signatures = {{"Elaborado por"}, {"Autorizado por"}, {"Conformidad del proveedor"}}}}
        .over(numbered(order.lines));
}

print::Report proforma_report(const PendingDocument& proforma, const EMPRESAS& company) {
    // The client's name and NIT are read from this header, so no client row is needed, unlike the
    // order with its supplier.
    const IN_GLOSA_POC& header = proforma.header;
    const Decimal<2> total = proforma_total(proforma.lines);
    return print::Layout<Line>{.name = "FC_P",
                               .title = "PROFORMA",
                               .subtitles = issuer(company) << " Original: CLIENTE ",
                               .number = print::Field{"Nº", header.no_p},
                               .fields = {{"Señores", header.nom_clie},
                                          {"NIT/CI", header.nit},
                                          {"Lugar y fecha", lugarfechae(company.ciudad, header.fecha)},
                                          {"Tipo de cambio", header.tc}},
                               .columns = columns(&Line::pvta_bs, &Line::imppvta_bs),
                               .closing = {.totals = {{"TOTAL Bs.", total, cents_mask}},
                                           .paragraphs = {literal_bse(total)},
                                           .signatures = {{"Por la empresa"}, {"Conformidad del cliente"}}}}
        .over(numbered(proforma.lines));
}
