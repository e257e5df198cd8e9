/*
 * Lays out one row for each document of a summary, on paper or as a workbook. Both start from the
 * columns common to entries and exits, add the invoice amounts for entries alone, and put the cost
 * last. The summary is taken by value and its documents are moved out in the final step, after
 * title and period have been read.
 */
#include "inventory/reports/layouts/document_summary.h"

#include "common/data/figure_formats.h"
#include "inventory/reports/layouts/period_texts.h"
#include "platform/print/layout.h"

namespace {

using Row = DocumentTotal;

// A number of 0 means that there is no supplier document, and gives an empty text. Number 1520
// reads "Fact. 1520" when `f_r` is `f_r_invoice`, and "Nota 1520" otherwise.
QString supplier_document(const Row& entry) {
    if (entry.no_fact == 0) return {};
    return (entry.f_r == f_r_invoice ? "Fact. " : "Nota ") + QString::number(entry.no_fact);
}

} // namespace

print::Report document_summary_report(DocumentSummary summary) {
    const bool entries = summary.e_s == e_s_entry;
    // An exit lacks the three entry columns, 32 + 25 + 24 = 81 wide together, so its reference can
    // take 128 instead of 57.
    print::Layout<Row> layout{.name = entries ? "in_ORD_I" : "in_PED_I",
                              .title = summary.TITE,
                              .subtitles = {summary_period(summary.period)},
                              .columns = {{"Número", 15, &Row::no_orden},
                                          {"Fecha", 19, &Row::fecha, print::centred},
                                          {"Referencia", entries ? 57.0 : 128.0, &Row::ref}}};
    if (entries) {
        layout.columns.insert(layout.columns.end(),
                              {{"Documento", 32, supplier_document},
                               {"Importe factura (Bs)", 25, &Row::imp_fac_bs, print::summed(cents_mask)},
                               {"Crédito IVA\n(Bs)", 24, &Row::imp_iva_bs, print::summed(value_mask)}});
    }
    // Added after the entry columns so that the cost closes the row in both kinds.
    layout.columns.push_back({"Importe al costo (Bs)", 27, &Row::importe_bs, print::summed(value_mask)});
    return layout.over(std::move(summary.documents));
}

sheet::Workbook document_summary_workbook(DocumentSummary summary) {
    sheet::Declaration<Row> sheet{
        .titles = {summary.TITE, summary_period(summary.period)},
        .columns = {{.heading = "Número", .cell = &Row::no_orden, .width = 10, .format = "###0"},
                    {.heading = "Fecha", .cell = &Row::fecha, .width = 12},
                    {.heading = "Referencia", .cell = &Row::ref, .width = 50}}};
    // Appends to `sheet` itself, so the order of the calls is the order of the columns.
    const auto add_amount = [&](const char* heading, sheet::Cell<Row> cell) {
        sheet.columns.push_back(
            {.heading = heading, .cell = std::move(cell), .width = 20, .format = sheet::amount_format});
    };
    // The supplier's document number is left to the printed report; the sheet gets just the
    // amounts.
    if (summary.e_s == e_s_entry) {
        add_amount("Importe Factura (Bs)", &Row::imp_fac_bs);
        add_amount("Importe IVA (Bs)", &Row::imp_iva_bs);
    }
    add_amount("Importe (Bs)", &Row::importe_bs);
    return sheet::workbook(sheet, std::move(summary.documents));
}
