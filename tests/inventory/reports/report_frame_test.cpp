/*
 * Drives the report screens through a scripted clerk over the small year's tables and checks what
 * surrounds a report rather than its figures. The fixture lays the year down in the test folder;
 * each test then opens a screen, fills boxes and clicks buttons by control name, and takes the
 * report or message that comes out. Covered are the limits of the period, reports run during
 * another user's write, a missing table, and the state of the folder after a screen closes. Every
 * report or message a step raises is taken before the next step.
 */
#include "inventory/reports/screens/balance_screens.h"
#include "inventory/reports/screens/kardex_screen.h"
#include "inventory/reports/screens/listing_screens.h"
#include "inventory/reports/screens/stock_query_screen.h"
#include "tests/driver/inventory_test.h"
#include "tests/inventory/reports/small_year.h"

#include <QDirIterator>

namespace {

using testing::Not;

const QString outside_year = "La fecha no corresponde al periodo   01/01/2016  -  31/12/2016";

struct ReportFrameTest : InventoryTest {
    ReportFrameTest() {
        let_go();
        small_year::lay_down(folder);
    }

    /// Every file under the year's folder, with its size, so that a table refilled in place shows too.
    QStringList files() {
        QStringList found;
        for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             each.hasNext();) {
            each.next();
            found << QDir(folder).relativeFilePath(each.filePath()) + " " +
                         QString::number(each.fileInfo().size());
        }
        // QDirIterator promises no order, so the list is sorted; otherwise two listings of an
        // unchanged folder could compare as different.
        found.sort();
        return found;
    }
};

TEST_F(ReportFrameTest, ThePeriodMustLieInTheYearAndNotEndBeforeItStarts) {
    open(kardex_summary_screen());
    clerk.click("CMD_OK");
    // The heading carries the day before the period starts, so 31/12/2015 shows that the screen
    // proposes a period from 01/01/2016 without any date being typed.
    EXPECT_THAT(clerk.take_report("in_Rkard"), HasText("SALDO AL 31/12/2015"));

    struct Case {
        const char* from;
        const char* to;
        QString text;
        QString title;
        Icon icon;
    };
    for (const Case& refused : {
             // The first four break the year's limits: a day early, a day late, or an empty box,
             // which counts as outside. The last lies inside the year but runs from 02/03 to
             // 01/03, so it gets its own text and title and no icon.
             Case{"31122015", "31122016", outside_year, "Fecha ", Icon::stop},
             Case{"", "31122016", outside_year, "Fecha ", Icon::stop},
             Case{"01012016", "01012017", outside_year, "Fecha ", Icon::stop},
             Case{"01012016", "", outside_year, "Fecha ", Icon::stop},
             Case{"02032016", "01032016", "Error!!! en fechas ", "Fecha de reporte", Icon::none},
         }) {
        SCOPED_TRACE(QString("%1 to %2").arg(refused.from, refused.to).toStdString());
        clerk.fill("txtFecha1", refused.from);
        clerk.fill("txtFecha2", refused.to);
        clerk.click("CMD_XLS");
        clerk.expect_message(refused.text, refused.title, refused.icon);
        // Removing the non-digits takes off the date separators, so the text compares with what
        // was typed and an empty box gives "". A refusal must leave the typed date in place.
        EXPECT_EQ(clerk.text("txtFecha1").remove(QRegularExpression("\\D")), refused.from);
    }

    // A day that does not exist keeps the box, and each button that would leave it says why.
    const QString no_such_day = "La fecha 32/13/2026 no existe: el mes va de 01 a 12.";
    clerk.fill("txtFecha1", "32132026");
    clerk.expect_message(no_such_day, "Dato no válido", Icon::exclamation);
    for (const char* button : {"CMD_OK", "CMD_XLS"}) {
        clerk.click(button);
        clerk.expect_message(no_such_day, "Dato no válido", Icon::exclamation);
        EXPECT_EQ(clerk.focus(), "txtFecha1");
        EXPECT_EQ(clerk.text("txtFecha1"), "32/13/2026");
    }

    // A period of one day, the last of the year, is accepted: start and end may be equal. The
    // balance is then that of the day before, 30/12/2016.
    clerk.fill("txtFecha1", "31122016");
    clerk.fill("txtFecha2", "31122016");
    clerk.click("CMD_OK");
    EXPECT_THAT(clerk.take_report("in_Rkard"), HasText("SALDO AL 30/12/2016"));
}

