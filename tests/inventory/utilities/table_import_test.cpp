/*
 * Checks that the tables of another program's folder, written afresh by a Python script, arrive in
 * the open year with fields matched by name, counters raised and indexes rebuilt. The fixture lays
 * out the source and gives the year old rows of its own, so that a row from the wrong side shows
 * at once. Some tests work the screen as a clerk would, and two call import_tables directly. A
 * refused import is judged by the bytes of the year's installed tables, which must be the same
 * before and after.
 */
#include "inventory/utilities/rules/table_import.h"
#include "inventory/utilities/screens/table_import_screen.h"
#include "tests/inventory/utilities/year_end_test.h"

#include <QFileDialog>

namespace {

/// The source is another program's: other widths, order and code page, integer and memo fields, a deleted
/// record, names in either case, no index files, and no FC_CODIG.
class TableImport : public YearEndTest {
protected:
    // The rows are chosen for what the import derives from them: the second item is marked
    // deleted, the highest no_corre (22) stands in IN_TRANS and the highest no_p (12) only in
    // IN_TRANS_POC. let_go() comes last because the import opens the year's tables itself.
    TableImport() {
        QDir().mkpath(source);
        write_source(R"(
items = table('in_items.dbf', 'nom_prod M; color C(9); cantidad N(9,1); cod_prod C(12); no_cate I',
    ('CAÑERÍA', 'gris', 12.5, '01-02-0015', 3), ('BORRADO', '', 1, 'X', 1), ('LIJA', '', 0, 'LIJA', 3))
dbf.delete(items[1])
table('In_Cate.dbf', 'nom_cate C(20); no_cate N(3,0)', ('PLOMERÍA', 3))
table('IN_GLOSA.dbf', 'e_s N(1,0); no_orden I; no_corre I; no_venta I; fecha D',
    (1, 5, 20, 0, date(2016, 2, 1)), (2, 9, 21, 3, date(2016, 2, 2)))
table('IN_TRANS.dbf', 'e_s N(1,0); no_orden I; no_corre I; cod_prod C(12); cantidad N(9,1); fecha D',
    (1, 5, 22, '01-02-0015', 12.5, date(2016, 2, 1)))
table('IN_NTRAN.dbf', 'no_corre I; no_entrada I; no_salida I', (7, 2, 50))
table('IN_GLOSA_POC.dbf', 'no_oc I; no_p I; controlsin N(1,0)', (6, 0, 0), (0, 11, 2))
table('IN_TRANS_POC.dbf', 'no_oc I; no_p I', (0, 12))
)");
        add<IN_ITEMS>({{.cod_prod = "ANTIGUO 0042", .no_cate = 1}});
        add<IN_CATE>({{1, "ANTIGUA"}});
        let_go();
    }

    // Runs `script` inside the source folder with table() at hand. Files of other names stay as
    // they are, so a test can replace one table and keep the rest of the constructor's. The tables
    // are closed only at the end, which lets a script still mark a row as deleted.
    void write_source(const QString& script) {
        python(R"(
import sys, os, dbf
from datetime import date
os.chdir(sys.argv[1])
def table(name, fields, *rows):
    made = dbf.Table(name, fields, dbf_type='vfp', codepage='cp850').open(dbf.READ_WRITE)
    for row in rows: made.append(row)
    opened.append(made)
    return made
opened = []
)" + script + "\nfor made in opened: made.close()",
               {source});
    }

    // All the culprits must stand in the same message. The path is typed without a drive letter
    // here.
    template <class... Texts>
    void expect_failure_naming(const Texts&... culprits) {
        open(table_import_screen());
        const auto before = contents();
        clerk.fill("txtrutae_", R"(\PEL-VURW\2015X)");
        clerk.click("Command3");
        EXPECT_THAT(clerk.take_message(), testing::AllOf(HasText(culprits)...));
        EXPECT_TRUE(contents() == before); // which also shows that the screen has let go of the items
        clerk.click("Command1");
    }

    const QString source = drive.filePath("PEL-VURW/2015X");
};

