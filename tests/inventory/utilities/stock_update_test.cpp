/*
 * Drives the stock update screen over a year whose lines contain short exits, an entry out of its
 * turn and an entry without quantity. Command2 revalues the stock: it stores two values per item,
 * shows two reports and exports two sheets. Command3 recomputes balances and exit costs from the
 * lines, after copying both tables under dated names. The expected numbers are derived from the
 * fixture's lines, so altering one of those lines changes the results of several tests.
 */
#include "inventory/utilities/rules/recomputation.h"
#include "inventory/utilities/screens/stock_update_screen.h"
#include "tests/inventory/utilities/year_end_test.h"

#include <QRegularExpression>

namespace {

const Date january{2016, 1, 1};
const Date june{2016, 6, 30};
const Date december{2016, 12, 31};
const QString balance_fields = "cod_prod cantidad importe_bs costo_bs";
const QString line_fields = "cod_prod no_corre cantidad costo_bs importe_bs";

// The invoice number is 4500 plus the sequence, so a sheet that shows 4507 tells that the line
// with sequence 7 was taken as the last entry.
IN_TRANS line(const QString& code, Whole e_s, Whole sequence, Date date, Decimal<2> quantity, Decimal<6> cost,
              Decimal<3> value) {
    return {.cod_prod = code,
            .cantidad = quantity,
            .costo_bs = cost,
            .importe_bs = value,
            .e_s = e_s,
            .no_corre = sequence,
            .fecha = date,
            .no_fact = 4500 + sequence};
}

/// A year on which the two replays disagree in every way they can.
class StockUpdate : public YearEndTest {
protected:
    // Items and lines are stored out of order, so that a replay in record order gives other
    // results. A's stored 99 disagrees with its lines, C has a balance without lines, D has an
    // exit without stock, and BORRADO has a line without an item.
    StockUpdate() {
        add<IN_CATE>({{1, "FERRETERÍA"}, {2, "MATERIALES DE CONSTRUCCIÓN"}});
        add<IN_SCATE>({{1, "", 1, "CLAVOS"}, {2, "", 1, "CEMENTO Y ESTUCO"}});
        // The record numbers matter: set_ufv() addresses January as 1, June as 2 and December as
        // 3.
        add<CN_UFV>({{january, 2.1_d}, {june, 2.14_d}, {december, 2.17259_d}});
        add<IN_ITEMS>({{"D", "NUNCA COMPRADO", "CAJA", 1, 1, 3},
                       {"A", "CEMENTO PORTLAND IP-30 EN BOLSA DE 50 KILOS", "BOLSA", 2, 1, 1, 99, 99, 1},
                       {.cod_prod = "C", .cantidad = 9, .importe_bs = 9, .cost_u_rep = 5, .actual_bs = 45},
                       {"B", "CLAVO DE 2 PULGADAS", "KILO", 1, 1, 2}});
        add<IN_TRANS>({
            line("A", 1, 5, june, 7, 12.428571_d, 87), // a modification stored it out of its turn
            line("A", 1, 1, january, 3, 0.333333_d, 1),
            line("B", 1, 1, january, 5, 10, 50),
            line("A", 2, 2, june, 1, 0.3_d, 0.3_d),
            line("A", 2, 3, june, 1, 0.3_d, 0.3_d),
            line("A", 2, 4, june, 1, 0.3_d, 0.3_d), // exactly the stock
            line("B", 2, 6, june, 8, 10, 80),       // more than the stock
            line("B", 1, 7, december, 2, 15, 30),
            line("B", 1, 8, {2016, 2, 2}, 0, 0, 1), // no quantity, on a day without UFV
            line("D", 2, 9, june, 1, 4, 4),
            line("BORRADO", 2, 10, june, 1, 6, 6),
        });
    }

    // let_go() has to come first, because the screen does not open while IN_TRANS is held
    // elsewhere, and the tests read and write tables before opening it.
    void open_screen() {
        let_go();
        open(stock_update_screen());
    }

    // Both buttons ask the same question. With `sure` false it is answered no, and nothing may be
    // started.
    void accept(const QString& button, bool sure = true) {
        clerk.click(button);
        const QString question =
            "SI ESTA TRABAJANDO EN RED, DEBEN ABANDONAR LOS DEMAS USUARIOS,   DESEA CONTINUAR ?";
        const QString title = "PARA LA ACTUALIZACION DEL INVENTARIO ... ";
        sure ? clerk.answer_yes(question, title) : clerk.answer_no(question, title);
    }

