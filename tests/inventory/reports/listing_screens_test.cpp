/*
 * Drives the listing screens as a clerk would, by clicks, typed dates and picks, and checks the
 * report text, messages, focus and files that result. The fixture lays down the small year before
 * a test opens its screen, which matters because the screens keep some data as it stood at
 * opening: rows added before open() count, while those added afterwards may not. Messages and
 * reports are taken right after the click that causes them. Several tests go on using one screen,
 * so a later step starts from the options and dates left by the earlier ones.
 */
#include "inventory/reports/screens/listing_screens.h"
#include "platform/dbf/new_table.h"
#include "tests/driver/inventory_test.h"
#include "tests/inventory/reports/small_year.h"
#include "tests/support/bare_desktop.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

struct ListingScreensTest : InventoryTest {
    ListingScreensTest() {
        let_go();
        small_year::lay_down(folder);
    }

    /// The text of the pages with every run of blanks as one, so that a row reads as a phrase.
    QString run(const QString& layout, const QString& button = "Command2") {
        // Command2 prints on most of these screens; the summary screen prints with CMD_OK, hence
        // the parameter.
        clerk.click(button);
        return clerk.take_report(layout).simplified();
    }

    void expect_workbook(const QString& button) {
        // The desktop has to be in place before the click, because its command line is read
        // afterwards to see that the workbook named after the window was opened.
        BareDesktop desktop;
        desktop.install("localc");
        clerk.click(button);
        EXPECT_THAT(clerk.take_message(), HasText("abra la APLICACION EXCEL."));
        EXPECT_THAT(desktop.command_line(), HasText(clerk.window() + ".xlsx"));
    }

    // Takes the answer as a pointer to member, so that yes and no are both checked against the
    // same question, text and title included.
    void answer_export(void (Clerk::*answer)(const QString&, const QString&, Icon)) {
        clerk.click("CMD_EXP_XLS");
        (clerk.*answer)(
            " Esta opcion exporta todo el movimiento del periodo, \n Dependiendo de la cantidad de movimientos, \n puede tomar varios minutos; \n\n Desea Continuar  ?  ",
            "Exporta Datos a Formato Excel ", Icon::question);
    }
};

TEST_F(ListingScreensTest, TheSummaryPrintsAndExportsTheChosenKind) {
    open(document_summary_screen());
    // 1,400.00 invoiced less 182.000 of tax leaves 1,218.000.
    EXPECT_THAT(run("in_ORD_I", "CMD_OK"),
                HasText("2 01/03/2016 COMPRA DE MARZO Fact. 4501 1,400.00 182.000 1,218.000"));
    clerk.click("OpG.Option2");
    EXPECT_THAT(run("in_PED_I", "CMD_OK"), HasText("TOTALES 1,582.599"));
    expect_workbook("CMD_XLS");

    // Dates are typed as eight digits, day first: this is 1 April 2016. Option2 is still chosen,
    // so the message speaks of exits.
    clerk.fill("txtFecha1", "01042016");
    clerk.click("CMD_XLS");
    clerk.expect_message("No existen Salidas en las fechas seleccionadas  ", "No existen Salidas");
}

TEST_F(ListingScreensTest, TheDailyListingsShowTheMovementsAsTheyStoodAtOpening) {
    open(daily_listing_screen());
    // Added after the screen was opened, so the exits printed below must not show it. The sales
    // screen, opened later, does.
    add<IN_TRANS>(
        {{.cod_prod = "P-2", .pvta_bs = 5, .e_s = e_s_exit, .no_orden = 6, .fecha = Date(2016, 3, 31)}});
    EXPECT_THAT(run("in_ent_p"), HasText("Total del 01/03/2016 1,218.000"));
    clerk.click("OpG.Option2");
    EXPECT_THAT(run("in_sal_p"), AllOf(HasText("Total del 20/03/2016 397.253"), Not(HasText("P-2"))));
    expect_workbook("Command3");
    // A date beyond the year is refused before any workbook is made.
    clerk.fill("txtFecha2", "01012017");
    clerk.click("Command3");
    EXPECT_THAT(clerk.take_message(), HasText("La fecha no corresponde al periodo"));
    clerk.click("Command1");

    open(daily_sales_screen());
    EXPECT_FALSE(clerk.visible("Command3"));
    // The export button is hidden on this screen; pressing Alt+E must not get in the way of the
    // report that follows.
    clerk.press(Qt::Key_E, Qt::AltModifier);
    EXPECT_THAT(run("in_rventas"), AllOf(HasText("TOTALES 770.000"), HasText("P-2")));
}

