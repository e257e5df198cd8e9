/*
 * Checks the totals per document and the exits of one item per receiver against the small year.
 * The document totals are read in two ways: straight from the rows of document_summary, with their
 * thousandths, and from the workbook made of them, which Python opens again to see what a user
 * would find in the cells. The exits per receiver are checked for their grouping, their handling
 * of open or reversed periods and the exact wording of their refusals.
 */
#include "inventory/reports/layouts/document_summary.h"
#include "inventory/reports/rules/destinations.h"
#include "tests/inventory/reports/small_year.h"

namespace {

using small_year::march;
using testing::ElementsAre;
using testing::FieldsAre;

using DocumentTotals = SmallYearTest;

TEST_F(DocumentTotals, TheSummaryAddsUpEveryDocumentOfThePeriodInNumberOrder) {
    // Gives one line with the merged ranges and two number formats, then one line for each sheet
    // row from the second on. Both calls write to the same path, so a sheet has to be read before
    // the next is made.
    const auto sheet_of = [&](Whole e_s) {
        const QString path = folder.filePath("resumen.xlsx");
        const auto summary = document_summary(tables, e_s, march);
        sheet::write_xlsx(document_summary_workbook(*summary), path);
        // Empty cells are left out, which hides the rest of a merged range but also means that a
        // shifted column would not show. Dates come back with a time of midnight, which is cut
        // off, and trimming keeps the last line break from adding an empty line.
        return python(R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(*sorted(map(str, sheet.merged_cells.ranges)), sheet['A5'].number_format, sheet['D5'].number_format)
for row in sheet.iter_rows(min_row=2, values_only=True):
    print('|'.join(str(cell).replace(' 00:00:00', '') for cell in row if cell is not None))
)",
                      {path})
            .trimmed()
            .split('\n');
    };
    // Entry 3 adds 400.000, 25.005 and 15.000 to 440.005, and the sheet holds it rounded to
    // 440.01. Entry 2 is 1400 less 182 of tax, 1218.
    EXPECT_THAT(sheet_of(e_s_entry),
                ElementsAre("A2:F2 A3:F3 ###0 #,##0.00", "RESUMEN DE ENTRADAS AL ALMACEN",
                            "Del 01/03/2016 al 31/03/2016",
                            "Número|Fecha|Referencia|Importe Factura (Bs)|Importe IVA (Bs)|Importe (Bs)",
                            "2|2016-03-01|COMPRA DE MARZO|1400|182|1218",
                            "3|2016-03-31|COMPRA SIN FACTURA|440.01|0|440.01"));
    // Skips the formats, the heading and the period. Exits have no invoice or tax column, so their
    // table is four columns wide.
    EXPECT_THAT(sheet_of(e_s_exit).mid(3),
                ElementsAre("Número|Fecha|Referencia|Importe (Bs)", "2|2016-03-10|TECHADO|118.13",
                            "3|2016-03-10|DOTACIÓN|68.88", "4|2016-03-20|VENTA CON FACTURA|397.25",
                            "5|2016-03-25|LABORATORIO|737.6", "6|2016-03-31|VENTA CON RECIBO|57.4"));
    // Entry 4 is dated that very day, so the refusal depends on the kind of document asked for.
    EXPECT_EQ(document_summary(tables, e_s_exit, {Date(2016, 4, 1), Date(2016, 4, 1)}).refusal()->title,
              "No existen Salidas");
}

TEST_F(DocumentTotals, EachDocumentIsOneRowOfItsOwnKindAndSeries) {
    // Invoice, tax and amount are printed at their own scales, so the unrounded 440.005 stands
    // beside an invoice of 440.01.
    const auto listed = [&](Whole e_s, Period period) {
        QStringList rows;
        const auto summary = document_summary(tables, e_s, period);
        for (const DocumentTotal& row : summary->documents)
            rows << QString("%1 %2 %3 %4 %5")
                        .arg(row.no_orden)
                        .arg(date_text(row.fecha), Number{row.imp_fac_bs}.text(),
                             Number{row.imp_iva_bs}.text(), Number{row.importe_bs}.text());
        return rows;
    };
    EXPECT_THAT(listed(e_s_entry, small_year::whole),
                ElementsAre("1 01/01/2016 1110.00 0.000 1110.000", "2 01/03/2016 1400.00 182.000 1218.000",
                            "3 31/03/2016 440.01 0.000 440.005", "4 01/04/2016 800.00 104.000 696.000"));
    // A sale is an exit of the shared series, at its cost alone.
    const Period tenth_to_twentieth{Date(2016, 3, 10), Date(2016, 3, 20)};
    // Both end dates belong to the period. Exits 2 and 3 share a date and remain two rows, and
    // exit 2 is not mixed with entry 2. The sale costs 348.000, 45.920 and 3.333, together
    // 397.253.
    EXPECT_THAT(listed(e_s_exit, tenth_to_twentieth),
                ElementsAre("2 10/03/2016 0.00 0.000 118.133", "3 10/03/2016 0.00 0.000 68.880",
                            "4 20/03/2016 0.00 0.000 397.253"));
    EXPECT_EQ(listed(e_s_exit, {Date(2016, 3, 10), Date(2016, 3, 10)}).size(), 2);
}

// Blanks around the code are ignored. Exits without a receiver gather in a last row under
// group_mark, and the three rows add up to the 25 units and 287.000 that left in March.
TEST_F(DocumentTotals, AnItemsExitsAddUpByReceiverOverAnyPeriod) {
    EXPECT_THAT(exits_per_destination(tables, " 1-1 ", march)->receivers,
                ElementsAre(FieldsAre(1, "JUAN MAMANI QUISPE", 5, 57.4_d),
                            FieldsAre(2, "ROSA ÁLVAREZ PEÑA", 14, 160.72_d),
                            FieldsAre(group_mark, "", 6, 68.88_d)));
    // A null first date leaves the start open: the first receiver's 5 of March are joined by the
    // 20 issued before it.
    EXPECT_EQ(exits_per_destination(tables, "1-1", {Date(), Date(2030, 1, 1)})->receivers.front().cantidad,
              25);
    // The name is read from the catalogue at the time of the call, not from the movement lines.
    tables.write<IN_ITEMS>([](Write& write) { write.set<&IN_ITEMS::nom_prod>(1, "CLAVO DE ACERO"); });
    EXPECT_EQ(exits_per_destination(tables, "1-1", march)->nom_prod, "CLAVO DE ACERO");

    // Unlike a null first date, a null last date is refused.
    EXPECT_TRUE(exits_per_destination(tables, "1-1", {march.first, Date()}).refusal());
    EXPECT_TRUE(exits_per_destination(tables, "1-10", march).refusal());
    // Reversed dates are not swapped, they just find nothing. The texts are compared to the
    // letter, with the double blank before the second date and the blank that ends the title.
    EXPECT_EQ(exits_per_destination(tables, "1-1", {march.last, march.first}).refusal()->text,
              "No existen Salidas del almacen de 31/03/2016 al  01/03/2016");
    const auto quiet_day = exits_per_destination(tables, "1-1", {Date(2016, 3, 11), Date(2016, 3, 11)});
    EXPECT_EQ(quiet_day.refusal()->text, "No existen Salidas del almacen en fecha 11/03/2016");
    EXPECT_EQ(quiet_day.refusal()->title, "Salidas ");
}

} // namespace
