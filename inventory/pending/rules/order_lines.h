#pragma once

// The lines of a purchase order as they are typed. An order holds each item at most once.

#include "inventory/pending/rules/pending_lines.h"

inline const QString order_title = QStringLiteral("ORDEN DE COMPRA");

/// An item that is kept out of stock control cannot be ordered.
Verdict check_orderable(const IN_ITEMS& item);

/// A negative quantity asks for the item's line to be removed, and then the amount does not matter.
Verdict check_order_figures(Decimal<2> quantity, Decimal<2> amount);

/// Appends the costed line, or with a negative quantity removes the item's. An order holds only items under
/// stock control.
Verdict enter_order_line(PendingLines& lines, const IN_ITEMS& item, Decimal<2> quantity, Decimal<2> amount,
                         Decimal<2> iva);
