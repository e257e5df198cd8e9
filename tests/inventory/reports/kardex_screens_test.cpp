/*
 * Drives the kardex, stock query, summary and period balance screens as a clerk would, and reads
 * the messages, the focus, the printed pages and the exported workbooks. The fixture lays the
 * small year down before a test opens a screen, and later changes to the tables stand for another
 * user's work. Filling the boxes, running the report and taking its pages go through the fixture's
 * helpers. A message has to be taken before the next step on the screen.
 */
#include "inventory/reports/screens/balance_screens.h"
#include "inventory/reports/screens/kardex_screen.h"
#include "inventory/reports/screens/stock_query_screen.h"
#include "tests/driver/inventory_test.h"
#include "tests/inventory/reports/small_year.h"
#include "tests/support/bare_desktop.h"

namespace {

using testing::AllOf;

/// The text of the pages with every run of blanks as one, so that a row reads as a phrase.
MATCHER_P(Prints, phrase, "prints " + testing::PrintToString(QString(phrase))) {
    // Only the pages are simplified, so a phrase must be written with single blanks. A blank
    // column leaves no trace, and its neighbours read as if they were side by side.
    return arg.simplified().contains(phrase);
}

struct KardexScreensTest : InventoryTest {
    KardexScreensTest() {
        let_go();
        small_year::lay_down(folder);
    }

