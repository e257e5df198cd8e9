#pragma once

#include "base/decimal.h"

/// The amount in Spanish words, then its cents: "Un Mil Doscientos Treinta y Cuatro  50/100". A negative
/// amount, or one of a thousand million or more, comes back in digits.
QString letrasX(Decimal<2> amount);

/// The line that closes a printed document.
QString literal_bse(Decimal<2> total);