TEST_F(TableImport, ForeignTablesAreCopiedByNameAndAdapted) {
    const QByteArray old_index = read_file(folder + "/IN_CATE.CDX");
    open(table_import_screen());
    // Neither the blanks around the path nor its small letters may matter: the folder on disk is
    // PEL-VURW/2015X.
    clerk.fill("txtrutae_", R"( C:\pel-vurw\2015x )");
    clerk.click("Command3");
    clerk.expect_message("COPIA CONCLUIDA ", "COPIA DE DATOS");
    EXPECT_EQ(clerk.window(), "main");

    // The deleted BORRADO stays behind, and 12.5 gains the second decimal of the year's own field.
    EXPECT_EQ(records("IN_ITEMS", "cod_prod nom_prod cantidad no_cate"),
              (QStringList{"01-02-0015|CAÑERÍA|12.50|3", "LIJA|LIJA|0.00|3"}));
    // Taken from the last four characters of the code: 0015 gives 15.
    EXPECT_EQ(stored<IN_ITEMS>().front().no_corre, 15);
    EXPECT_EQ(records("IN_CATE", "no_cate nom_cate"), QStringList{"3|PLOMERÍA"});
    // The source brings no index, so an unchanged one would still describe the category that was
    // replaced.
    EXPECT_NE(read_file(folder + "/IN_CATE.CDX"), old_index);
    EXPECT_EQ(stored<IN_UNID>().size(), 6) << "the source lacks it";
    // A controlsin of 0 becomes 1 and the 2 stays; the row of IN_TRANS_POC, whose source has no
    // such field, gets 1.
    EXPECT_EQ(records("IN_GLOSA_POC", "controlsin"), (QStringList{"1", "2"}));
    EXPECT_EQ(records("IN_TRANS_POC", "controlsin"), QStringList{"1"});
    // A counter rises to the highest number in use but never falls: no_corre goes from 7 to the 22
    // of IN_TRANS and no_entrada from 2 to order 5, while no_salida keeps 50 although its highest
    // order is 9. The source has no no_venta here, so the 3 comes from IN_GLOSA.
    EXPECT_EQ(records("IN_NTRAN", "no_corre no_entrada no_salida no_venta"), QStringList{"22|5|50|3"});
    // These hold the number after the highest one used: 6 + 1 and 12 + 1.
    EXPECT_EQ(records("FC_CODIG", "no_oc no_p"), QStringList{"7|13"});
}

