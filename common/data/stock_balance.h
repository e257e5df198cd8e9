#pragma once

#include "common/data/catalogue_tables.h"

/// An item's stock under the moving weighted average: an entry fixes the average, an exit leaves it alone.
///
/// Its users differ on purpose in what an exit takes out:
///
///     posting a new document   issue(q, the line's value)
///     modification's replay    issue_at_average(q), clear_if_empty()
///     year-end recomputation   issue(q, value_at(costo_bs, q)), clear_if_empty()
///     year-end revaluation     issue(q, the line's value), and receive<2> for entries
struct StockBalance {
    Decimal<2> cantidad;
    Decimal<3> importe_bs;
    Decimal<6> costo_bs;

    static StockBalance of(const IN_ITEMS& item) { return {item.cantidad, item.importe_bs, item.costo_bs}; }

    void store_in(IN_ITEMS& item) const {
        item.cantidad = cantidad;
        item.importe_bs = importe_bs;
        item.costo_bs = costo_bs;
    }

    bool covers(Decimal<2> quantity) const { return quantity <= cantidad; }

    /// While the stock is not above zero the average keeps its value.
    template <int AverageDecimals = 6>
    void receive(Decimal<2> quantity, Decimal<3> value) {
        cantidad += quantity;
        importe_bs += value;
        if (cantidad > 0) costo_bs = divide<AverageDecimals>(importe_bs, cantidad);
    }

    void issue(Decimal<2> quantity, Decimal<3> value) {
        cantidad -= quantity;
        importe_bs -= value;
    }

    /// The product is not rounded, only what remains is: on a half, that is a thousandth more than `issue`
    /// leaves.
    void issue_at_average(Decimal<2> quantity) {
        cantidad -= quantity;
        importe_bs = subtract_product<3>(importe_bs, quantity, costo_bs);
    }

    /// Drops what rounding left behind when the last unit went out.
    void clear_if_empty() {
        if (cantidad == 0) *this = {};
    }

    bool operator==(const StockBalance&) const = default;
};
