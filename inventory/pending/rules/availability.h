#pragma once

// Whether the stock, less what is already promised, covers a pro-forma. These checks reserve nothing, so
// they need no lock. A line whose `scontrol` is not 0 always passes.

#include "inventory/pending/rules/pending_lines.h"

/// For a line being entered: the stock less the queue of customers' orders must cover it, together with any
/// line that already holds the item.
Verdict check_available(const Tables& tables, const IN_ITEMS& item, Decimal<2> quantity,
                        const PendingLines& lines);

/// Sets to 0 the quantity of every line that the stock less queue and reserve does not cover, and gives a
/// message for each.
std::vector<Refusal> cant_cola_reser(const Tables& tables, PendingLines& lines);
