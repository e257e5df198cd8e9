/*
 * Checks that DIARIO.MEM, the JSON file in the company folder whose texts head the reports, cannot
 * change the year that the company was entered with. The fixture trades through 2016, then the
 * test puts differing files in place and prints the price list from the same menu option each
 * time. A file that agrees with the year is printed as it stands; one that does not is reported to
 * the clerk and written again.
 */
#include "tests/system/firm.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

class ReportHeader : public Firm {
protected:
    ReportHeader() {
        create_company();
        enter("01-EMPRE/2016");
        trade_for_a_year();
    }

    QString diario() const { return folder + "/DIARIO.MEM"; }

    /// The price list's report, and what the clerk was told before it, when `told`.
    std::pair<QString, QString> print_prices(bool told_first = true) {
        choose_option("in_pvta");
        clerk.click("Command2");
        if (told_first) clerk.photograph("in_pvta_diario");
        const QString told = told_first ? clerk.take_message() : QString();
        const QString report = clerk.take_report("IN_pvta");
        clerk.click("Command5");
        return {told, report};
    }
};

TEST_F(ReportHeader, ADiarioFromElsewhereNeverMovesTheYearAndIsWrittenAgainWhenItsDatesAreWrong) {
    const QString year_dates = "01/01/2016  AL  31/12/2016";
    write_file(diario(), R"({"diario1": "OTRA EMPRESA", "diario2": "Sucre-Bolivia", "diario3": ")" +
                             year_dates.toUtf8() +
                             R"(", "gestione": "2016", "ciudade": "Sucre", "fecha_inie": "2016-01-01",
                             "fecha_fine": "2016-12-31"})");
    EXPECT_THAT(print_prices(false).second, HasText("OTRA EMPRESA"))
        << "a sound file is the layouts' to print";

    // The order matters: the end of the test takes the file of another period as shapes[4]. Empty
    // bytes mean no file at all, since the loop removes the old one and then writes nothing.
    const std::pair<const char*, QByteArray> shapes[] = {
        {"missing", {}},
        {"unreadable", "{ diario1: "},
        {"without dates", R"({"diario1": "X", "diario2": "", "diario3": "", "gestione": "", "ciudade": ""})"},
        {"starting after its end",
         R"({"diario1": "X", "diario2": "", "diario3": "", "gestione": "", "ciudade": "",
             "fecha_inie": "2016-12-31", "fecha_fine": "2016-01-01"})"},
        {"of another period",
         R"({"diario1": "X", "diario2": "", "diario3": "01/01/2000  AL  31/12/2030", "gestione": "2000",
             "ciudade": "", "fecha_inie": "2000-01-01", "fecha_fine": "2030-12-31"})"},
    };
    for (const auto& [shape, bytes] : shapes) {
        SCOPED_TRACE(shape);
        QFile::remove(diario());
        if (!bytes.isEmpty()) write_file(diario(), bytes);
        const auto [told, report] = print_prices();
        EXPECT_THAT(told, testing::AllOf(HasText("DIARIO.MEM"), HasText("se escribió de nuevo")));
        EXPECT_THAT(report,
                    testing::AllOf(HasText("01/01/2016 AL 31/12/2016"), testing::Not(HasText("2030"))));
        const QJsonObject rewritten = QJsonDocument::fromJson(read_file(diario())).object();
        EXPECT_EQ(rewritten["fecha_fine"].toString(), "2016-12-31");
    }

    write_file(diario(), shapes[4].second);
    print_prices();
    // 5 May 2025 lies inside the file's 2000 to 2030 but outside 2016, so an entry accepted here
    // would mean that the file had moved the period.
    now = {{2025, 5, 5}, {10, 0}};
    EXPECT_EQ(try_entry({{"CEM", "1", "10"}}),
              "La fecha no corresponde al periodo   01/01/2016  -  31/12/2016");
}

} // namespace
