/*
 * Exports the movements of the small year to a DBF table and an XLS sheet and has Python compare
 * the two cell by cell. The tests then look at chosen columns of the rows: their order, the names
 * looked up for them and what stays blank when nothing matches. Changes to the tables have to be
 * made before an export, since each call writes both files afresh.
 */
#include "base/failure.h"
#include "inventory/reports/layouts/full_movement_sheet.h"
#include "inventory/reports/rules/full_movement.h"
#include "tests/inventory/reports/small_year.h"

namespace {

// The folder for the sheet is made in the constructor, before a test can export.
class FullMovementExport : public SmallYearTest {
protected:
    FullMovementExport() { QDir().mkpath(drive.xls_folder()); }

    /// The named columns of each row, once the table and the sheet are found to agree in every cell.
    QStringList exported(const QString& columns) {
        // The sheet's writer is given the folder and not the tables, so the table has to be
        // written first.
        write_full_movement_table(tables, [] {});
        write_full_movement_xls(folder.path(), drive, {});
        // Expects 36 columns and one sheet row per record below the column names, and turns date
        // cells into dates before comparing. Skipping empty parts makes an export without records
        // an empty list. It would also drop a row when the one column asked for is blank, so ask
        // for a column that is filled.
        return python(R"(
import sys, dbfread, xlrd
table = dbfread.DBF(sys.argv[1] + '/TODO_MOVIMIENTO_INVENTARIOS.DBF', encoding='cp1252', load=True)
sheet = xlrd.open_workbook(sys.argv[2] + '/TODO_MOVIMIENTO_INVENTARIOS.XLS').sheet_by_index(0)
assert sheet.row_values(0) == table.field_names and sheet.ncols == 36 and sheet.nrows == len(table) + 1
for number, record in enumerate(table.records, 1):
    cells = [xlrd.xldate_as_datetime(c.value, 0).date() if c.ctype == xlrd.XL_CELL_DATE else c.value
             for c in sheet.row(number)]
    assert cells == list(record.values()), (cells, record)
    print('|'.join(str(record[name]) for name in sys.argv[3].split()))
)",
                      {folder.path(), drive.xls_folder(), columns})
            .split('\n', Qt::SkipEmptyParts);
    }

    // Built after the base class, which owns the folder, and before the constructor's body, which
    // uses it.
    Drive drive{folder.path()};
};

TEST_F(FullMovementExport, EveryLineComesInStoredOrderWithWhatItPointsTo) {
    tables.write<IN_PERSO>([](Write& write) { write.set<&IN_PERSO::ap_mat>(2, QString(60, 'X')); });
    const QStringList rows =
        exported("E_S NO_ORDEN COD_PROD NOM_TMOV NOM_PROV NOM_CLIE NOM_FUENTE NOM_CATE NOM_SCATE IMPORTE_BS");
    // Entry 3 at index 12 comes after exit 4 at index 8, and exit 2 comes last, so the rows are
    // not sorted by kind or number.
    ASSERT_EQ(rows.size(), 20);
    EXPECT_EQ(rows[6],
              "1|2|" + small_year::acid + "|COMPRA|QUÍMICA DEL SUR||CRÉDITO BANCARIO|QUÍMICOS|ÁCIDOS|870.0");
    EXPECT_EQ(rows[8], "2|4|1-1|VENTA||CURTIEMBRE ÑUFLO||FERRETERÍA|CLAVOS Y TORNILLOS|45.92");
    EXPECT_EQ(rows[12], "1|3|X-9|COMPRA|||RECURSOS PROPIOS|||25.005");
    // The exit's project, and not the funding source that has the same number.
    EXPECT_EQ(rows[19], "2|2|007|CONSUMO||CONSTRUCTORA ILLIMANI|ESCUELA CENTRAL|FERRETERÍA|PINTURAS|3.333");

    // "ROSA ÁLVAREZ " has 13 characters, so 37 of the 60 X are kept: the full name is cut to 50.
    EXPECT_EQ(exported("NOM_EMPA NOM_EMPE").first(),
              "ROSA ÁLVAREZ " + QString(37, 'X') + "|JUAN MAMANI QUISPE");
}

TEST_F(FullMovementExport, AYearWithoutMovementsGivesOnlyTheColumnNames) {
    EXPECT_EQ(exported("E_S").size(), 20);
    // The comparison in Python still runs on the empty export, so the sheet must have its row of
    // column names.
    tables.write<IN_TRANS>([](Write& write) { write.empty<IN_TRANS>(); });
    EXPECT_THAT(exported("E_S"), testing::IsEmpty());
}

// The codes are chosen to begin alike: "1" starts "1-1", which starts "1-10", and category 1
// starts category 10. A lookup that accepted a matching beginning would give the last row a
// category, where 0 and blanks are expected.
TEST_F(FullMovementExport, AnItemsCodeMatchesOnlyItsOwnWhole) {
    tables.write<IN_ITEMS>([](Write& write) {
        write.set<&IN_ITEMS::no_cate>(2, 10);
        write.set<&IN_ITEMS::no_scate>(2, 1);
    });
    tables.write<IN_TRANS>([](Write& write) {
        write.append(IN_TRANS{.cod_prod = "1", .e_s = e_s_exit, .no_orden = 1, .fecha = Date(2016, 2, 29)});
    });
    const QStringList rows = exported("COD_PROD NO_CATE NOM_CATE NOM_SCATE UFV");
    EXPECT_EQ(rows[0], "1-1|1|FERRETERÍA|CLAVOS Y TORNILLOS|0.0");
    EXPECT_EQ(rows[1], "1-10|10|PAPELERÍA|PAPEL|0.0");
    EXPECT_EQ(rows.last(), "1|0|||0.0");
}

} // namespace
