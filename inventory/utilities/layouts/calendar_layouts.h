#pragma once

#include "inventory/utilities/rules/calendar.h"
#include "platform/print/report.h"

/// `CN_TC`.
print::Report rate_report(Calendar rates, Period year, const QString& Expresado_en);
/// `CN_UFV`.
print::Report ufv_report(Calendar ufvs, Period year);
