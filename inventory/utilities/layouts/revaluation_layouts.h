#pragma once

#include "inventory/utilities/rules/revaluation.h"
#include "platform/desktop/drive.h"
#include "platform/print/report.h"

/// The stock at book value and at current value, by category and sub-category.
print::Report revaluation_report(const Revaluation& revaluation);
void write_revaluation_sheet(const Drive& drive, const Revaluation& revaluation);

/// The items that had an exit larger than their stock.
print::Report short_items_report(const Revaluation& revaluation);
void write_short_items_sheet(const Drive& drive, const Revaluation& revaluation);
