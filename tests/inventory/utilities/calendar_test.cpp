/*
 * Drives the two calendar screens, exchange rates (CN_TC) and UFV values (CN_UFV), through a
 * simulated clerk, then compares what they show, print and import with the stored records. A test
 * seeds a table, opens a screen, types into grid cells or starts an import, and reads the tables
 * back through rate_of, latest_rate, ufv_of or stored. Grid row r is day r + 1, and column c is
 * the c-th month of the business year. The tables are shared between test and screen, so the
 * import helpers call let_go before they start the copy.
 */
#include "common/data/rates.h"
#include "inventory/shell/rules/login.h"
#include "inventory/utilities/rules/calendar.h"
#include "inventory/utilities/screens/calendar_screens.h"
#include "tests/driver/inventory_test.h"

#include <QLineEdit>

namespace {

// One shape of business year; the year need not begin in January, so the expected grid positions
// travel with it.
struct YearType {
    Period year;
    QString first_month;
    // Counted from 1, since the first month sits in column 1: for a year that opens in April,
    // January is the tenth month and so column 10.
    int january_column;
    // Length of the period, not of a calendar year: April 2015 to March 2016 holds 29 February
    // 2016 and so has 366 days.
    size_t days;
};

class RateCalendar : public InventoryTest, public testing::WithParamInterface<YearType> {
protected:
    RateCalendar() : InventoryTest(GetParam().year) {}
};

INSTANTIATE_TEST_SUITE_P(Years, RateCalendar,
                         testing::Values(YearType{{{2016, 1, 1}, {2016, 12, 31}}, "Enero", 1, 366},
                                         YearType{{{2015, 4, 1}, {2016, 3, 31}}, "Abril", 10, 366},
                                         YearType{{{2016, 7, 1}, {2017, 6, 30}}, "Julio", 7, 365},
                                         YearType{{{2016, 10, 1}, {2017, 9, 30}}, "Octubre", 4, 365}));

TEST_P(RateCalendar, StoresEveryDayOfTheYearAndKeepsWhatOthersStored) {
    const auto& [year, first_month, january, days] = GetParam();
    // January lies in the year in which the period ends, in each of the four cases, so dates built
    // from it fall inside the period.
    const int last_year = year.last.year();
    open(rate_calendar_screen());
    EXPECT_EQ(clerk.find<QTableView>("Grid1")->model()->headerData(1, Qt::Horizontal).toString(),
              first_month);
    // One record inside the year that the clerk does not touch, and one on the day after it, which
    // the save must neither show nor remove.
    add<CN_TC>({{{last_year, 1, 2}, 6.5_d}, {year.last.addDays(1), 9}});
    clerk.click_cell(14, january);
    clerk.type("6.96321");
    // Row 28 of February is the 29th: it takes the 7 only in the 366-day years. Row 29, the 30th,
    // takes nothing in any of them.
    clerk.click_cell(28, january + 1);
    clerk.type("7");
    clerk.click_cell(29, january + 1);
    clerk.type("8");
    clerk.click("Cmd_Grabar");

    EXPECT_EQ(clerk.window(), "main");
    // Saving rates leaves a record for each day of the year, typed or not; the extra one is the
    // day after the year.
    EXPECT_EQ(stored<CN_TC>().size(), days + 1);
    EXPECT_EQ(rate_of(tables, {last_year, 1, 15}), 6.96321_d);
    EXPECT_EQ(rate_of(tables, {last_year, 1, 2}), 6.5_d);
    // The search goes back over days without a rate: from 5 March it reaches 29 February (7) in a
    // leap year, otherwise 15 January (6.96321).
    EXPECT_EQ(latest_rate(tables, {last_year, 3, 5}), days == 366 ? 7 : 6.96321_d);

    open(rate_calendar_screen());
    const auto rows = clerk.rows();
    EXPECT_EQ(rows[14][january], "6.96321");
    EXPECT_EQ(rows[1][january], "6.50000");
    EXPECT_EQ(rows[0][1], "") << "the day after the year has a record, which is not shown";
    EXPECT_EQ(rows[28][january + 1], days == 366 ? "7.00000" : "");
    EXPECT_EQ(rows[29][january + 1], "");
}

class UfvCalendar : public InventoryTest {
protected:
    // Only the first record carries a previous-year value, so a test can see whether a save
    // spreads it to the others.
    UfvCalendar() { add<CN_UFV>({{{2016, 1, 1}, 2.09934_d, 2.09888_d}, {{2016, 1, 2}, 2.0998_d}}); }

