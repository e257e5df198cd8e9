#pragma once

#include "inventory/reports/rules/line_join.h"
#include "platform/print/report.h"
#include "platform/sheet/workbook.h"

/// in_ent_p and in_sal_p.
print::Report daily_report(const Listing& listing, Whole e_s, Period period);

/// in_rventas: the exits at their sale price.
print::Report daily_sales_report(const Listing& listing, Period period);

sheet::Workbook daily_workbook(const Listing& listing, Whole e_s);
