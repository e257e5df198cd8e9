#pragma once

#include "base/date.h"

#include <array>
#include <optional>

/// The types of fiscal year, which are numbered from 1: commercial, industrial, agricultural and mining.
inline constexpr std::array year_type_names{"Enero   - Diciembre", "Abril   - Marzo", "Julio   - Junio",
                                            "Octubre - Septiembre"};

inline Period fiscal_year(int start_year, int type) {
    const Date first(start_year, type * 3 - 2, 1);
    return {first, first.addYears(1).addDays(-1)};
}

/// Nothing when no type begins in the month of that day.
inline std::optional<int> year_type_of(Date first_day) {
    if (first_day.month() % 3 != 1) return std::nullopt;
    return first_day.month() / 3 + 1;
}
