#pragma once

// What the stock reports have in common on paper.

#include "base/date.h"
#include "base/mask.h"

inline constexpr Mask quantity_mask = "999,999,999.99";
inline constexpr Mask unit_cost_mask = "999,999,999.999999";
/// Values at cost print all three of their decimals, so that every column adds up to its total.
inline constexpr Mask value_mask = "999,999,999.999";
/// Invoice amounts and whatever else is kept to the cent.
inline constexpr Mask cents_mask = "999,999,999.99";

inline const QString in_bolivianos = QStringLiteral("(Expresado en Bolivianos)");

/// `DEL_AL`.
inline QString movement_span(Period period) {
    return "MOVIMIENTO DE  " + date_text(period.first) + "   AL  " + date_text(period.last);
}
