#pragma once

// The year that the benchmark works on: a builders' merchant whose stock never runs out, and whose items'
// balances are what their lines add up to. The same size always gives the same year.

#include "base/date.h"
#include "base/decimal.h"

inline const Period fiscal_year{{2016, 1, 1}, {2016, 12, 31}};
inline constexpr Decimal<2> iva_percentage = 13;

/// It comes in with entry 1, and then leaves in as many exits as there are items.
inline const QString busy_item = QStringLiteral("1-1-0001");

struct YearSize {
    int lines = 1'000'000;

    int documents() const { return lines / 10; }
    int items() const { return lines / 50; }
};

struct Year {
    QString drive;

    QString folder() const;
    QString lines_file() const { return folder() + "/IN_TRANS.DBF"; }
    void lay_down(YearSize size) const;
};
