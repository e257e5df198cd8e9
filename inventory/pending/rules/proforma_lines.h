#pragma once

// The lines of a pro-forma as they are typed or brought back.

#include "inventory/pending/rules/pending_lines.h"

Decimal<2> proforma_total(const PendingLines& lines);

/// The total in words, as the screen shows it.
QString total_in_words(Decimal<2> total);

/// Works every line's amounts out again.
void subtotal(PendingLines& lines);

/// The price must be above 0, and the amount and the value at the item's cost must fit a line.
Verdict check_proforma_figures(Decimal<2> quantity, Decimal<3> price, Decimal<6> cost);

/// Appends the line unless the item has one already, which is what the verdict says. Either way the lines of
/// less than one unit go, among them those that a save found short.
Verdict enter_proforma_line(PendingLines& lines, const IN_ITEMS& item, Decimal<2> quantity, Decimal<3> price);
