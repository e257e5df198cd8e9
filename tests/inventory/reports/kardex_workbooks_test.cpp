/*
 * Writes the account, summary and balance workbooks to disk and reads them back as text, so that
 * what is compared is the saved file and not the object in memory. Each line read back is a sheet
 * row with its number, followed by the merged ranges and then by whatever the extra script prints.
 * A line's index is therefore one less than its row number. Every helper builds on the small
 * year's tables, and a test that changes them does so before the report is made.
 */
#include "inventory/reports/layouts/balance_layouts.h"
#include "inventory/reports/layouts/kardex_layouts.h"
#include "tests/inventory/reports/small_year.h"

namespace {

using namespace small_year;
using testing::ElementsAre;

// openpyxl may hold neighbouring columns of equal width as one entry, so each entry is repeated
// from its min to its max to print one number per column.
const QString print_widths = R"(
print(*[int(d.width) for d in sheet.column_dimensions.values() for _ in range(d.min, d.max + 1)])
)";

struct KardexWorkbooksTest : SmallYearTest {
    // Each call writes over the same a.xlsx, so a workbook has to be read before the next one is
    // written.
    QStringList read_back(const sheet::Workbook& workbook, const QString& script = {}) {
        sheet::write_xlsx(workbook, folder.filePath("a.xlsx"));
        return workbook_text(folder.filePath("a.xlsx"), script).split('\n');
    }
    // Both outcomes are taken without a check: the code has to exist and the item must have an
    // account in the period.
    sheet::Workbook kardex_of(const QString& code, Period period) {
        return kardex_workbook(*kardex(tables, *item_coded(tables, code), period));
    }
    sheet::Workbook balance_by(Grouping grouping, Whole category = all_categories) {
        return balance_workbook(*period_balance(tables, march, category, grouping));
    }
};

TEST_F(KardexWorkbooksTest, Kardex) {
    // Amounts are compared at two decimals and unit cost at six. The opening 10.000 - 3.333 reads
    // 6.67, and the next exit of 3.333 leaves 3.33.
    EXPECT_THAT(
        read_back(kardex_of("007", march), print_widths + "look('D9', 'E9', 'K9')"),
        ElementsAre(
            "1:", "2:'KARDEX FISICO VALORADO'", "3:'(Expresado en Bolivianos)'",
            "4:'CODIGO'||'ARTICULO'|||||||'UNIDAD'", "5:'007'||'PINTURA BLANCA'|||||||'LATA'",
            "6:'Fecha'|'Entrada/Salida'|'Referencia'|'No. E/S'|'Costo Unitario'|'ENTRADA'||'SALIDA'||'SALDOS'",
            "7:|||||'Cantidad'|'Valor'|'Cantidad'|'Valor'|'Cantidad'|'Valor'",
            "8:2016-02-29|'Entrada'|'S A L D O    A L   29/02/2016'|0|0|3|10|1|3.33|2|6.67",
            "9:2016-03-10|'Salida'|'TECHADO'|2|3.333333|0|0|1|3.33|1|3.33",
            "10:2016-03-20|'Salida'|'VENTA CON FACTURA'|4|3.333333|0|0|1|3.33|0|0",
            "A2:K2 A3:K3 A6:A7 B6:B7 C6:C7 D6:D7 E6:E7 F6:G6 H6:I6 J6:K6", "10 13 40 10 16 12 12 12 12 12 12",
            "D9 bold 11 000000 on FFFFFF thin center #,##0",
            "E9 bold 11 000000 on FFFFFF thin center #,##0.000000",
            "K9 bold 11 000000 on FFFFFF thin center #,##0.00"));

    // The whole year brings no opening row, so the first row under the headings is already the
    // purchase of 10 for 261, at 26.10 each.
    const QStringList without_opening = read_back(kardex_of("P-1", whole));
    EXPECT_EQ(without_opening[4], "5:'P-1'||'=PAPEL BOND'|||||||'RESMA'");
    EXPECT_EQ(without_opening[7], "8:2016-04-01|'Entrada'|'COMPRA DE ABRIL'|4|26.1|10|261|0|0|10|261");
}