TEST_F(ReportFrameTest, AReportDoesNotWaitForAnotherUserWhoIsWriting) {
    open(kardex_summary_screen());
    // The write stays open while the lambda runs, so both reports are made beside an uncommitted
    // line. P-2 has no movement in the small year, so its code in either report could come only
    // from this line.
    tables.write<IN_TRANS, IN_ITEMS, IN_GLOSA>([&](Write& write) {
        write.append(IN_TRANS{.cod_prod = "P-2", .cantidad = 1, .e_s = e_s_entry, .fecha = Date(2016, 3, 1)});
        clerk.click("CMD_OK");
        EXPECT_THAT(clerk.take_report("in_Rkard"), Not(HasText("P-2")));
        clerk.click("CMD_NOK");
        open(daily_listing_screen());
        clerk.click("Command2");
        EXPECT_THAT(clerk.take_report("in_ent_p"), Not(HasText("P-2")));
    });
    clerk.click("Command2");
    EXPECT_THAT(clerk.take_report("in_ent_p"), Not(HasText("P-2")));
}

TEST_F(ReportFrameTest, AScreenDoesNotOpenWithoutTheTablesThatItOpensOnLoading) {
    start();
    log_in();
    for (const QString table : {"IN_E_S_P.DBF", "IN_PERSO.DBF"}) {
        SCOPED_TRACE(table.toStdString());
        // The table is moved aside, not deleted, and put back at the end of the round. Each round
        // therefore lacks one table only, and the last open finds both.
        QFile::rename(QDir(folder).filePath(table), QDir(folder).filePath("aside"));
        clerk.act([this] { main_window()->open(kardex_summary_screen()); });
        // Dropping the four characters of ".DBF" leaves the table name that the message must
        // contain, such as IN_PERSO.
        EXPECT_THAT(clerk.take_message(), HasText(table.chopped(4)));
        EXPECT_EQ(clerk.window(), "main");
        QFile::rename(QDir(folder).filePath("aside"), QDir(folder).filePath(table));
    }
    open(kardex_summary_screen());
    EXPECT_EQ(clerk.window(), "in_rkard");
}

TEST_F(ReportFrameTest, NoScreenLeavesAnythingBehindInTheYearsFolder) {
    start();
    log_in();
    const QStringList before = files();
    // Each screen is paired with the button that closes it, because the name of that button
    // differs between screens.
    const std::vector<std::pair<ScreenMaker, QString>> screens{
        {kardex_screen(), "CMD_NOK"},         {controlled_kardex_screen(), "CMD_NOK"},
        {stock_query_screen(), "CMD_NOK"},    {kardex_summary_screen(), "CMD_NOK"},
        {period_balance_screen(), "CMD_NOK"}, {document_summary_screen(), "CMD_NOK"},
        {destinations_screen(), "Command1"},  {grouped_listings_screen(), "Command1"},
        {daily_listing_screen(), "Command1"}, {daily_sales_screen(), "Command1"},
    };
    for (const auto& [screen, close] : screens) {
        open(screen);
        const QString name = clerk.window();
        SCOPED_TRACE(name.toStdString());
        // Screens with these names also run a report before they close, so what a report writes is
        // covered too. The others are just opened and closed.
        if (name == "in_rkard" || name == "in_eys") {
            clerk.click("CMD_OK");
            clerk.take_report(name == "in_rkard" ? "in_Rkard" : "in_ORD_I");
        } else if (name == "in_e_s_p" || name == "in_rventas") {
            clerk.click("Command2");
            clerk.take_report(name == "in_e_s_p" ? "in_ent_p" : "in_rventas");
        }
        clerk.click(close);
        EXPECT_EQ(clerk.window(), "main");
        // Compared after each close, not once at the end, so that the trace names the screen that
        // changed the folder.
        EXPECT_EQ(files(), before);
    }
}

} // namespace