TEST_F(TableImport, TheFolderIsChosenOrTypedAndMustHoldItems) {
    open(table_import_screen());
    clerk.fill("txtrutae_", R"(A:\ )");
    clerk.click("Command3");
    clerk.expect_message(R"(NO EXISTEN DATOS DE LA  VERSION ANTERIOR  "PEL-VURW"  EN LA RUTA ( A:\ ))",
                         "NO EXISTE DATO");
    EXPECT_EQ(clerk.focus(), "txtrutae_");

    clerk.click("Command4");
    clerk.press(Qt::Key_Escape);
    clerk.click("Command3");
    clerk.expect_message("INGRESE LA RUTA DEL SISTEMA ANTERIOR ", "NO EXISTE DATO");

    clerk.click("Command4");
    clerk.photograph("folder_choice");
    // QFileDialog makes accept() protected while QDialog has it public, hence the second cast.
    clerk.act([this, dialog = static_cast<QFileDialog*>(clerk.front_window())] {
        dialog->setDirectory(folder);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(clerk.text("txtrutae_"), folder + '/');
    clerk.click("Command3"); // the year into itself
    clerk.expect_message("COPIA CONCLUIDA ", "COPIA DE DATOS");
    // The rows survive only if they are read before the year's tables are emptied. The sequence is
    // worked out from the code again: 0042 gives 42.
    EXPECT_EQ(records("IN_ITEMS", "cod_prod no_corre"), QStringList{"ANTIGUO 0042|42"});
    EXPECT_EQ(records("IN_CATE", "nom_cate"), QStringList{"ANTIGUA"});
}

TEST_F(TableImport, WhatCannotBeImportedIsNamedAndNothingChanges) {
    // The test itself keeps the table in use, which must stop the import.
    tables.open<IN_TRANS>();
    expect_failure_naming("IN_TRANS.DBF");
    let_go();

    // 2.1 fits the year's field and 123456789 does not, so the second record gets the blame.
    write_source("table('CN_UFV.dbf', 'ufv N(12,2)', (2.1,), (123456789,))");
    expect_failure_naming("registro 2");

    // Five bytes fewer cut into the last record, so the file is shorter than its header promises.
    write_file(source + "/CN_UFV.dbf", read_file(source + "/CN_UFV.dbf").chopped(5));
    expect_failure_naming("CN_UFV");

    // The damaged table has to go first, or it could be blamed in place of the listed name, which
    // leads out of the folder.
    QFile::remove(source + "/CN_UFV.dbf");
    add<IN_DBFS>({{"../2016/USUARIO"}});
    expect_failure_naming("../2016/USUARIO");
}

TEST_F(TableImport, ATextThatDoesNotFitItsFieldRefusesTheImport) {
    // The two long codes have 30 characters and differ only in the last, so cutting them would
    // make them one. The names have 101 characters, one too many; in the memo 60 + 20 + 21 add up
    // to that, blanks included.
    const std::pair<const char*, const char*> cases[] = {
        {"'cod_prod C(30)', ('TUBO  34',), ('TUBO GALVANIZADO 1/2 PULG 0001',), ('TUBO GALVANIZADO 1/2 PULG 0002',)",
         "registro 2 "},
        {"'cod_prod C(20); nom_prod C(120)', ('TUBO  34', 'N' * 101)", "registro 1 "},
        {"'cod_prod C(20); nom_prod M', ('TUBO  34', 'N' * 60 + ' ' * 20 + 'N' * 21)", "registro 1 "}};
    for (const auto& [items, record] : cases) {
        write_source(QString("table('in_items.dbf', %1)").arg(items));
        expect_failure_naming(record, "no cabe en el campo ", "de la tabla IN_ITEMS");
    }

    // What counts is the length of the text, not the width of the source's field: exactly 100
    // characters out of a C(120) are accepted.
    write_source(
        "table('in_items.dbf', 'cod_prod C(30); nom_prod C(120); no_cate I', ('TUBO  34', 'N' * 100, 3))\n"
        "table('IN_TRANS.dbf', 'cod_prod C(30)')");
    open(table_import_screen());
    clerk.fill("txtrutae_", R"(\PEL-VURW\2015X)");
    clerk.click("Command3");
    clerk.expect_message("COPIA CONCLUIDA ", "COPIA DE DATOS");
    EXPECT_EQ(records("IN_ITEMS", "cod_prod no_corre nom_prod"),
              QStringList{"TUBO  34|34|" + QString(100, 'N')});
}

TEST_F(TableImport, AStopLeavesTheYearAsItWasOrImported) {
    // The screen is left out because a stopped run may end in a Failure, which the helper has to
    // catch itself.
    expect_all_or_nothing([&] { import_tables(folder, source, dbf::wait_a_moment); });
}

TEST_F(TableImport, TheListIsReadByNameWithoutItsBlanksOrItsDeletedRows) {
    // The list decides what is copied. The altered name must still find IN_CATE, and without its
    // row IN_TRANS ends up empty although the source holds a line.
    tables.write<IN_DBFS>([](Write& write) {
        for (const auto& listed : write.table<IN_DBFS>().all()) {
            if (listed.campo.trimmed() == "IN_CATE") write.set<&IN_DBFS::campo>(listed.record, "  in_cate ");
            if (listed.campo.trimmed() == "IN_TRANS") write.remove(listed);
        }
    });
    let_go();
    write_source(
        "table('in_items.dbf', 'cod_prod C(12); no_cate I', ('01-02-0015', 3))"); // no stock without lines
    import_tables(folder, source, dbf::wait_a_moment);
    EXPECT_EQ(records("IN_CATE", "no_cate nom_cate"), QStringList{"3|PLOMERÍA"});
    EXPECT_EQ(records("IN_TRANS", "no_corre"), QStringList{});
    EXPECT_EQ(records("IN_GLOSA", "no_corre"), (QStringList{"20", "21"}));
}

TEST(SequenceInCode, IsWhatTheLastFourCharactersBeginWith) {
    // Blanks at the end are dropped before the last four characters are taken, and reading stops
    // at the first character that is no digit. So X12E4 gives 12E4 and then 12, not 120000; A015
    // and a minus sign give 0, while blanks in front of digits are skipped.
    const std::pair<QString, Whole> cases[] = {{"01020015 ", 15}, {"10A015", 0},   {"X12E4", 12}, {"7", 7},
                                               {"TUBO  34", 34},  {"TUBO  -4", 0}, {"1,25", 1},   {"1.25", 1},
                                               {"-042", 0},       {"", 0}};
    for (const auto& [code, sequence] : cases)
        EXPECT_EQ(sequence_in_code(code), sequence) << code.toStdString();
}

} // namespace