TEST_F(KardexWorkbooksTest, Summary) {
    const QStringList lines =
        read_back(summary_workbook(*kardex_summary(tables, march)), print_widths + "look('K7')");
    EXPECT_THAT(
        lines.first(7),
        ElementsAre("1:", "2:'RESUMEN DEL KARDEX FISICO VALORADO'",
                    "3:'MOVIMIENTO DE  01/03/2016   AL  31/03/2016'", "4:'(Expresado en Boliviano)'",
                    "5:'Codigo'|'Descripción'|'Unidad'|'SALDO AL 29/02/2016'||'ENTRADA'||'SALIDA'||'SALDOS'",
                    "6:|||'Cantidad'|'Valor'|'Cantidad'|'Valor'|'Cantidad'|'Valor'|'Cantidad'|'Valor'",
                    "7:'007'|'PINTURA BLANCA'|'LATA'|2|6.67|0|0|2|6.67|0|0"));
    // Six heading rows and six items put X-9 on row 12. It is listed although no item record
    // stands behind it.
    EXPECT_THAT(lines.mid(11), ElementsAre("12:'X-9'|'ARTÍCULO RETIRADO'|'PZA'|0|0|5|25.01|0|0|5|25.01",
                                           "A2:K2 A3:K3 A4:K4 A5:A6 B5:B6 C5:C6 D5:E5 F5:G5 H5:I5 J5:K5",
                                           "20 40 10 12 12 12 12 12 12 12 12",
                                           "K7 11 000000 on FFFFFF thin center #,##0.00"));
}

TEST_F(KardexWorkbooksTest, ASummaryWithoutRowsIsItsTitlesAndHeadings) {
    tables.write<IN_TRANS>([](Write& write) {
        // The table is not left empty: its one movement falls after March, so it counts neither in
        // the opening balance nor in the period.
        write.empty<IN_TRANS>();
        write.append(IN_TRANS{.cod_prod = "1-1", .cantidad = 1, .e_s = e_s_entry, .fecha = Date(2016, 5, 1)});
    });
    const auto summary = kardex_summary(tables, march);
    ASSERT_TRUE(summary->rows.empty());
    const QStringList lines = read_back(summary_workbook(*summary));
    // Six rows of titles and headings, plus the line of merged ranges.
    EXPECT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[5], "6:|||'Cantidad'|'Valor'|'Cantidad'|'Valor'|'Cantidad'|'Valor'|'Cantidad'|'Valor'");
}

TEST_F(KardexWorkbooksTest, PeriodBalanceInItsThreeGroupings) {
    const QStringList items = read_back(balance_by(Grouping::item), print_widths);
    EXPECT_EQ(items[1], "2:'REPORTE DE MOVIMIENTOS POR ITEMS'");
    // X-9 has no category, so it stands before the first category heading.
    EXPECT_THAT(items.mid(6, 4),
                ElementsAre("7:'X-9'|'ARTÍCULO RETIRADO'|'PZA'|0|0|5|25.01|0|0|5|25.01",
                            "8:'CATEGORIA : 1 - FERRETERÍA'", "9:'SUB - CATEGORIA : 1 - CLAVOS Y TORNILLOS'",
                            "10:'1-1'|'CLAVO DE 2 PULGADAS'|'KG'|80|800|20|348|25|287|75|861"));
    // Fifteen widths: the eleven columns of the table and four more to their right.
    EXPECT_EQ(items.last(), "15 40 10 12 12 12 12 12 12 12 12 4 50 4 50");

    // Here a row is a sub-category under its category heading, with the unit left blank. By
    // category, below, the rows begin at once with no heading above them.
    EXPECT_THAT(read_back(balance_by(Grouping::sub_category, 2)).mid(6, 2),
                ElementsAre("7:'CATEGORIA : 2 - QUÍMICOS'", "8:1|'ÁCIDOS'||0|0|14|1270|12|1085.6|2|184.4"));
    // Across the row, 132 + 30 - 27 = 135 and 906.67 + 363 - 293.67 = 976.
    EXPECT_EQ(read_back(balance_by(Grouping::category, 1))[6],
              "7:1|'FERRETERÍA'||132|906.67|30|363|27|293.67|135|976");
}

} // namespace
