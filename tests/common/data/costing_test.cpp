/*
 * Checks the money side of stock: what a purchase, order, sale or proforma line costs, how a
 * running balance keeps its average, and which figures still fit their fields. The expected values
 * depend on where each rounding falls, so a change in the order of the steps shows up here.
 */
#include "common/data/costing.h"

#include "common/data/document_checks.h"
#include "common/data/stock_balance.h"
#include "tests/support/support.h"

using testing::FieldsAre;

namespace {

auto purchase_values(const auto& line) {
    return std::tuple{line.precio_bs, line.imp_iva_bs, line.costo_bs, line.importe_bs};
}

} // namespace

TEST(Costing, AnEntryCostsItsInvoiceAmountLessTheCredit) {
    IN_TRANS line{.cantidad = 3, .imp_fac_bs = 100};
    // The price is 100 / 3 = 33.333, before the credit. The credit of 13 leaves 87, and 87 / 3
    // gives a cost of 29.
    cost_entry_line(line, 13);
    EXPECT_THAT(purchase_values(line), FieldsAre(33.333_d, 13, 29, 87));
    cost_entry_line(line, 0);
    EXPECT_THAT(purchase_values(line), FieldsAre(33.333_d, 0, 33.333333_d, 100));

    // With no quantity there is nothing to divide by: the line keeps the figures of the previous
    // call, its credit of 0 included, although the rate is 13 again.
    line.cantidad = 0;
    cost_entry_line(line, 13);
    EXPECT_THAT(purchase_values(line), FieldsAre(33.333_d, 0, 33.333333_d, 100));

    // A cost rounded to six decimals, times a large quantity, no longer adds up to the invoice.
    IN_TRANS bulk{.cantidad = 7000, .imp_fac_bs = 10};
    // The credit leaves 8.7, and 8.7 / 7000 rounds to 0.001243; times 7000 that is 8.701.
    cost_entry_line(bulk, 13);
    EXPECT_THAT(purchase_values(bulk), FieldsAre(0.001_d, 1.3_d, 0.001243_d, 8.701_d));
}

TEST(Costing, AnOrderRoundsItsCreditTwice) {
    // 13 % of 10.42 is 1.3546.
    IN_TRANS entry{.cantidad = 2, .imp_fac_bs = 10.42_d};
    IN_TRANS_POC order{.cantidad = 2, .imp_fac_bs = 10.42_d};
    cost_entry_line(entry, 13);
    // The order takes 1.3546 to 1.355 and then to 1.36, where a single rounding to two decimals
    // would give 1.35. The cost follows: (10.42 - 1.36) / 2 = 4.53.
    cost_order_line(order, 13);
    EXPECT_THAT(purchase_values(entry), FieldsAre(5.21_d, 1.355_d, 4.5325_d, 9.065_d));
    EXPECT_THAT(purchase_values(order), FieldsAre(5.21_d, 1.36_d, 4.53_d, 9.06_d));
}

TEST(Costing, ASaleKeepsThreeDecimalsAndAProformaTwo) {
    IN_TRANS sale{.cantidad = 1.5_d, .costo_bs = 3.333667_d, .pvta_bs = 10.003_d};
    // 1.5 × 10.003 = 15.0045 is kept as 15.005 here and as 15.00 by the proforma below. The stock
    // amount, 5.0005005, becomes 5.001 in both.
    cost_sale_line(sale, 13);
    EXPECT_THAT(std::tuple(sale.importe_bs, sale.imp_vta_bs, sale.imp_iva_bs),
                FieldsAre(5.001_d, 15.005_d, 1.951_d));

    IN_TRANS_POC offer{.cantidad = 1.5_d, .costo_bs = 3.333667_d, .pvtasd_bs = 10.003_d};
    cost_proforma_line(offer);
    EXPECT_THAT(std::tuple(offer.importe_bs, offer.pvta_bs, offer.imppvta_bs),
                FieldsAre(5.001_d, 10.003_d, 15));
}

TEST(StockBalance, EntriesFixTheAverageAndExitsLeaveIt) {
    StockBalance stock;
    stock.receive(2, 4);
    stock.receive(1, 6);
    // The average is 10 / 3 = 3.333333. Taking out all 3 units at 9.999 leaves 0.001 of value with
    // no quantity, and the average stands.
    stock.issue(3, 9.999_d);
    EXPECT_THAT(stock, FieldsAre(0, 0.001_d, 3.333333_d));

    // The quantity is now -2, not 0, so the clearing that follows leaves the 0.001 in place and it
    // turns up in 50.001.
    stock.issue(2, 0);
    stock.clear_if_empty();
    stock.receive(2, 50);
    EXPECT_THAT(stock, FieldsAre(0, 50.001_d, 3.333333_d)) << "no stock, so no new average";
    // Now the quantity is 0, so the leftover 50.001 is dropped and the next entry starts afresh:
    // 10 / 3 at two decimals is 3.33.
    stock.clear_if_empty();
    stock.receive<2>(3, 10);
    EXPECT_THAT(stock, FieldsAre(3, 10, 3.33_d));
}

TEST(StockBalance, TheTwoWaysOfTakingOutPartOnAHalf) {
    StockBalance modified;
    modified.receive(2, 2.001_d);
    StockBalance recomputed = modified;
    // The average is 1.0005. Here the difference is rounded, 2.001 - 1.0005 = 1.0005 to 1.001;
    // below the value taken out is rounded first, to 1.001, which leaves 1.000.
    modified.issue_at_average(1);
    recomputed.issue(1, value_at(recomputed.costo_bs, 1));
    EXPECT_EQ(modified.importe_bs, 1.001_d);
    EXPECT_EQ(recomputed.importe_bs, 1);
}

TEST(FieldRoom, AFigureBeyondItsFieldIsNamedOnTheSideOfZeroItLies) {
    // A verdict without a refusal gives an empty text.
    const auto text = [](const Verdict& verdict) { return verdict.value_or(Refusal{}).text; };
    EXPECT_EQ(text(check_fits<&IN_TRANS::imp_fac_bs>(10'000'000_d)),
              "El importe de una fila no puede ser mayor a 9,999,999.99");
    // The minus sign takes up one place of the field, so the lower limit has one digit less than
    // the upper one.
    EXPECT_EQ(text(check_fits<&IN_TRANS::imp_fac_bs>(-1'000'000_d)),
              "El importe de una fila no puede ser menor a -999,999.99");
    EXPECT_FALSE(check_fits<&IN_TRANS::imp_fac_bs>(-999'999.99_d));
    // The amount alone would lie within the limit; times the quantity of 1000 it does not.
    EXPECT_EQ(text(check_worth<&IN_TRANS::importe_bs>(-100'000'000_d, 1000)),
              "El importe de una fila no puede ser menor a -9,999,999,999.99");
    EXPECT_EQ(text(check_stock_fits(IN_ITEMS{.importe_bs = -10'000'000'000'000_d})),
              "El saldo valorado de una fila no puede ser menor a -9,999,999,999.99");
}
