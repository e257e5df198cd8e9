#pragma once

// The year-end revaluation: each item's stock at the unit cost of its last entry, brought forward by the
// growth of the UFV since that day.

#include "base/date.h"
#include "inventory/utilities/rules/item_histories.h"

/// The day to which costs are brought, and its UFV.
struct Adjustment {
    Date date;
    Decimal<6> ufv;
};

/// Copies of items, holding their replayed balances and the fields of the revaluation.
struct Revaluation {
    Adjustment adjustment;
    std::vector<IN_ITEMS> in_stock;  ///< by category, sub-category and sequence
    std::vector<IN_ITEMS> ran_short; ///< by code: those with an exit that found too little stock
};

Verdict check_adjustment(const Adjustment& adjustment, Period year);

/// Stores `cost_u_rep` and `actual_bs` of the items in stock, and nothing else. It refuses, storing nothing,
/// when a movement's day has no UFV. IN_ITEMS and IN_TRANS are opened exclusively.
Outcome<Revaluation> revalue_stock(Tables& tables, const Adjustment& adjustment,
                                   const ReplayProgress& progress = {});