    void import_from(const QString& source) {
        let_go();
        clerk.find<QLineEdit>("txtrutae_")->setText(source);
        clerk.click("cmd_Importar");
        clerk.answer_yes(
            "SI ESTA TRABAJANDO EN RED, DEBEN ABANDONAR LOS DEMAS USUARIOS,\n"
            "ADEMAS SE BORRARAN LOS DATOS EXISTENTES Y SERAN REMPLAZADOS.  \n\nDESEA CONTINUAR ?",
            "IMPORTACION DE DATOS (UFV) ");
    }
};

TEST_F(UfvCalendar, PrintsWithoutSavingAndNeverStoresAZero) {
    open(ufv_calendar_screen());
    EXPECT_EQ(clerk.text("TxtFeult_gestant"), "31/12/2015");
    // Cell (2, 1) is 3 January, a day with no record; the report shows its 2.5 while the table
    // still holds two records.
    clerk.click_cell(2, 1);
    clerk.type("2.5");
    clerk.click("Cmd_Reporte");
    const QString page = clerk.take_report("CN_UFV");
    EXPECT_THAT(page, HasText("2.500000"));
    EXPECT_EQ(page.count('\f'), 1);
    EXPECT_EQ(stored<CN_UFV>().size(), 2);

    open(rate_calendar_screen());
    clerk.click("Cmd_Reporte");
    EXPECT_THAT(clerk.take_preview("CN_TC"), HasText("POR UNIDAD DE DOLAR"));

    open(ufv_calendar_screen());
    clerk.click_cell(0, 1);
    // Enter moves on to the right, so the 0 goes to 1 January and 2.1 to 1 February. A zero leaves
    // the stored UFV standing, whereas in the rate calendar it takes the rate away.
    clerk.type("0\n2.1");
    clerk.click("Cmd_Grabar");
    EXPECT_EQ(ufv_of(tables, {2016, 1, 1}), 2.09934_d);
    EXPECT_EQ(ufv_of(tables, {2016, 2, 1}), 2.1_d);
    // The save copies the previous-year value to the records that lacked it, the new 1 February
    // among them.
    for (const CN_UFV& day : stored<CN_UFV>()) EXPECT_EQ(day.ufv_gesant, 2.09888_d);
}

TEST_F(UfvCalendar, ImportsThisYearsValuesOrChangesNothing) {
    const ScratchFolder source;
    // Writes three rows: one usable on 1 May 2016, one with value 0, and one dated 2015. A correct
    // import therefore keeps one and reports two. The name of the value column is a parameter so
    // that a file without the expected column can be made.
    const auto write_source = [&](const QString& value_field, const QString& file = "af_ufv.dbf",
                                  const QString& value = "2.2") {
        python(R"(
import dbf, sys, datetime
table = dbf.Table(sys.argv[1], sys.argv[2] + ' N(12,5); fecha D')
table.open(dbf.READ_WRITE)
for value, day in [(float(sys.argv[3]), (2016, 5, 1)), (0, (2016, 5, 2)), (2.0, (2015, 5, 1))]:
    table.append((value, datetime.date(*day)))
table.close())",
               {source.filePath(file), value_field, value});
    };
    open(ufv_calendar_screen());
    import_from("");
    clerk.expect_message("INGRESE LA RUTA (UFV) ", "NO EXISTE DATO");
    import_from(source.path());
    clerk.expect_message("NO EXISTEN DATOS EN LA RUTA ( " + source.path() + " )", "NO EXISTE DATO");
    // The file is there but has no ufv column: the import names the file and must leave both
    // seeded records alone.
    write_source("indice");
    import_from(source.path());
    EXPECT_THAT(clerk.take_message().toUpper(), HasText("AF_UFV"));
    EXPECT_EQ(stored<CN_UFV>().size(), 2);

    write_source("ufv");
    import_from(source.path());
    clerk.expect_message(
        "Registros del archivo que no se copiaron: 2 (1 con fecha fuera de la gestión 01/01/2016 - 31/12/2016, 1 con valor 0 o negativo).",
        "COPIA DE DATOS");
    clerk.expect_message("COPIA CONCLUIDA ", "COPIA DE DATOS");
    // The import replaces instead of merging: the two January records are gone and only 1 May is
    // left.
    EXPECT_EQ(stored<CN_UFV>().size(), 1);
    EXPECT_EQ(ufv_of(tables, {2016, 5, 1}), 2.2_d);

    // The earlier file with 2.2 is still in the folder, so reading 2.3 afterwards proves which of
    // the two was chosen.
    write_source("ufv", "CN_UFV.DBF", "2.3"); // preferred to AF_UFV
    open(ufv_calendar_screen());
    import_from(source.path());
    clerk.expect_message(
        "Registros del archivo que no se copiaron: 2 (1 con fecha fuera de la gestión 01/01/2016 - 31/12/2016, 1 con valor 0 o negativo).",
        "COPIA DE DATOS");
    clerk.expect_message("COPIA CONCLUIDA ", "COPIA DE DATOS");
    EXPECT_EQ(ufv_of(tables, {2016, 5, 1}), 2.3_d);
}

