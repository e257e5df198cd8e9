#pragma once

// The columns of the item lists.

#include "common/ui/grid.h"
#include "inventory/catalogue/rules/item_list.h"

using ItemColumns = Grid<ListedItem>::Columns;

/// With unit cost and the stock's value at cost.
ItemColumns stock_columns();
/// With unit cost, sale price and the stock's value at that price.
ItemColumns sale_columns();
/// With the sale price, and no cost.
ItemColumns price_columns();
/// With no money at all.
ItemColumns quantity_columns();
/// Only what names an item.
ItemColumns naming_columns();
