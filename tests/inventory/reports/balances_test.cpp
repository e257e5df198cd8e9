/*
 * Turns the rows of kardex_summary and period_balance into text and compares them, by code and
 * order, with figures worked out for the small year's movements. Most of the checks go through
 * four helpers: one for the eight amounts of a row, one for its groups, one for a whole column and
 * one that picks a row by code. A test that needs other movements writes them into the tables
 * first and then asks for the report again. The last two tests hold the reports against the kardex
 * of single items and tell a refusal from an empty result.
 */
#include "inventory/reports/rules/balances.h"
#include "inventory/reports/rules/kardex.h"
#include "tests/inventory/reports/small_year.h"

namespace {

using namespace small_year;
using testing::ElementsAre;

// Opening, entered, issued and closing, with quantity before value in each pair. The texts keep
// their decimals, so "0.00 0.001" shows a value left beside no quantity.
QString figures(const Figures& row) {
    QStringList texts;
    for (const Number figure : std::initializer_list<Number>{row.can_a, row.imp_a, row.can_e, row.imp_e,
                                                             row.can_s, row.imp_s, row.can_sal, row.imp_sal})
        texts << figure.text();
    return texts.join(' ');
}

// Keeps the order of the rows, so a comparison checks the sorting too. The std::function also
// accepts a pointer to a data member, which is why &BalanceRow::cod_prod can be passed just like a
// function.
QStringList each(const Outcome<Balances>& made, const std::function<QString(const BalanceRow&)>& text) {
    QStringList texts;
    for (const BalanceRow& row : made->rows) texts << text(row);
    return texts;
}

// Reads "number name/number name/code". An unknown group gives number 0 and an empty name, as in
// "0 /0 /X-9", and a group's row ends in the last slash because it has no code.
QString names(const BalanceRow& row) {
    return QString("%1 %2/%3 %4/").arg(row.no_cate).arg(row.nom_cate).arg(row.no_scate).arg(row.nom_scate) +
           row.cod_prod;
}

// The reference points into the outcome, so a temporary outcome may be used only within the same
// expression. The code has to be present: otherwise the search ends one past the last row.
const BalanceRow& row_of(const Outcome<Balances>& made, const QString& code) {
    return made->rows.at(std::ranges::find(made->rows, code, &BalanceRow::cod_prod) - made->rows.begin());
}

using BalancesTest = SmallYearTest;

// 1-10 has no movement in March and is listed for its opening 50.00, while P-1 is missing because
// it first moves after March. 007 opens with 6.667 and issues 6.666, yet closes at 0.000: with no
// quantity left, the thousandth is dropped.
TEST_F(BalancesTest, TheSummaryHasEveryCodeThatMovedUpToTheEndOfThePeriod) {
    const auto made = kardex_summary(tables, march);
    EXPECT_THAT(each(made, &BalanceRow::cod_prod), ElementsAre("007", "1-1", "1-10", acid, "L-1", "X-9"));
    EXPECT_THAT(each(made, figures), ElementsAre("2.00 6.667 0.00 0.000 2.00 6.666 0.00 0.000",
                                                 "80.00 800.000 20.00 348.000 25.00 287.000 75.00 861.000",
                                                 "50.00 100.000 0.00 0.000 0.00 0.000 50.00 100.000",
                                                 "0.00 0.000 14.00 1270.000 12.00 1085.600 2.00 184.400",
                                                 "0.00 0.000 10.00 15.000 0.00 0.000 10.00 15.000",
                                                 "0.00 0.000 5.00 25.005 0.00 0.000 5.00 25.005"));
    // The name comes from the movement line. The catalogue calls this item TORNILLO GALVANIZADO,
    // which is what the period balance shows.
    EXPECT_EQ(row_of(made, "1-10").nom_prod, "TORNILLO");
    // Named by its first line that counts, not by one dated after the period.
    tables.write<IN_TRANS>([](Write& write) {
        write.append(IN_TRANS{.cod_prod = "P-1",
                              .nom_prod = "PAPEL",
                              .nom_unid = "PAQUETE",
                              .cantidad = 1,
                              .e_s = e_s_entry,
                              .fecha = Date(2016, 2, 2)});
    });
    const auto named = kardex_summary(tables, march);
    EXPECT_EQ(row_of(named, "P-1").nom_prod + " " + row_of(named, "P-1").nom_unid, "PAPEL PAQUETE");
    // Over the whole year the line that was stored before wins again, although the added one has
    // the earlier date: the first line is the first in stored order.
    EXPECT_EQ(row_of(kardex_summary(tables, whole), "P-1").nom_prod, "=PAPEL BOND");

    // With a period of one day, all that came before is opening. The acid had 10 in for 870.000
    // and 12 out for 1085.600, hence -2.00 and -215.600, and the 4 entered for 400.000 bring it to
    // 2.00 and 184.400. The opening of 007 still shows the thousandth that its closing drops.
    const auto last_day = kardex_summary(tables, {march.last, march.last});
    EXPECT_EQ(figures(row_of(last_day, "007")), "0.00 0.001 0.00 0.000 0.00 0.000 0.00 0.000");
    EXPECT_EQ(figures(row_of(last_day, acid)), "-2.00 -215.600 4.00 400.000 0.00 0.000 2.00 184.400");
}

// Rows go by category number, sub-category number and then code. The numbers sort as numbers, with
// 10 after 2, and 007 follows 1-10 because its sub-category is 2.
TEST_F(BalancesTest, ThePeriodBalanceTakesNamesAndGroupsFromTheCatalogue) {
    const auto made = period_balance(tables, whole, all_categories, Grouping::item);
    EXPECT_THAT(each(made, names), ElementsAre("0 /0 /X-9", "1 FERRETERÍA/1 CLAVOS Y TORNILLOS/1-1",
                                               "1 FERRETERÍA/1 CLAVOS Y TORNILLOS/1-10",
                                               "1 FERRETERÍA/2 PINTURAS/007", "1 FERRETERÍA/9 /L-1",
                                               "2 QUÍMICOS/1 ÁCIDOS/" + acid, "10 PAPELERÍA/1 PAPEL/P-1"));
    EXPECT_EQ(row_of(made, "1-10").nom_prod, "TORNILLO GALVANIZADO");
    // This report rounds the closing value to cents, 25.005 to 25.01, and prints it with three
    // decimals. The entered value stays at 25.005, and so does the closing value in the kardex
    // summary.
    EXPECT_EQ(figures(row_of(made, "X-9")), "0.00 0.000 5.00 25.005 0.00 0.000 5.00 25.010");
}

TEST_F(BalancesTest, AnItemWhosePeriodCancelsOutClosesAtNothingUnderItsNameCutTo50) {
    // Sixteen characters four times make 64, enough to pass the limit of 50.
    const QString name = QString("PAPEL CARBÓNICO ").repeated(4);
    tables.write<IN_ITEMS>([&](Write& write) { write.set<&IN_ITEMS::nom_prod>(7, name); });
    tables.write<IN_TRANS>([](Write& write) {
        write.append(IN_TRANS{
            .cod_prod = "P-2", .cantidad = 5, .importe_bs = 10, .e_s = e_s_entry, .fecha = Date(2016, 3, 3)});
        write.append(IN_TRANS{.cod_prod = "P-2",
                              .cantidad = 5,
                              .importe_bs = 9.99_d,
                              .e_s = e_s_exit,
                              .fecha = Date(2016, 3, 4)});
    });
    // P-1, also of category 10, does not move until after March, so P-2 is alone here. Its 10.000
    // less 9.990 would leave 0.010, which goes because no quantity remains, and the category's row
    // shows the same nothing.
    const auto made = period_balance(tables, march, 10, Grouping::item);
    ASSERT_EQ(made->rows.size(), 1);
    EXPECT_EQ(made->rows[0].nom_prod, name.left(50));
    EXPECT_EQ(figures(made->rows[0]), "0.00 0.000 5.00 10.000 5.00 9.990 0.00 0.000");
    EXPECT_EQ(figures(period_balance(tables, march, 10, Grouping::category)->rows[0]),
              "0.00 0.000 5.00 10.000 5.00 9.990 0.00 0.000");
    EXPECT_EQ(figures(row_of(kardex_summary(tables, march), "P-2")),
              "0.00 0.000 5.00 10.000 5.00 9.990 0.00 0.000");
}

// Category 1 closes at 861.000 for 1-1, 100.000 for 1-10, 15.000 for L-1 and nothing for 007,
// which makes 976.000. Working it out from the group's own opening, entries and exits would give
// 976.001.
TEST_F(BalancesTest, GroupsAddUpTheirItemsClosingFigures) {
    const auto categories = period_balance(tables, march, all_categories, Grouping::category);
    EXPECT_THAT(each(categories, names), ElementsAre("0 /0 /", "1 FERRETERÍA/0 /", "2 QUÍMICOS/0 /"));
    // A thousandth short of opening + entered − issued: the residue of 007 is gone.
    EXPECT_EQ(figures(categories->rows[1]), "132.00 906.667 30.00 363.000 27.00 293.666 135.00 976.000");

    // L-1 belongs to sub-category 9, which has no name, and still gets a row of its own.
    const auto of_one = period_balance(tables, march, 1, Grouping::sub_category);
    EXPECT_THAT(each(of_one, names), ElementsAre("1 FERRETERÍA/1 CLAVOS Y TORNILLOS/",
                                                 "1 FERRETERÍA/2 PINTURAS/", "1 FERRETERÍA/9 /"));
    EXPECT_EQ(figures(of_one->rows[0]), "130.00 900.000 20.00 348.000 25.00 287.000 125.00 961.000");
}

// P-1 closes at 10 worth 261.000 and P-2 at -10 worth -100.000. The rule that clears a value
// beside no quantity works on items, so the group keeps 161.000 beside 0.00.
TEST_F(BalancesTest, AGroupWhoseItemsCancelOutInQuantityKeepsTheirValues) {
    tables.write<IN_TRANS>([](Write& write) {
        write.append(IN_TRANS{.cod_prod = "P-2",
                              .cantidad = 10,
                              .importe_bs = 100,
                              .e_s = e_s_exit,
                              .fecha = Date(2016, 4, 2)});
    });
    for (const Grouping grouping : {Grouping::category, Grouping::sub_category}) {
        const auto made = period_balance(tables, whole, 10, grouping);
        ASSERT_EQ(made->rows.size(), 1);
        EXPECT_EQ(figures(made->rows[0]), "0.00 0.000 10.00 261.000 10.00 100.000 0.00 161.000");
    }
}

// Three separate calculations must give the same eight figures, also for a period that starts in
// the middle of the month. X-9 would not fit the list, since its value closes at 25.005 in the
// summary and at 25.010 in the balance.
TEST_F(BalancesTest, AnItemsKardexSummaryRowAndPeriodBalanceAgree) {
    for (const Period period : {march, whole, Period{Date(2016, 3, 10), Date(2016, 3, 20)}}) {
        const auto summary = kardex_summary(tables, period);
        const auto balance = period_balance(tables, period, all_categories, Grouping::item);
        for (const QString& code : QStringList{"007", "1-1", "1-10", acid}) {
            SCOPED_TRACE((code + " from " + date_text(period.first)).toStdString());
            const auto rows = kardex(tables, *item_coded(tables, code), period)->rows;
            // The first kardex row is the opening and the last one holds the closing balance. A
            // balance without quantity leaves can_sal blank, which counts as 0 here, while imp_sal
            // has to be there.
            Figures told{.can_a = *rows.front().can_sal,
                         .imp_a = *rows.front().imp_sal,
                         .can_sal = rows.back().can_sal.value_or(0),
                         .imp_sal = rows.back().imp_sal.value()};
            // The opening row is skipped because its entry and exit columns carry what moved
            // before the period: for 1-1 in March that would add 100 in and 20 out.
            for (const KardexRow& row : std::span{rows}.subspan(1))
                told += {.can_e = row.can_e.value_or(0),
                         .imp_e = row.imp_e.value_or(0),
                         .can_s = row.can_s.value_or(0),
                         .imp_s = row.imp_s.value_or(0)};
            EXPECT_EQ(figures(row_of(summary, code)), figures(told));
            EXPECT_EQ(figures(row_of(balance, code)), figures(told));
        }
    }
    for (const IN_ITEMS& item : tables.table<IN_ITEMS>().all())
        EXPECT_EQ(quantity_by_lines(tables, item), item.cantidad);
}

// The steps build on one another: the tables emptied here stay empty for the checks below.
TEST_F(BalancesTest, EachKindOfEmptinessHasItsAnswer) {
    const auto title = [&](std::optional<Whole> category) {
        return period_balance(tables, march, category, Grouping::category).refusal().value().title;
    };
    EXPECT_EQ(title(std::nullopt), "Inventarios");
    EXPECT_EQ(title(10), "Reporte");
    // A period that ends before the first movement gives a summary without rows, not a refusal.
    EXPECT_TRUE(kardex_summary(tables, {Date(2015, 1, 1), Date(2015, 12, 31)})->rows.empty());

    tables.write<IN_TRANS>([](Write& write) { write.empty<IN_TRANS>(); });
    EXPECT_EQ(kardex_summary(tables, march).refusal().value().title, "Kardex Físico Valorado");
    EXPECT_EQ(title(all_categories), "Reporte");
    tables.write<IN_ITEMS>([](Write& write) { write.empty<IN_ITEMS>(); });
    // The movements are still empty at this point, so the changed title shows that missing items
    // are noticed before missing movements.
    EXPECT_EQ(title(all_categories), "Kardex Físico Valorado");
}

} // namespace