class RateImport : public InventoryTest {
protected:
    RateImport() {
        // A rate that no source file contains: it shows whether an import replaced the table or
        // left it alone.
        add<CN_TC>({{{2016, 3, 1}, 6.9_d}});
        QDir().mkpath(source);
    }

    /// `held`: while another user has the calendar open.
    void import_from(const QString& folder, bool sure = true, bool held = false) {
        // Also ends the hold that an earlier call with `held` took, so this must come before the
        // open below.
        let_go();
        if (held) tables.open<CN_TC>();
        clerk.find<QLineEdit>("txtrutae_")->setText(folder);
        clerk.click("cmd_add");
        const QString question = "SI ESTA TRABAJANDO EN RED, DEBEN ABANDONAR LOS DEMAS USUARIOS,\n"
                                 "ADEMAS SE BORRARAN LOS DATOS EXISTENTES Y SERAN REMPLAZADOS.  \n\n"
                                 "DESEA CONTINUAR ?";
        const QString title = "IMPORTACION DE DATOS (Tipo de Cambio) ";
        sure ? clerk.answer_yes(question, title) : clerk.answer_no(question, title);
    }

    // Initialised before the constructor body runs, which creates this folder without any table in
    // it.
    const QString source = drive.filePath("TOL VURW/01-EMPRE/2016X");
};

TEST_F(RateImport, ReplacesTheCalendarByThePreviousEditionsRatesOfTheYear) {
    open(rate_calendar_screen());
    clerk.click_cell(0, 1);
    clerk.type("7"); // dropped by the import
    // Declining keeps the clerk in the calendar, and the checks on the folder come only after a
    // yes, as the next two calls show.
    import_from(source, false);
    EXPECT_EQ(clerk.window(), "cn_tc");
    import_from("");
    clerk.expect_message("INGRESE LA RUTA DEL SISTEMA ANTERIOR ", "NO EXISTE DATO");
    import_from(source);
    clerk.expect_message(R"(NO EXISTEN DATOS DE LA  VERSION  "TOL-VURW"  (Versión WINDOWS) EN LA RUTA ( )" +
                             source + " )",
                         "NO EXISTE DATO");

    python(R"(
import dbf, sys, datetime
table = dbf.Table(sys.argv[1], 'nota C(10); fecha D; tc N(10,4)', codepage='cp850')
table.open(dbf.READ_WRITE)
for value, day in [(6.96, (2016, 5, 2)), (0, (2016, 5, 3)), (-1, (2016, 5, 4)), (6.94, (2015, 12, 31))]:
    table.append(('', datetime.date(*day), value))
table.close())",
           {source + "/cn_tc.dbf"});
    // With the table held elsewhere the import cannot replace it: the message names the table and
    // the old 6.9 survives.
    import_from(source, true, true);
    EXPECT_THAT(clerk.take_message(), HasText("CN_TC"));
    EXPECT_EQ(clerk.window(), "cn_tc");
    EXPECT_EQ(rate_of(tables, {2016, 3, 1}), 6.9_d);

    import_from(source);
    clerk.expect_message(
        "Registros del archivo que no se copiaron: 3 (1 con fecha fuera de la gestión 01/01/2016 - 31/12/2016, 2 con valor 0 o negativo).",
        "COPIA DE DATOS");
    clerk.expect_message("COPIA CONCLUIDA ", "COPIA DE DATOS");
    EXPECT_EQ(clerk.window(), "main");
    // Of four rows only 2 May is copied. The size also proves that the seeded 1 March and the
    // typed 1 January are gone.
    ASSERT_EQ(stored<CN_TC>().size(), 1);
    EXPECT_EQ(rate_of(tables, {2016, 5, 2}), 6.96_d);
}

class Calendars : public InventoryTest {};

