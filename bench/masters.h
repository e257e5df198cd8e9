#pragma once

#include "common/data/dictionary.h"

inline constexpr int supplier_count = 150;
inline constexpr int client_count = 900;
inline constexpr int staff_count = 60;
inline constexpr Decimal<2> exchange_rate = 6.96_d;

/// Categories, parties, staff and the two calendars.
void lay_down_masters(const QString& folder);

/// Without stock, spread evenly over the sub-categories, and in no order of name.
std::vector<IN_ITEMS> catalogue_of(int count);
