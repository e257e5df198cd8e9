#pragma once

#include "inventory/reports/rules/balances.h"
#include "inventory/reports/rules/text_places.h"

/// What a stretch of the lines adds to the figures of each item code.
struct LineTotals {
    TextPlaces codes;
    std::vector<Figures> figures;          ///< by the place of the code
    std::vector<RecordNumber> first_lines; ///< likewise
    bool met_a_line = false;               ///< one dated after the period counts here too
};

/// All the year's lines, as a few stretches in stored order.
std::vector<LineTotals> total_lines(Tables& tables, Period period);
