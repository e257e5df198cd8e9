#pragma once

// The repair for balances that no longer agree with the movements: every item's stock is rebuilt from its
// lines, and every exit is costed again at the average that the item had at that point.

#include "inventory/utilities/rules/item_histories.h"

/// Leaves IN_ITEMZ and in_en_sa in the folder, empty. The recomputation fills them; nothing here reads them.
void make_work_tables(const Tables& tables);

/// First writes safety copies of IN_TRANS and IN_ITEMS, whose names end in `stamp`; then changes both tables
/// or neither. They are opened exclusively. Lines of quantity 0 and deleted ones are removed for good.
/// Returns a notice for each line that had to be passed over, item by item in stored order.
QStringList recompute_balances(Tables& tables, const QString& stamp, const ReplayProgress& progress = {});
