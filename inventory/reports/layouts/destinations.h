#pragma once

#include "inventory/reports/rules/destinations.h"
#include "platform/print/report.h"

/// IN_PERS_DET.
print::Report destinations_report(const Destinations& destinations);
