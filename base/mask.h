#pragma once

#include "base/decimal.h"

#include <string_view>

/// How a number is shown and typed, written as a picture: "999,999,999.99", "99.99", "9999999999".
struct Mask {
    int digits = 18; ///< before the point
    int decimals = 0;
    bool grouped = false;

    constexpr Mask() = default;
    constexpr Mask(const char* picture) : digits(0) {
        bool after_point = false;
        for (const char c : std::string_view{picture}) {
            if (c == '9') ++(after_point ? decimals : digits);
            if (c == '.') after_point = true;
            if (c == ',') grouped = true;
        }
    }

    /// Rounded to the mask's decimals. A number with more digits than the mask is shown whole.
    QString format(Number number) const;
    bool holds(Number number) const;
};
