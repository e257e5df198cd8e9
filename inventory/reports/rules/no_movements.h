/*
 * Holds the wording of refusals for reports that find nothing. A `NoMovements` keeps the fixed
 * parts of a message and its `in` adds the dates, so one constant serves any period.
 */
#pragma once

#include "base/date.h"
#include "common/data/refusal.h"

inline const QString kardex_title = QStringLiteral("Kardex Físico Valorado");

/// What the kardex and the balances say when they find nothing.
inline Refusal nothing_to_report(const QString& title = kardex_title) {
    return {"No existen movimientos  ", title};
}

/// What a listing says when it finds nothing. The listings differ in their spelling.
struct NoMovements {
    // Both texts end in a space, because the date is appended directly.
    const char* on_day;
    const char* in_period;
    const char* title;

    Refusal in(Period period) const {
        // A period whose two ends are equal is one day and names one date; any other names both,
        // joined by " al  ".
        if (period.first == period.last) return {on_day + date_text(period.first), title};
        return {in_period + date_text(period.first) + " al  " + date_text(period.last), title};
    }
};

inline constexpr NoMovements no_entries{"No existen Entradas al almacen en fecha ",
                                        "No existen Entradas al almacen de ", "Entradas "};
// Takes its title from `no_entries`, which must therefore be defined above it.
inline constexpr NoMovements no_entries_lower_case{"No existen entradas al almacen en fecha ",
                                                   "No existen entradas al almacen de ", no_entries.title};
inline constexpr NoMovements no_exits{"No existen Salidas del almacen en fecha ",
                                      "No existen Salidas del almacen de ", "Salidas "};
inline constexpr NoMovements no_exits_lower_case{"No existen salidas del almacen en fecha ",
                                                 "No existen salidas del almacen de ", no_exits.title};
// Shares the one-day text and the title with `no_exits`; only the text for a range is its own.
inline constexpr NoMovements no_exits_of_items{no_exits.on_day, "No existen Salidad del almacen de ",
                                               no_exits.title};