TEST_F(ListingScreensTest, TheDailyListingsSayWhenADayOrAPeriodHadNothing) {
    BareDesktop desktop;
    desktop.install("localc");
    open(daily_listing_screen());
    // Equal dates give the wording for one day, and different dates the wording for a period. Both
    // are tried on each screen.
    clerk.fill("txtFecha1", "02032016");
    clerk.fill("txtFecha2", "02032016");
    clerk.click("Command3");
    clerk.expect_message("No existen entradas al almacen en fecha 02/03/2016", "Entradas ");
    clerk.click("OpG.Option2");
    clerk.fill("txtFecha2", "09032016");
    clerk.click("Command2");
    clerk.expect_message("No existen salidas del almacen de 02/03/2016 al  09/03/2016", "Salidas ");
    clerk.click("Command1");

    open(daily_sales_screen());
    clerk.fill("txtFecha1", "01022016");
    clerk.fill("txtFecha2", "29022016");
    clerk.click("Command2");
    clerk.expect_message("No existen salidas del almacen de 01/02/2016 al  29/02/2016", "Salidas ");
    clerk.fill("txtFecha1", "29022016");
    clerk.click("Command2");
    clerk.expect_message("No existen salidas del almacen en fecha 29/02/2016", "Salidas ");
}

TEST_F(ListingScreensTest, AnItemIsChosenByDoubleClickOnItsCodeAmongThoseKnownAtOpening) {
    open(destinations_screen());
    EXPECT_THAT(clerk.column(0).mid(0, 4), ElementsAre("1-1", "1-10", "007", "L-1"));
    // Column 1 is not the code column, so this double click chooses nothing, and the report asks
    // for a code and puts the focus on the grid.
    clerk.double_click_cell(0, 1);
    clerk.click("Command2");
    clerk.expect_message("Seleccione el Código con Doble Click, en la COLUMNA CODIGO", "Código vacio",
                         Icon::information);
    EXPECT_EQ(clerk.focus(), "Grid1");

    // Searching by name and pressing Enter twice does not choose the item either; that takes the
    // double click on its code.
    clerk.fill("Text1", "clavo\n\n");
    EXPECT_EQ(clerk.text("txtcod_prod"), "");
    clerk.double_click_cell(0, 0);
    // Unlike the daily listings, this screen takes a first date from long before the year.
    clerk.fill("txtFecha1", "01011990");
    EXPECT_THAT(run("IN_PERS_DET"),
                AllOf(HasText("1 JUAN MAMANI QUISPE 25.00 257.400"), HasText("TOTALES 45.00 487.000")));

    // The grid finds the new item, but the choice goes by the items known at opening. The double
    // click on 1-11 therefore leaves code and name empty, and the earlier choice of 1-1 is gone as
    // well.
    add<IN_ITEMS>({{"1-11", "NUEVO"}});
    clerk.fill("Text2", "1-11");
    EXPECT_EQ(clerk.text("Text1"), "");
    EXPECT_THAT(clerk.column(0), ElementsAre("1-1", "1-11"));
    clerk.double_click_cell(1, 0);
    EXPECT_EQ(clerk.text("txtcod_prod") + clerk.text("txtnom_prod"), "");
}

TEST_F(ListingScreensTest, TheChosenItemShowsTheLongestNameWhole) {
    // Added before opening, since an item added later could not be chosen.
    add<IN_ITEMS>({{"ZZ", QString(100, u'N')}});
    open(destinations_screen());
    clerk.fill("Text2", "ZZ");
    clerk.double_click_cell(0, 0);
    EXPECT_TRUE(clerk.shows_whole("txtnom_prod"));
    clerk.photograph("destinations_longest");
}

TEST_F(ListingScreensTest, EachOfTheSevenGroupedReportsFollowsItsOwnControls) {
    open(grouped_listings_screen());
    // The screen opens on entries by type, so no option needs a click for the first report.
    EXPECT_THAT(run("IN_ENT_TIPO"), HasText("Total tipo 2 2,200.00 286.000 1,914.000"));
    clerk.click("OPG_ENTRADA.Option2");
    EXPECT_THAT(run("IN_ENT_SCATE"), HasText("KG 145.00 1,900.00 117.000 1,783.000"));
    clerk.click("OPG_VARIOS.Option2");
    // Choosing exits turns off the options that belong to entries.
    EXPECT_FALSE(clerk.enabled("OPG_ENTRADA"));
    EXPECT_THAT(run("IN_SAL_TIPO"), HasText("Total tipo 2 454.653"));
    clerk.click("OPG_SALIDA.Option2");
    EXPECT_THAT(run("IN_SAL_SCATE"), HasText("Total categoría 2 348.000"));

    clerk.click("OPG_VARIOS.Option3");
    clerk.pick("CMB_CLIE", "CURTIEMBRE ÑUFLO");
    EXPECT_THAT(run("IN_CLIE_SCATE"),
                AllOf(HasText("CLIENTE :CURTIEMBRE ÑUFLO"), HasText("TOTALES 397.253")));
    clerk.click("OPG_VARIOS.Option4");
    // The tick asks for all suppliers, so none has to be picked from the list.
    clerk.click("CHK_PROVE");
    EXPECT_THAT(run("IN_PROV_SCATE"), HasText("Total proveedor 2 1,400.00 182.000 1,218.000"));
    clerk.click("OPG_VARIOS.Option5");
    clerk.pick("CMB_EMPE", "ÁLVAREZ PEÑA ROSA");
    EXPECT_THAT(run("IN_EMPE_SCATE"),
                AllOf(HasText("ENTREGA A :ÁLVAREZ PEÑA ROSA"), HasText("TOTALES 515.386")));

    // Going back to suppliers finds the earlier tick cleared, so the report now asks for one and
    // moves the focus to its list.
    clerk.click("OPG_VARIOS.Option4");
    clerk.click("Command2");
    clerk.expect_message("Seleccione Proveedor", "Reporte por Proveedor", Icon::information);
    EXPECT_EQ(clerk.focus(), "CMB_PROVE");
}