    // Prints each row with its cells joined by '|'. xlrd gives numbers as floats, so 1 appears as
    // 1.0, and dates as day numbers: 42370 is 1 January 2016, 42551 is 30 June and 42735 is 31
    // December.
    QStringList sheet(const QString& name) {
        return python(
                   "import sys, xlrd\nfor row in xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).get_rows(): print(*(c.value for c in row), sep='|')",
                   {drive.filePath("PEL-VURW/xls/" + name)})
            .split('\n', Qt::SkipEmptyParts);
    }

    void set_ufv(RecordNumber record, Date date, Decimal<6> ufv) {
        tables.write<CN_UFV>(
            [&](Write& write) { write.set<&CN_UFV::fecha, &CN_UFV::ufv>(record, date, ufv); });
    }
};

TEST_F(StockUpdate, TheRevaluationStoresTwoValuesAndReportsTheRest) {
    const auto lines = contents().at("IN_TRANS.DBF");
    open_screen();
    EXPECT_EQ(clerk.text("txtFe_ajuste"), "31/12/2016");
    EXPECT_EQ(clerk.text("TxtUFV"), "2.172590");
    accept("Command2");
    // 118.325 is the total of the two revalued items, 30.000 for B and 88.325 for A.
    EXPECT_THAT(clerk.take_report("in_actpu"),
                testing::AllOf(HasText("CEMENTO Y ESTUCO"), HasText("118.325")));
    EXPECT_THAT(clerk.take_report("in_item0"), HasText("NUNCA COMPRADO"));
    EXPECT_EQ(clerk.window(), "main");

    // Only cost_u_rep and actual_bs are updated: A keeps its stored 99 although the replay finds
    // 7. Its factor is 2.17259 / 2.14 = 1.015229, its new cost 12.428571 * 1.015229 = 12.617846,
    // and its value 7 * 12.617846 = 88.325. C has no lines and keeps its values.
    EXPECT_EQ(records("IN_ITEMS", "cod_prod cantidad cost_u_rep actual_bs factor marca"),
              (QStringList{"D|0.00|0.000000|0.000|0.000000|0", "A|99.00|12.617846|88.325|0.000000|0",
                           "C|9.00|5.000000|45.000|0.000000|0", "B|0.00|15.000000|30.000|0.000000|0"}));
    EXPECT_EQ(contents().at("IN_TRANS.DBF"), lines);
    // A is worth 1 - 0.9 + 87 = 87.1 before the adjustment. B's exit of 8 empties its stock of 5,
    // value included, so 30 + 1 = 31 remain for the 2 bought later. Its last entry is sequence 7;
    // sequence 8 brings no quantity and is passed over, or its day without UFV would stop the run.
    EXPECT_EQ(
        sheet("INV_ACT.XLS"),
        (QStringList{
            "NO_CATE|NOM_CATE|NO_SCATE|NOM_SCATE|COD_PROD|NOM_PROD|FE_UL_COMP|NO_FACT|NOM_UNID|CANTIDAD|COSTO_BS|IMPORTE_BS|ULCOSTO_BS|FACTOR|COST_U_REP|ACTUAL_BS|AJUSTE_BS",
            "1.0|FERRETERÍA|1.0|CLAVOS|B|CLAVO DE 2 PULGADAS|42735.0|4507.0|KILO|2.0|15.5|31.0|15.0|1.0|15.0|30.0|-1.0",
            "2.0|MATERIALES DE CONSTRUCCIÓN|1.0|CEMENTO Y ESTUCO|A|CEMENTO PORTLAND IP-30 EN BOLSA DE 50 KILOS|42551.0|4505.0|BOLSA|7.0|12.44|87.1|12.428571|1.015229|12.617846|88.325|1.225"}));
    EXPECT_EQ(sheet("items_cero.XLS"),
              (QStringList{"COD_PROD|NOM_PROD|NOM_UNID|CANTIDAD", "B|CLAVO DE 2 PULGADAS|KILO|2.0",
                           "D|NUNCA COMPRADO|CAJA|0.0"}));
}

TEST_F(StockUpdate, TheOpeningEntryIsTheLastEntryOfAnItemBoughtNoMore) {
    add<IN_TRANS>({line("C", 1, 1, january, 9, 1, 9)});
    open_screen();
    accept("Command2");
    clerk.take_report("in_actpu");
    clerk.take_report("in_item0");
    // The factor is 2.17259 / 2.1 = 1.034567, from the first day to the last, and 9 units at that
    // cost give 9.311.
    EXPECT_EQ(records("IN_ITEMS", "cod_prod cost_u_rep actual_bs").filter(QRegularExpression("^C\\|")),
              QStringList{"C|1.034567|9.311"});
    EXPECT_THAT(sheet("INV_ACT.XLS").filter(QRegularExpression("\\|C\\|")),
                testing::ElementsAre(HasText("|42370.0|4501.0|")));
}

TEST_F(StockUpdate, AMissingUfvStopsTheRevaluationBeforeItStoresAnything) {
    const auto items = contents().at("IN_ITEMS.DBF");
    const auto expect_refusal = [&](const QString& text) {
        open_screen();
        accept("Command2");
        clerk.expect_message(text, "Indice UFV", Icon::information);
        clerk.click("Command1");
        EXPECT_EQ(contents().at("IN_ITEMS.DBF"), items);
    };
    // The changes add up. June is still 0 when January is moved away, and both are still missing
    // when December is set to 0, so each refusal also shows which index is looked for first. A
    // stored 0 counts as missing.
    set_ufv(2, june, 0); // the day of a last entry
    expect_refusal("ERROR!!! No Existe el Indice UFV en fecha ---> 30/06/2016");
    set_ufv(1, {2016, 1, 2}, 2); // the first day is that of no last entry
    expect_refusal("ERROR!!! No Existe el Indice UFV en fecha ---> 01/01/2016");
    set_ufv(3, december, 0);
    expect_refusal("ERROR !!! No existe el indice UFV ");
}

TEST_F(StockUpdate, AMissingExportFolderHoldsBackNoReport) {
    QDir(drive.filePath("PEL-VURW")).removeRecursively();
    open_screen();
    accept("Command2");
    clerk.take_report("in_actpu");
    // The message follows its own report, and the second report still comes after the first export
    // has failed.
    EXPECT_THAT(clerk.take_message(), HasText("INV_ACT.XLS"));
    clerk.take_report("in_item0");
    EXPECT_THAT(clerk.take_message(), HasText("items_cero.XLS"));
    EXPECT_EQ(clerk.window(), "main");
}

// Another user put a link to a folder of their own in the place of the folder beside the root.
TEST_F(StockUpdate, AnExportFolderThatIsALinkIsNeverWrittenThrough) {
    const ScratchFolder home;
    QDir(home.path()).mkpath("xls");
    write_file(home.filePath("xls/INV_ACT.XLS"), "suyo");
    const QString planted = drive.filePath("PEL-VURW");
    // The folder has to be removed first, since QFile::link() does not replace something that
    // already exists.
    QDir(planted).removeRecursively();
    ASSERT_TRUE(QFile::link(home.path(), planted));
    open_screen();
    accept("Command2");
    clerk.take_report("in_actpu");
    EXPECT_THAT(clerk.take_message(), HasText("No se usa la carpeta " + planted));
    clerk.take_report("in_item0");
    EXPECT_THAT(clerk.take_message(), HasText("No se usa la carpeta " + planted));
    EXPECT_EQ(read_file(home.filePath("xls/INV_ACT.XLS")), "suyo");
    // Beyond the file that keeps its text, no second sheet may have been added to the linked
    // folder.
    EXPECT_EQ(QDir(home.filePath("xls")).entryList(QDir::Files), QStringList{"INV_ACT.XLS"});
}

TEST_F(StockUpdate, TheRecomputationCostsExitsAgainAndPassesOverShortOnes) {
    add<IN_TRANS>(
        {line("A", 2, 11, june, 1, 1, 1), line("B", 0, 12, june, 1, 1, 1), line("B", 2, 13, june, 2, 1, 1)});
    // Record 12 is the exit of A added just above, after the fixture's eleven lines. Removing it
    // leaves a deleted record in the table for the recomputation to meet.
    tables.write<IN_TRANS>([](Write& write) {
        write.remove<IN_TRANS>(12);
        write.set_fitting<&IN_TRANS::imp_fac_bs>(3, 12'345'678.9_d); // as a large opening line has it
    });
    const QStringList lines = records("IN_TRANS", line_fields);
    const QStringList items = records("IN_ITEMS", balance_fields);
    open_screen();
    accept("Command3", false);
    EXPECT_EQ(records("IN_ITEMZ", balance_fields), QStringList{});
    accept("Command3");
    clerk.expect_notice("Código (D) NO Existe la Cantidad suficiente...en (ITEMS.DBF)...Presione una tecla");
    clerk.expect_notice("Código (B) NO Existe la Cantidad suficiente...en (ITEMS.DBF)...Presione una tecla");
    clerk.expect_notice(
        "Código (B) no fue encontrado...en ...(IN_PED_I.DBF    IN_TRANS.DBF)...Presione una tecla");
    EXPECT_EQ(clerk.window(), "main");

    // A's three exits cost 0.333 each and leave 0.001 with no units; that rest is dropped, so A
    // ends at exactly 87. B skips the exit of 8, reaches 7 units for 80, and gives up 2 at 80 / 7
    // = 11.428571, leaving 57.143.
    EXPECT_EQ(records("IN_ITEMS", balance_fields),
              (QStringList{"D|0.00|0.000|0.000000", "A|7.00|87.000|12.428571", "C|0.00|0.000|0.000000",
                           "B|5.00|57.143|11.428571"}));
    EXPECT_EQ(
        records("IN_TRANS", line_fields),
        (QStringList{"A|5|7.00|12.428571|87.000", "A|1|3.00|0.333333|1.000", "B|1|5.00|10.000000|50.000",
                     "A|2|1.00|0.333333|0.333", "A|3|1.00|0.333333|0.333", "A|4|1.00|0.333333|0.333",
                     "B|6|8.00|10.000000|80.000", "B|7|2.00|15.000000|30.000", "D|9|1.00|4.000000|4.000",
                     "BORRADO|10|1.00|6.000000|6.000", "B|12|1.00|1.000000|1.000",
                     "B|13|2.00|11.428571|22.857"}));
    // Of fourteen records the deleted one and B's entry without quantity are gone from the file
    // itself.
    EXPECT_EQ(tables.table<IN_TRANS>().record_count(), 12);

    EXPECT_EQ(records("IN_TRANS011601_150316_103005", line_fields), lines);
    EXPECT_EQ(records("IN_ITEMS011601_150316_103005", balance_fields), items);
    EXPECT_EQ(records("IN_ITEMZ", "cod_prod cantidad"),
              (QStringList{"D|0.00", "A|0.00", "C|0.00", "B|0.00"}));
    // The work tables keep the lines of the last item treated, which is B.
    for (const char* work_table : {"in_en_sa", "borrar"})
        EXPECT_EQ(records(work_table, "no_corre"), (QStringList{"1", "6", "7", "12", "13"}));

    // The copies' names end in the time, so one second more gives 103006 and a second pair beside
    // the first.
    now = now.addSecs(1);
    open_screen();
    accept("Command3");
    for (const char* code : {"D", "B"})
        clerk.expect_notice(
            QString("Código (%1) NO Existe la Cantidad suficiente...en (ITEMS.DBF)...Presione una tecla")
                .arg(code));
    clerk.expect_notice(
        "Código (B) no fue encontrado...en ...(IN_PED_I.DBF    IN_TRANS.DBF)...Presione una tecla");
    EXPECT_EQ(records("IN_TRANS011601_150316_103006", line_fields).size(), 12);
    EXPECT_EQ(records("IN_TRANS011601_150316_103005", line_fields), lines) << "the earlier pair stays";
    EXPECT_EQ(records("IN_ITEMS", balance_fields), records("IN_ITEMS011601_150316_103006", balance_fields))
        << "a second run finds the balances it left";
}

TEST_F(StockUpdate, TheScreenDoesNotOpenWhileAnotherUserHasTheLines) {
    let_go();
    tables.open<IN_TRANS>();
    open(stock_update_screen());
    EXPECT_THAT(clerk.take_message(), HasText("IN_TRANS"));
    EXPECT_EQ(clerk.window(), "main");
    // The refused opening must not leave IN_ITEMS held.
    EXPECT_NO_THROW(tables.open<IN_ITEMS>());
}

TEST_F(StockUpdate, AStoppedRecomputationChangesNothingOrHasItsSafetyCopies) {
    const QStringList names{"IN_TRANS", "IN_ITEMS"};
    // The sizes are taken before the run, because the recomputation replaces the contents of both
    // tables.
    const qint64 sizes[] = {QFileInfo(dbf::table_path(folder, names[0])).size(),
                            QFileInfo(dbf::table_path(folder, names[1])).size()};
    expect_all_or_nothing(
        [&] {
            Tables own(folder);
            recompute_balances(own, "_COPIA");
        },
        [&] {
            for (const int at : {0, 1})
                EXPECT_EQ(QFileInfo(dbf::table_path(folder, names[at] + "_COPIA")).size(), sizes[at]);
        });
}

} // namespace
