#pragma once

// The printed item lists. They take the items in the order of category and sub-category, with both names.

#include "common/data/dictionary.h"
#include "platform/dbf/record.h"
#include "platform/print/report.h"

using PrintedItems = std::vector<dbf::Stored<IN_ITEMS>>;

print::Report stock_list(PrintedItems items);
print::Report price_list(PrintedItems items);
print::Report limit_list(PrintedItems items);
