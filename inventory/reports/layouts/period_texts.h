#pragma once

// The ways in which the reports word their period.

#include "base/date.h"

/// `DEL_AL` of the kardex and the balances.
inline QString movement_span(Period period) {
    return "MOVIMIENTO DE  " + date_text(period.first) + "   AL  " + date_text(period.last);
}

/// `DEL_AL` of the summary by document.
inline QString summary_period(Period period) {
    return " Del " + date_text(period.first) + " al " + date_text(period.last);
}

/// `FECHA_DEL_ALE` of the listings.
inline QString listing_period(Period period) {
    return "DEL " + date_text(period.first) + " AL " + date_text(period.last);
}