TEST_F(ListingScreensTest, ATickWinsOverTheChosenRowAndAnotherChoiceClearsBoth) {
    open(grouped_listings_screen());
    clerk.click("OPG_ENTRADA.Option2");
    clerk.click("OPG_VARIOS.Option3");
    clerk.pick("CMB_CLIE", "CURTIEMBRE ÑUFLO");
    // With one client picked and the tick set as well, the tick decides: the general title
    // appears, and so does another client.
    clerk.click("CHK_CLIE");
    EXPECT_THAT(run("IN_CLIE_SCATE"),
                AllOf(HasText("REPORTE POR CLIENTES"), HasText("CONSTRUCTORA ILLIMANI")));

    // Leaving the clients and coming back empties both the list and the tick, so the report has
    // nothing to go by.
    clerk.click("OPG_VARIOS.Option4");
    clerk.click("OPG_VARIOS.Option3");
    EXPECT_EQ(clerk.text("CMB_CLIE"), "");
    clerk.click("Command2");
    clerk.expect_message("Seleccione Cliente", "Reporte por Cliente", Icon::information);
    EXPECT_EQ(clerk.focus(), "CMB_CLIE");

    // The sub-category option chosen for entries at the start is still in force; only the party
    // choices were cleared.
    clerk.click("OPG_VARIOS.Option1");
    EXPECT_THAT(run("IN_ENT_SCATE"), HasText("KG 145.00 1,900.00 117.000 1,783.000"));
}

TEST_F(ListingScreensTest, AFullMovementTableThatCannotBeReplacedIsSaidAndKept) {
    // Something in the table's place that no one can write over.
    const QString table = folder + "/TODO_MOVIMIENTO_INVENTARIOS.DBF";
    // A folder takes the table's name, and the file inside keeps it from being removed as an empty
    // folder.
    QDir().mkpath(table);
    write_file(table + "/earlier", "earlier");
    open(grouped_listings_screen());
    answer_export(&Clerk::answer_yes);
    EXPECT_THAT(clerk.take_message(), HasText("No se usa " + table));
    // The screen stays open after the failure, and no XLS is written from a table that could not
    // be made.
    EXPECT_EQ(clerk.window(), "in_p_varios");
    EXPECT_TRUE(QFile::exists(table + "/earlier"));
    EXPECT_FALSE(QFile::exists(drive.filePath("PEL-VURW/xls/TODO_MOVIMIENTO_INVENTARIOS.XLS")));
}

TEST_F(ListingScreensTest, TheFullExportClosesTheScreenOnlyOnceItsFileIsWritten) {
    const QString xls_folder = drive.filePath("PEL-VURW/xls");
    const QString name = "TODO_MOVIMIENTO_INVENTARIOS";
    open(grouped_listings_screen());
    answer_export(&Clerk::answer_no);
    EXPECT_FALSE(dbf::table_exists(folder, name));

    // Without its folder the XLS cannot be written, but the table, made before it, stays. The
    // screen also stays open, so the export can be asked for again below.
    QDir().rmdir(xls_folder);
    answer_export(&Clerk::answer_yes);
    EXPECT_THAT(clerk.take_message(), AllOf(HasText("No se pudo grabar"), HasText(name + ".XLS")));
    EXPECT_TRUE(dbf::table_exists(folder, name));

    QDir().mkpath(xls_folder);
    clerk.fill("txtFecha1", "01011990"); // the export takes the whole year, whatever the boxes say
    clerk.fill("txtFecha2", "");
    answer_export(&Clerk::answer_yes);
    EXPECT_THAT(clerk.take_message(), HasText("FUE EXPORTADO EN FORMATO EXCEL"));
    EXPECT_TRUE(QFile::exists(xls_folder + "/" + name + ".XLS"));
    // Success is what closes the screen and returns to the main window.
    EXPECT_EQ(clerk.window(), "main");
}

} // namespace
