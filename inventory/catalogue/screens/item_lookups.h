#pragma once

// The item look-ups. Each answers with the chosen item's code; the caller finds the item again itself,
// because another user may have deleted it meanwhile.

#include "common/ui/screen.h"

/// `in_bcta3`, for the reports: items with their stock.
std::optional<QString> choose_item_by_stock(const Context& caller);
