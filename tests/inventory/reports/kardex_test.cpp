/*
 * Checks the running stock account of single items, March unless a test sets another period,
 * against rows worked out by hand from the small year's tables. figures() flattens a made account
 * into one line per row, so that a test can compare quantities and values at once and see a blank
 * as an underscore. The plain, printed and controlled accounts are set side by side on the same
 * items, because they differ in how they show the opening row and a leftover value. Tests that
 * need other movements or names write them to the tables before asking for the account.
 */
#include "inventory/reports/rules/kardex.h"
#include "tests/inventory/reports/small_year.h"

namespace {

using namespace small_year;
using testing::ElementsAre;

template <class T>
QString figure(const std::optional<T>& amount) {
    // An absent amount still takes a place in the line, so the seven columns stay aligned and a
    // blank can be told from 0.00.
    return amount ? Number{*amount}.text() : "_";
}

/// Each row as: sequence number, entered, issued, balance.
QStringList figures(const Outcome<Kardex>& made) {
    // The outcome is read without a check, so callers pass one that holds an account, not a
    // refusal.
    QStringList lines;
    for (const KardexRow& row : made->rows)
        lines << QStringList{QString::number(row.no_corre),
                             figure(row.can_e),
                             figure(row.imp_e),
                             figure(row.can_s),
                             figure(row.imp_s),
                             figure(row.can_sal),
                             figure(row.imp_sal)}
                     .join(' ');
    return lines;
}

struct KardexTest : SmallYearTest {
    IN_ITEMS item(const QString& code) { return item_coded(tables, code).value(); }
};

TEST_F(KardexTest, BringsTheBalanceForwardAndRunsItThroughThePeriod) {
    // Opening 80 for 800 plus 20 for 348 gives 100 for 1148, an average of 11.48. The exit of 10
    // is therefore valued at 114.800 and leaves 90 for 1033.200.
    const auto made = kardex(tables, item("1-1"), march);
    EXPECT_THAT(figures(made),
                ElementsAre("0 100.00 1000.000 20.00 200.000 80.00 800.000",
                            "3 20.00 348.000 _ _ 100.00 1148.000", "4 _ _ 10.00 114.800 90.00 1033.200",
                            "5 _ _ 6.00 68.880 84.00 964.320", "6 _ _ 4.00 45.920 80.00 918.400",
                            "9 _ _ 5.00 57.400 75.00 861.000"));
    EXPECT_EQ(made->rows[0].fecha, Date(2016, 2, 29));
    EXPECT_EQ(made->rows[0].ref, "S A L D O    A L   29/02/2016");
    // Cost of the entry itself, 348 / 20, not the average after it.
    EXPECT_EQ(made->rows[1].costo_bs, 17.4_d);
    // An item whose first movement comes after the period still gets its opening row, all zeros.
    EXPECT_THAT(figures(kardex(tables, item("P-1"), march)),
                ElementsAre("0 0.00 0.000 0.00 0.000 0.00 0.000"));
}

TEST_F(KardexTest, ByDateTiesStayAsStoredAndAnOverdrawnBalanceIsLeftBlank) {
    const Period tenth{Date(2016, 3, 10), Date(2016, 3, 10)};
    EXPECT_THAT(figures(kardex(tables, item("1-1"), tenth, KardexOrder::by_date)).mid(1),
                ElementsAre("5 _ _ 6.00 68.880 94.00 1079.120", "4 _ _ 10.00 114.800 84.00 964.320"));
    // The blank hides the balance but the sum runs on: 6 for 522.000 less 8 for 737.600 is -2 for
    // -215.600, and the entry of 4 for 400.000 brings it to 2 for 184.400.
    EXPECT_THAT(figures(kardex(tables, item(acid), march, KardexOrder::by_date)).mid(3),
                ElementsAre("8 _ _ 8.00 737.600 _ _", "7 4.00 400.000 _ _ 2.00 184.400"));
}

TEST_F(KardexTest, OnlyThePrintedKardexClearsWhatRoundingLeftBesideNoQuantity) {
    // Three units bought for 10.000 leave at 3.333 each, 9.999 in all. The exit that empties the
    // stock shows a blank quantity and 0.000, yet the residue of 0.001 is carried on and appears
    // in April's opening.
    EXPECT_EQ(figures(kardex(tables, item("007"), march)).last(), "6 _ _ 1.00 3.333 _ 0.000");

    const Period april{Date(2016, 4, 1), Date(2016, 4, 30)};
    const auto order = KardexOrder::by_sequence;
    EXPECT_THAT(figures(kardex(tables, item("007"), april)),
                ElementsAre("0 3.00 10.000 3.00 9.999 0.00 0.001"));
    EXPECT_THAT(figures(printed_kardex(tables, item("007"), april, order)),
                ElementsAre("0 3.00 10.000 3.00 9.999 0.00 0.000"));
    // The controlled account puts the opening balance under entered, leaves the other movement
    // columns blank and keeps the residue.
    EXPECT_THAT(figures(controlled_kardex(tables, item("007"), april, order)),
                ElementsAre("0 0.00 _ _ _ 0.00 0.001"));
}

TEST_F(KardexTest, AfterAnOverdrawnExitTheNextEntryShowsTheBalanceEvenWhenNegativeOrJustAResidue) {
    tables.write<IN_TRANS>([](Write& write) {
        const auto line = [](Whole no_corre, Whole e_s, Decimal<2> quantity, Decimal<3> value) {
            // Number 20 falls on 1 May and 23 on 4 May, so order by number and order by date
            // agree.
            return IN_TRANS{.cod_prod = "P-2",
                            .cantidad = quantity,
                            .importe_bs = value,
                            .e_s = e_s,
                            .no_corre = no_corre,
                            .fecha = Date(2016, 5, int(no_corre) - 19)};
        };
        for (const IN_TRANS& each : {line(20, e_s_entry, 2, 20), line(21, e_s_exit, 5, 50),
                                     line(22, e_s_entry, 1, 10), line(23, e_s_entry, 2, 20.001_d)})
            write.append(each);
    });
    const Period may{Date(2016, 5, 1), Date(2016, 5, 31)};
    const auto order = KardexOrder::by_sequence;
    // The balance runs 2, -3, -2, 0. Only the exit to -3 is blank; the entry after it shows -2 for
    // -20.000, and the last one ends on 20.001 - 20.000.
    EXPECT_THAT(figures(kardex(tables, item("P-2"), may)),
                ElementsAre("0 0.00 0.000 0.00 0.000 0.00 0.000", "20 2.00 20.000 _ _ 2.00 20.000",
                            "21 _ _ 5.00 50.000 _ _", "22 1.00 10.000 _ _ -2.00 -20.000",
                            "23 2.00 20.001 _ _ 0.00 0.001"));
    EXPECT_EQ(figures(printed_kardex(tables, item("P-2"), may, order)).last(),
              "23 2.00 20.001 _ _ 0.00 0.000");
    // The printed account clears a value beside a zero quantity, so this negative balance has to
    // stay.
    EXPECT_EQ(figures(printed_kardex(tables, item("P-2"), may, order))[3],
              "22 1.00 10.000 _ _ -2.00 -20.000");
    EXPECT_EQ(figures(controlled_kardex(tables, item("P-2"), may, order)).last(),
              "23 2.00 20.001 _ _ 0.00 0.001");
}

TEST_F(KardexTest, TheControlledKardexFollowsEachExitToItsClient) {
    // Starting on 2 March moves the entry of the 1st, 10 for 870.000, into the opening row, which
    // is dated the day before the period.
    const auto made =
        controlled_kardex(tables, item(acid), {Date(2016, 3, 2), march.last}, KardexOrder::by_sequence);
    EXPECT_EQ(figures(made).first(), "0 10.00 _ _ _ 10.00 870.000");
    QStringList rows;
    for (const KardexRow& row : made->rows)
        rows << QStringList{row.ref, QString::number(row.no_clie), row.nom_clie, row.nom_unid}.join('|');
    // Entry 3 shares its number with an exit that has a client.
    EXPECT_THAT(rows,
                ElementsAre("SALDO AL 01/03/2016|0||LITRO", "VENTA CON FACTURA|2|CURTIEMBRE ÑUFLO|LITRO",
                            "COMPRA SIN FACTURA|0||LITRO", "LABORATORIO|99||LITRO"));

    // The client as named today.
    tables.write<IN_CLIE>([](Write& write) { write.set<&IN_CLIE::nom_clie>(2, " CURTIEMBRE ÑUFLO SRL "); });
    // All of March has that entry as a row of its own, so the sale is now at index 2. The name
    // comes back without its outer blanks.
    const auto renamed = controlled_kardex(tables, item(acid), march, KardexOrder::by_sequence);
    EXPECT_EQ(renamed->rows.at(2).nom_clie, "CURTIEMBRE ÑUFLO SRL");
}

TEST_F(KardexTest, RefusesABlankOrUnknownCodeAndAnItemThatNeverMoved) {
    EXPECT_EQ(item_to_report(tables, "  ").refusal()->text, "Ingrese Código del item");
    // A beginning of a code, a code in the wrong case and a code that has movements but no item
    // are all refused alike.
    for (const char* code : {"1-", "l-1", "X-9"})
        EXPECT_EQ(item_to_report(tables, code).refusal().value().text, "Código Inexistente") << code;
    EXPECT_EQ(item_to_report(tables, " L-1 ")->nom_prod, "LIJA FINA");
    // P-2 is a known item without movements, which is a refusal, unlike the zero opening row of an
    // item that moves later.
    EXPECT_EQ(kardex(tables, item("P-2"), whole).refusal()->text, "No existen movimientos  ");
}

} // namespace
