#pragma once

#include "inventory/reports/rules/listings.h"
#include "platform/print/report.h"

/// IN_ENT_TIPO and IN_SAL_TIPO.
print::Report report_by_type(const Listing& listing, Whole e_s, Period period);

/// IN_ENT_SCATE and IN_SAL_SCATE. A row is an item's total, so nothing of a single line is printed.
print::Report report_by_sub_category(const Listing& listing, Whole e_s, Period period);

/// IN_CLIE_SCATE, IN_PROV_SCATE and IN_EMPE_SCATE.
print::Report report_by_party(const PartyListing& listing, Party party, Period period);
