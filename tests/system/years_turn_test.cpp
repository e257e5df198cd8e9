// The figures are worked by hand. A purchase is worth its invoice less 13 % of IVA.

#include "tests/system/firm.h"

namespace {

using testing::AllOf;
using testing::Not;

// Each helper begins by choosing its own menu option, so a test can chain them as a clerk would
// move from screen to screen.
class YearsTurn : public Firm {
protected:
    // A day is a row counted from zero and a month is a column: 10 February goes to row 9, column
    // 2. The year is not typed, so the dates must belong to the year that was entered.
    void type_ufvs(const std::map<Date, QString>& ufvs) {
        choose_option("cn_ufv");
        for (const auto& [day, ufv] : ufvs) {
            clerk.click_cell(day.day() - 1, day.month());
            clerk.type(ufv);
        }
        clerk.click("Cmd_Grabar");
    }

    // Stops after the confirmation because the outcome varies: the caller takes either a refusal
    // message or the report.
    void begin_revaluation() {
        choose_option("in_actpu");
        clerk.click("Command2");
        say_yes();
    }

    // The last argument is how many confirmations come up before the closing message.
    void open_the_year(bool at_current_values, int questions) {
        choose_option("in_inic");
        clerk.fill("TxtTC", "6.96");
        if (at_current_values) clerk.click("Chk_val_corr");
        clerk.pick("cmbnom_tmov", "INVENTARIO INICIAL");
        clerk.click("Command1");
        while (questions-- > 0) say_yes();
        clerk.expect_message("Fué Generado EL INVENTARIO ", "Inventario Inicial", Icon::exclamation);
    }

    /// Code, quantity, average cost and value, as the item screen lists them.
    QStringList stock() {
        choose_option("in_item3");
        QStringList items;
        // The second and third columns are skipped.
        for (const QStringList& row : clerk.rows()) items << row[0] + ' ' + row.mid(3).join(' ');
        close_screen();
        return items;
    }
};

TEST_F(YearsTurn, TheClosingStockOpensTheNextYearAtBookOrAtCurrentValues) {
    const QStringList book_values{"CEM 100.00 46.400000 4,640.000", "CLAVO 0.00 0.000000 0.000",
                                  "FE 25.00 65.250000 1,631.250"};
    create_company();
    enter("01-EMPRE/2016");
    trade_for_a_year();
    // Kept to compare at the end, after the revaluation and the next year's work.
    const QString last_years_kardex = kardex_of("CEM");

    // 20 September is left out on purpose, so the first revaluation must stop and name that date.
    type_ufvs({{{2016, 2, 10}, "2.1"}, {{2016, 6, 15}, "2.125"}, {{2016, 12, 31}, "2.2"}});
    begin_revaluation();
    EXPECT_THAT(clerk.take_message(), HasText("No Existe el Indice UFV en fecha ---> 20/09/2016"));
    close_screen();
    type_ufvs({{{2016, 9, 20}, "2.15"}});
    begin_revaluation();
    // CEM: 2.2 / 2.125 = 1.035294, times 52.20 gives 54.042347, or 5,404.235 for 100 units, which
    // is 764.235 above the book value of 4,640. FE uses 2.2 / 2.1 in the same way. CLAVO has no
    // stock and is not listed.
    EXPECT_THAT(clerk.take_report("in_actpu").simplified(),
                AllOf(HasText("52.200000 1.035294 54.042347 5,404.235 764.235"),
                      HasText("65.250000 1.047619 68.357140 1,708.929 77.679"),
                      HasText("6,271.250 7,113.164 841.914"), Not(HasText("CLAVO"))));
    leave_without_backup();

    add_next_year();
    now.setDate({2017, 1, 9});
    enter("01-EMPRE/2017");
    open_the_year(false, 1);
    EXPECT_EQ(stock(), book_values);
    EXPECT_THAT(kardex_of("CEM"), AllOf(HasText("01/01/2017"), HasText("4,640.000"), Not(HasText("COMPRA"))));

    open_the_year(true, 2); // it also asks whether to do it again
    // The second opening replaces the first: CEM stays at 100, not 200. The average is now the
    // rounded value divided by the quantity, hence 54.042350 and not 54.042347.
    EXPECT_EQ(stock(), (QStringList{"CEM 100.00 54.042350 5,404.235", "CLAVO 0.00 0.000000 0.000",
                                    "FE 25.00 68.357160 1,708.929"}));

    EXPECT_EQ(save_exit({{"CEM", "10"}}), "1");
    EXPECT_EQ(save_entry({{"CEM", "10", "700"}}), "2");
    const QStringList traded = stock();
    // The exit takes out 540.424 and the entry adds 700 less 13 %, 609.000: 5,404.235 - 540.424 +
    // 609.000 = 5,472.811. With FE's 1,708.929 the report totals 7,181.740.
    EXPECT_EQ(traded.first(), "CEM 100.00 54.728110 5,472.811");
    EXPECT_THAT(report("in_rkard", "in_Rkard"), HasText("7,181.740"));

    choose_option("in_actpu");
    clerk.click("Command3");
    say_yes();
    EXPECT_EQ(stock(), traded) << "the recomputation finds nothing to repair";
    leave_without_backup();

    now.setDate({2016, 9, 20});
    enter("01-EMPRE/2016");
    EXPECT_EQ(kardex_of("CEM"), last_years_kardex);
}

} // namespace