TEST_F(Calendars, AZeroTakesARateAwayAndTheLoginsRateShowsInItsCell) {
    add<CN_TC>({{{2016, 3, 3}, 6.9_d}, {{2015, 12, 30}, 6.8_d}});
    open(rate_calendar_screen());
    clerk.click("Cmd_salir");
    // The login stored the day the previous rate; a later one types another over it.
    store_day(tables, {.date = {2016, 3, 15}, .rate = 6.97_d}, {.rate = 6.9_d, .day_rate = 6.9_d});
    open(rate_calendar_screen());
    // Row 14 of column 3 is 15 March, row 2 is 3 March.
    EXPECT_EQ(clerk.rows()[14][3], "6.97000");
    EXPECT_EQ(clerk.rows()[2][3], "6.90000");
    clerk.click_cell(2, 3);
    clerk.type("0");
    clerk.click_cell(0, 1);
    clerk.type("7.5");
    clerk.click("Cmd_Reporte");
    EXPECT_THAT(clerk.take_preview("CN_TC"), HasText("7.50000"));
    EXPECT_EQ(rate_of(tables, {2016, 3, 3}), 6.9_d) << "the report stores nothing";

    open(rate_calendar_screen());
    clerk.click_cell(2, 3);
    clerk.type("0");
    clerk.click("Cmd_Grabar");
    // Unlike a UFV, a rate typed as 0 overwrites the stored one. The 15 March cell was not touched
    // and keeps 6.97.
    EXPECT_EQ(rate_of(tables, {2016, 3, 3}), 0);
    EXPECT_EQ(rate_of(tables, {2016, 3, 15}), 6.97_d);
    // 3 March now counts as having no rate and 15 March lies after the date asked for, so the
    // search runs back to 30 December 2015.
    EXPECT_EQ(latest_rate(tables, {2016, 3, 14}), 6.8_d) << "back to the previous year's last rate";
    EXPECT_EQ(rate_of(tables, {2015, 12, 30}), 6.8_d);
    open(rate_calendar_screen());
    EXPECT_EQ(clerk.rows()[2][3], "");
}

TEST_F(Calendars, ADayThatTheYearDoesNotHaveSaysThatItTakesNoTyping) {
    for (const auto screen : {rate_calendar_screen, ufv_calendar_screen}) {
        open(screen());
        clerk.click_cell(30, 2); // 31 February
        clerk.type("7");
        EXPECT_EQ(clerk.notice(), "Esta casilla no recibe datos.");
        EXPECT_EQ(clerk.rows()[30][2], "");
        clerk.click_cell(27, 2);
        // Enter finishes the entry, so the cell shows the number with its decimals: five for
        // rates, six for UFV.
        clerk.type("7\n");
        EXPECT_EQ(clerk.rows()[27][2], screen == rate_calendar_screen ? "7.00000" : "7.000000");
        clerk.click("Cmd_salir");
    }
}

TEST_F(Calendars, EverySaveGivesEveryUfvRecordThePreviousYearsValue) {
    store_day(tables, {.date = {2016, 3, 15}, .ufv = 2.1_d});
    open(ufv_calendar_screen());
    EXPECT_EQ(clerk.text("TxtUFV_gesant"), "0.000000");
    clerk.fill("TxtUFV_gesant", "2.05");
    clerk.click("Cmd_Grabar");
    EXPECT_EQ(previous_year_ufv(tables), 2.05_d);

    // Two more records that disagree with the 2.05: one outside the year with 1.5, one with no
    // previous-year value.
    add<CN_UFV>({{{2015, 12, 31}, 2.04_d, 1.5_d}, {{2016, 3, 16}, 2.11_d}});
    open(ufv_calendar_screen());
    clerk.click_cell(29, 2); // 30 February
    clerk.type("2.2");
    clerk.click_cell(28, 2); // 29 February of a leap year
    clerk.type("2.3");
    clerk.click("Cmd_Grabar");
    // The UFV save adds records only for days with a value: three existing ones plus 29 February.
    // 30 February is dropped.
    EXPECT_EQ(stored<CN_UFV>().size(), 4);
    EXPECT_EQ(ufv_of(tables, {2016, 2, 29}), 2.3_d);
    EXPECT_EQ(ufv_of(tables, {2015, 12, 31}), 2.04_d);
    // The previous-year value goes to the 2015 record as well, although that record's own ufv is
    // kept.
    for (const CN_UFV& day : stored<CN_UFV>()) EXPECT_EQ(day.ufv_gesant, 2.05_d);

    open(ufv_calendar_screen());
    // Here a zero is stored, unlike a zero in a day's cell.
    clerk.fill("TxtUFV_gesant", "0");
    clerk.click("Cmd_Grabar");
    for (const CN_UFV& day : stored<CN_UFV>()) EXPECT_EQ(day.ufv_gesant, 0);
}

TEST_F(RateImport, AnotherYearsRatesLeaveTheCalendarEmpty) {
    python(R"(
import dbf, sys, datetime
table = dbf.Table(sys.argv[1], 'fecha D; tc N(10,5)')
table.open(dbf.READ_WRITE)
table.append((datetime.date(2015, 5, 2), 6.96))
table.close())",
           {source + "/CN_TC.DBF"});
    open(rate_calendar_screen());
    import_from(source);
    clerk.expect_message(
        "Registros del archivo que no se copiaron: 1 (1 con fecha fuera de la gestión 01/01/2016 - 31/12/2016).",
        "COPIA DE DATOS");
    clerk.expect_message("COPIA CONCLUIDA ", "COPIA DE DATOS");
    // An import in which no row qualifies still replaces the table, so the seeded 1 March rate
    // goes too.
    EXPECT_THAT(stored<CN_TC>(), testing::IsEmpty());
}

} // namespace
