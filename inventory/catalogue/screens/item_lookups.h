#pragma once

// The item look-ups. Each answers with the chosen item's code; the caller finds the item again itself,
// because another user may have deleted it meanwhile. In the three that have no panel, Enter in the code
// column of an empty list answers with an empty code.

#include "common/ui/screen.h"

/// `in_bitem3`, for entries and exits: items with their stock, and the item panel.
std::optional<QString> choose_item_for_movement(const Context& caller);

/// `in_vbitem3`, for sales: the same with sale prices.
std::optional<QString> choose_item_for_sale(const Context& caller);

/// `in_bcta`, for the modification of saved documents: items with their quantity.
std::optional<QString> choose_item_for_modification(const Context& caller);

/// `in_bitemvf`, for purchase orders and pro-formas: items with their sale price, in catalogue order.
std::optional<QString> choose_item_by_price(const Context& caller);

/// `in_bcta3`, for the reports: items with their stock.
std::optional<QString> choose_item_by_stock(const Context& caller);