    // The digits go in without separators, day first. The stock query shows no date boxes, so
    // tests that share their steps with it check for them first.
    void ask_for_march() {
        clerk.fill("txtFecha1", "01032016");
        clerk.fill("txtFecha2", "31032016");
    }
    QString run(const QString& layout) {
        clerk.click("CMD_OK");
        return clerk.take_report(layout);
    }
};

TEST_F(KardexScreensTest, TheChosenItemShowsTheLongestNameWhole) {
    add<IN_ITEMS>({{"ZZ", QString(100, u'N')}});
    open(kardex_screen());
    // The line break stands for Enter, which makes the screen look the code up.
    clerk.fill("txtcod_prod", "ZZ\n");
    EXPECT_EQ(clerk.text("txtnom_prod"), QString(100, u'N'));
    EXPECT_TRUE(clerk.shows_whole("txtnom_prod"));
    clerk.photograph("in_karde_longest");
}

// The wrong date is entered before anything else, yet the first complaint is about the item, which
// shows the order of the checks. Each fault is then put right to reach the next one.
TEST_F(KardexScreensTest, TheKardexChecksItemThenDatesThenMovementsAndPrintsInTheChosenOrder) {
    open(kardex_screen());
    clerk.fill("txtFecha1", "31122015");
    // Without Enter the code has not been looked up, so the screen still has no item.
    clerk.fill("txtcod_prod", "1-");
    clerk.click("CMD_OK");
    clerk.expect_message("Ingrese Código del item", "código");

    // "1-" begins two codes and is neither of them: the focus goes to the search button instead of
    // the dates.
    clerk.fill("txtcod_prod", "1-\n");
    EXPECT_EQ(clerk.focus(), "cmdBusca");
    clerk.fill("txtcod_prod", "P-2\n");
    EXPECT_EQ(clerk.focus(), "txtFecha1");
    // The export checks the dates just as the printed report does.
    clerk.click("CMD_XLS");
    clerk.expect_message("La fecha no corresponde al periodo   01/01/2016  -  31/12/2016", "Fecha ",
                         Icon::stop);
    ask_for_march();
    clerk.click("CMD_OK");
    clerk.expect_message("No existen movimientos  ", "Kardex Físico Valorado");

    clerk.fill("txtcod_prod", small_year::acid);
    // In this order the entry of 31/03 comes before the exits, so exit 5 leaves 14 - 12 = 2.00
    // worth 184.400.
    EXPECT_THAT(run("in_karde"),
                AllOf(Prints("Artículo: ÁCIDO SULFÚRICO"),
                      Prints("25/03/2016 Salida 5 LABORATORIO 92.200000 8.00 737.600 2.00 184.400"),
                      Prints("TOTALES 14.00 1,270.000 12.00 1,085.600")));
    // By date, exit 5 precedes that entry and overdraws the stock: the quantity stays blank and
    // the value is 0.000.
    clerk.click("OPG_Orden.Option2");
    EXPECT_THAT(run("in_karde"), Prints("8.00 737.600 0.000 31/03/2016 Entrada 3"));
    clerk.click("CMD_NOK");
    EXPECT_NE(clerk.window(), "in_kardex");
}

TEST_F(KardexScreensTest, AnItemThatAnotherUserRemovedIsNoLongerReported) {
    // The three boxes together, so that "||" means that no trace of the item is left.
    const auto item_boxes = [&] {
        return clerk.text("txtcod_prod") + "|" + clerk.text("txtnom_prod") + "|" + clerk.text("txtnom_unid");
    };
    const auto remove = [&](const QString& code) {
        tables.write<IN_ITEMS>([&](Write& write) {
            for (const auto& item : write.table<IN_ITEMS>().all())
                if (item.cod_prod == code) write.remove(item);
        });
    };
    open(kardex_screen());
    // X-9 has movements but was not looked up with Enter, so it is refused and the box is cleared.
    clerk.fill("txtcod_prod", "X-9");
    clerk.click("CMD_OK");
    clerk.expect_message("Ingrese Código del item", "código");
    EXPECT_EQ(item_boxes(), "||");

    clerk.fill("txtcod_prod", "1-1\n");
    EXPECT_EQ(item_boxes(), "1-1|CLAVO DE 2 PULGADAS|KG");
    // The item was found a moment ago, so the message below proves that the screen looks it up
    // again when the report is asked for.
    remove("1-1");
    clerk.click("CMD_OK");
    clerk.expect_message("Código Inexistente", "código");
    EXPECT_EQ(item_boxes(), "||");
    EXPECT_EQ(clerk.focus(), "txtcod_prod");

    clerk.click("cmdBusca");
    ASSERT_EQ(clerk.window(), "in_bcta3");
    // The list was opened before the removal and still shows the acid, so the choice itself has to
    // notice that the item is gone. This path ends on the search button, where the one above ends
    // on the code.
    remove(small_year::acid);
    clerk.double_click_cell(clerk.column(0).indexOf(small_year::acid), 0);
    clerk.expect_message("Código inexistente", "Items");
    EXPECT_EQ(item_boxes(), "||");
    EXPECT_EQ(clerk.focus(), "cmdBusca");
}

// An item chosen from the list fills the boxes and moves on to the dates, as a typed code does.
// The sale takes 4 worth 348.000 from 10 worth 870.000, which leaves 6.00 and 522.000.
TEST_F(KardexScreensTest, TheControlledKardexOfAnItemThatWasLookedUp) {
    open(controlled_kardex_screen());
    clerk.click("cmdBusca");
    EXPECT_EQ(clerk.window(), "in_bcta3");
    clerk.double_click_cell(clerk.column(0).indexOf(small_year::acid), 0);
    EXPECT_EQ(clerk.text("txtnom_unid"), "LITRO");
    EXPECT_EQ(clerk.focus(), "txtFecha1");
    EXPECT_THAT(run("IN_SCONTROLADA"), Prints("2 - CURTIEMBRE ÑUFLO LITRO 4.00 348.000 6.00 522.000"));
}

TEST_F(KardexScreensTest, TheQueryCountsTheQuantityAfreshAndShowsTheRestAsStored) {
    // The line is added without touching the item's stored stock of 100. The query must count 100
    // - 30 = 70.00 from the lines, while 1,296.00 and 2,000.00 stay as stored, at 12.96 and 20.00
    // for 100 units.
    add<IN_TRANS>(
        {{.cod_prod = "1-1", .cantidad = 30, .e_s = e_s_exit, .no_corre = 11, .fecha = Date(2016, 5, 2)}});
    const auto shown = [&] {
        QStringList texts;
        for (const char* box :
             {"txtnom_prod", "TxtCantidad", "TxtCosto_Bs", "TxtImporte_Bs", "TxtPvta_Bs", "TxtImp_Vta_Bs"})
            texts << clerk.text(box);
        return texts.join('|');
    };
    const QString nails = "CLAVO DE 2 PULGADAS|70.00|12.960000|1,296.00|20.00|2,000.00";

    open(stock_query_screen());
    EXPECT_FALSE(clerk.visible("txtFecha1"));
    clerk.type("1-1\n");
    EXPECT_EQ(shown(), nails);
    // Without dates to choose, the query prints the kardex of the whole year.
    EXPECT_THAT(run("in_karde"), Prints("DE 01/01/2016 AL 31/12/2016"));

    // Emptying the box without Enter looks nothing up: the report is refused, but the figures of
    // the last item remain.
    clerk.click("txtcod_prod");
    clerk.press(Qt::Key_A, Qt::ControlModifier);
    clerk.press(Qt::Key_Delete);
    clerk.click("CMD_OK");
    clerk.expect_message("Ingrese Código del item", "código");
    EXPECT_EQ(shown(), nails);

    // Case matters: L-1 exists and l-1 does not. A failed lookup, unlike an emptied box, clears
    // the figures.
    clerk.fill("txtcod_prod", "l-1\n");
    clerk.expect_message("Código inexistente", "Items");
    EXPECT_EQ(shown(), "|0.00|0.000000|0.00|0.00|0.00");
}

TEST_F(KardexScreensTest, TheQueryOfAnItemThatNeverMovedAndALookUpThatWasCancelled) {
    // P-2 is given a stored quantity of 5 without a single movement line, so the query shows 0.00
    // beside the stored cost and value.
    tables.write<IN_ITEMS>([](Write& write) {
        write.set<&IN_ITEMS::cantidad>(7, 5);
        write.set<&IN_ITEMS::importe_bs>(7, 12.5_d);
        write.set<&IN_ITEMS::costo_bs>(7, 2.5_d);
    });
    open(stock_query_screen());
    clerk.type("P-2\n");
    const QStringList figures{"TxtCantidad", "TxtCosto_Bs", "TxtImporte_Bs"};
    const auto shown = [&] {
        QStringList texts{clerk.text("txtcod_prod"), clerk.text("txtnom_prod")};
        for (const QString& box : figures) texts << clerk.text(box);
        return texts.join('|');
    };
    EXPECT_EQ(shown(), "P-2|PAPEL CARBÓNICO|0.00|2.500000|12.50");
    clerk.click("CMD_OK");
    clerk.expect_message("No existen movimientos  ", "Kardex Físico Valorado");

    clerk.fill("txtcod_prod", "1-1\n");
    const QString nails = shown();
    // Leaving the list without a choice must keep the item that was there, and the report must
    // still run for it.
    clerk.click("cmdBusca");
    ASSERT_EQ(clerk.window(), "in_bcta3");
    clerk.click("cmd_salir");
    EXPECT_EQ(clerk.window(), "in_consulta");
    EXPECT_EQ(shown(), nails);
    EXPECT_THAT(run("in_karde"), Prints("CLAVO DE 2 PULGADAS"));
}

// 1-1 in March: 80 units worth 800.000 brought forward, 20 in for 348.000 and 25 out for 287.000. P-1 over
// the year: 5 worth 100.000 from a line dated before it, then 10 in for 261.000.
TEST_F(KardexScreensTest, TheTotalsAreThePeriodsMovementsAndTheClosingBalanceFollowsThem) {
    add<IN_TRANS>({{.cod_prod = "P-1",
                    .cantidad = 5,
                    .importe_bs = 100,
                    .e_s = e_s_entry,
                    .no_corre = 11,
                    .fecha = Date(2015, 12, 31)}});
    // The query cannot be narrowed to March, so it gets P-1, whose line of 2015 provides an
    // opening for the whole year. The totals leave the opening out: 1-1 shows 20.00 entered, not
    // 120.00.
    const struct {
        ScreenMaker screen;
        QString layout;
        QString code;
        QString opening;
        QString totals;
        QString closing;
    } reports[] = {
        {kardex_screen(), "in_karde", "1-1",
         "SALDO A L 29/02/2016 100.00 1,000.000 20.00 200.000 80.00 800.000",
         "TOTALES 20.00 348.000 25.00 287.000", "31/03/2016 SALDO A L 31/03/2016 75.00 861.000"},
        {controlled_kardex_screen(), "IN_SCONTROLADA", "1-1", "SALDO AL 29/02/2016 KG 80.00 80.00 800.000",
         "TOTALES 20.00 348.000 25.00 287.000", "31/03/2016 SALDO AL 31/03/2016 KG 75.00 861.000"},
        {stock_query_screen(), "in_karde", "P-1", "SALDO A L 31/12/2015 5.00 100.000 0.00 0.000 5.00 100.000",
         "TOTALES 10.00 261.000 0.00 0.000", "31/12/2016 SALDO A L 31/12/2016 15.00 361.000"},
    };
    for (const auto& report : reports) {
        open(report.screen);
        clerk.fill("txtcod_prod", report.code + "\n");
        if (clerk.visible("txtFecha1")) ask_for_march();
        const QString printed = run(report.layout).simplified();
        EXPECT_THAT(printed, AllOf(Prints(report.opening), Prints(report.totals), Prints(report.closing)))
            << report.layout.toStdString();
        // A text that is not found has position -1, which would pass as coming first, so this
        // relies on the match above having found both.
        EXPECT_LT(printed.indexOf("TOTALES"), printed.indexOf(report.closing));
        clerk.click("CMD_NOK");
    }
}

// 007: three tins worth 10.000 go out one at a time at 3.333 each, and a thousandth is left beside no tin.
TEST_F(KardexScreensTest, TheClosingBalanceIsTheOneTheLastRowShows) {
    // The last exit prints no quantity and a value of 0.000, directly followed by the totals,
    // whereas the closing row spells out 0.00. Neither may show the leftover thousandth.
    const struct {
        ScreenMaker screen;
        QString layout;
        QString last_exit;
        QString closing;
    } reports[] = {
        {kardex_screen(), "in_karde", "VENTA CON FACTURA 3.333333 1.00 3.333 0.000",
         "31/03/2016 SALDO A L 31/03/2016 0.00 0.000"},
        {controlled_kardex_screen(), "IN_SCONTROLADA", "2 - CURTIEMBRE ÑUFLO LATA 1.00 3.333 0.000",
         "31/03/2016 SALDO AL 31/03/2016 LATA 0.00 0.000"},
        {stock_query_screen(), "in_karde", "VENTA CON FACTURA 3.333333 1.00 3.333 0.000",
         "31/12/2016 SALDO A L 31/12/2016 0.00 0.000"},
    };
    for (const auto& report : reports) {
        open(report.screen);
        clerk.fill("txtcod_prod", "007\n");
        if (clerk.visible("txtFecha1")) ask_for_march();
        const QString printed = run(report.layout).simplified();
        EXPECT_THAT(printed, AllOf(Prints(report.last_exit + " TOTALES"), Prints(report.closing)))
            << report.layout.toStdString();
        clerk.click("CMD_NOK");
    }
}

// By date the acid is overdrawn on 25/03: 6 in stock worth 522.000, and 8 go out for 737.600.
TEST_F(KardexScreensTest, AnOverdraftLeavesTheClosingRowAsBlankAsTheLastRow) {
    open(kardex_screen());
    clerk.fill("txtcod_prod", small_year::acid);
    clerk.fill("txtFecha1", "01032016");
    // Ending on the 25th keeps out the entry of 31/03 that would cover the overdraft.
    clerk.fill("txtFecha2", "25032016");
    clerk.click("OPG_Orden.Option2");
    const QString printed = run("in_karde").simplified();
    // The totals still tell 10.00 in and 12.00 out, but neither the last row nor the closing one
    // shows the -2.00 or its -215.600: the quantity is blank and the value 0.000.
    EXPECT_THAT(printed,
                AllOf(Prints("92.200000 8.00 737.600 0.000 TOTALES"),
                      Prints("TOTALES 10.00 870.000 12.00 1,085.600 25/03/2016 SALDO A L 25/03/2016 0.000")));
    EXPECT_THAT(printed, testing::Not(Prints("-2.00")));
}

// The closing total adds up the rows: 906.667 + 1,658.005 - 1,379.266 would give 1,185.406, a
// thousandth more, because 007 closes at nothing.
TEST_F(KardexScreensTest, TheSummaryTotalsItsValues) {
    open(kardex_summary_screen());
    ask_for_march();
    EXPECT_THAT(run("in_Rkard"), AllOf(Prints("SALDO AL 29/02/2016"),
                                       Prints("TOTALES 906.667 1,658.005 1,379.266 1,185.405")));
}

TEST_F(KardexScreensTest, ThePeriodBalanceNeedsACategoryAndHasALayoutForEachGrouping) {
    open(period_balance_screen());
    clerk.click("CMD_OK");
    clerk.expect_message("Seleccione Categoria ", "Inventarios");
    EXPECT_EQ(clerk.focus(), "cmbnom_cate");
    // The shortcut must bring the same message once and keep the focus on the list. Tab, tried
    // next, brings it too but does move on.
    clerk.press(Qt::Key_A, Qt::AltModifier);
    clerk.expect_message("Seleccione Categoria ", "Inventarios");
    EXPECT_EQ(clerk.window(), "in_catys") << "said once";
    EXPECT_EQ(clerk.focus(), "cmbnom_cate");
    clerk.type("\t");
    clerk.expect_message("Seleccione Categoria ", "Inventarios");
    EXPECT_NE(clerk.focus(), "cmbnom_cate");
    ask_for_march();
    EXPECT_EQ(clerk.focus(), "txtFecha2") << "a full date does not move on into the list";
    clerk.type("\n");
    EXPECT_EQ(clerk.focus(), "cmbnom_cate");

    clerk.pick("cmbnom_cate", "<<TODO>>");
    // The groups close at values rounded to cents: 976.00, 184.40 and 25.01 make 1,185.41, where
    // the kardex summary has 1,185.405.
    EXPECT_THAT(run("in_catsC"), Prints("TOTALES 906.667 1,658.005 1,379.266 1,185.41"));
    clerk.click("OPG_ca_sca.Option2");
    EXPECT_THAT(run("in_catsS"), Prints("Total categoría 1 906.667 363.000 293.666 976.00"));
    // Narrows the report to one category, so the totals are the acid's alone.
    clerk.pick("cmbnom_cate", "QUÍMICOS");
    clerk.click("OPG_ca_sca.Option3");
    EXPECT_THAT(run("in_catsI"),
                AllOf(Prints("Sub-categoría 1 ÁCIDOS"), Prints("TOTALES 0.000 1,270.000 1,085.600 184.40")));
}

TEST_F(KardexScreensTest, EachExportOpensItsWorkbookOrSaysThatThereIsNoProgram) {
    BareDesktop desktop;
    // Takes the workbook's path from the second part of the command line that the desktop
    // received, and closes the screen so that the next one can be opened.
    const auto exported = [&] {
        clerk.click("CMD_XLS");
        EXPECT_THAT(clerk.take_message(), HasText("abra la APLICACION EXCEL."));
        const QString text = workbook_text(desktop.command_line().section('|', 1, 1));
        clerk.click("CMD_NOK");
        return text;
    };

    open(kardex_screen());
    clerk.fill("txtcod_prod", small_year::acid);
    // This option puts the printed kardex in date order, but the workbook is expected to keep the
    // sequence.
    clerk.click("OPG_Orden.Option2");
    clerk.click("CMD_XLS");
    clerk.expect_message("No se puede procesar el archivo porque no tiene la aplicación\n"
                         "Microsoft Excel instalada en su computador.",
                         "Exportar a EXCEL", Icon::stop);
    // Installed only after the refusal above, so the same screen is seen both without and with a
    // program.
    desktop.install("localc");
    EXPECT_THAT(exported(), HasText("11:2016-03-25|'Salida'|'LABORATORIO'")); // last by sequence, not by date

    open(kardex_summary_screen());
    EXPECT_THAT(exported(), HasText("RESUMEN DEL KARDEX"));

    // The dates are left as the screen offers them, and they reach far enough to include the 10
    // units of P-1 entered after March for 261.
    open(period_balance_screen());
    clerk.pick("cmbnom_cate", "PAPELERÍA");
    EXPECT_THAT(exported(), HasText("7:10|'PAPELERÍA'||0|0|10|261"));
}

} // namespace
