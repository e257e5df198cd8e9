#pragma once

#include "inventory/reports/rules/balances.h"
#include "platform/print/report.h"
#include "platform/sheet/workbook.h"

/// `in_Rkard`.
print::Report summary_report(Balances summary);
sheet::Workbook summary_workbook(Balances summary);

/// `in_catsC`, `in_catsS` or `in_catsI`, by the grouping.
print::Report balance_report(Balances balance);
sheet::Workbook balance_workbook(Balances balance);
