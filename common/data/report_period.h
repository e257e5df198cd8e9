#pragma once

#include "common/data/globals.h"

/// A report's period must lie inside the fiscal year and not end before it starts.
inline Verdict check_report_period(Period year, Period period) {
    for (const Date date : {period.first, period.last}) {
        if (auto refusal = check_in_year(year, date, "Fecha ")) return refusal;
    }
    if (period.last < period.first) return Refusal{"Error!!! en fechas ", "Fecha de reporte"};
    return {};
}
