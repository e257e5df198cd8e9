#pragma once

// How quantities and money are shown. Each mask has all the decimals that its figures are stored with, so
// that a printed column adds up to its printed total.

#include "base/mask.h"

inline constexpr Mask quantity_mask = "999,999,999.99";
inline constexpr Mask unit_cost_mask = "999,999,999.999999";
/// Values at cost, and the prices, amounts and IVA of a line.
inline constexpr Mask value_mask = "999,999,999.999";
/// Invoice amounts and whatever else is kept to the cent.
inline constexpr Mask cents_mask = "999,999,999.99";

/// A rate as a box shows and takes it: in a document's header, at the login.
inline constexpr Mask rate_box_mask = "99.99";
/// A day's UFV as a box shows and takes it.
inline constexpr Mask ufv_box_mask = "9.999999";

inline const QString in_bolivianos = QStringLiteral("(Expresado en Bolivianos)");
