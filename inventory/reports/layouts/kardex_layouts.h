/*
 * Offers the kardex of an item as two printed reports and a workbook, each consuming its copy.
 */
#pragma once

#include "inventory/reports/rules/kardex.h"
#include "platform/print/report.h"
#include "platform/sheet/workbook.h"

/// `in_karde`.
print::Report kardex_report(Kardex kardex);

/// `IN_SCONTROLADA`.
print::Report controlled_report(Kardex kardex);

sheet::Workbook kardex_workbook(Kardex kardex);
