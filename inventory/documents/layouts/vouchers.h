#pragma once

#include "inventory/documents/rules/names.h"
#include "platform/print/report.h"

/// `IN_ORDEN`.
print::Report entry_voucher(const Document& entry, const HeaderNames& names);

/// `IN_PEDID`: an exit, or a sale, at cost.
print::Report exit_voucher(const Document& exit, const HeaderNames& names);

/// `IN_Ventas`: a sale at its prices. It goes to the client, so it shows no cost. A plain exit has no
/// prices, and comes out as the exit that it is.
print::Report sale_voucher(const Document& sale, const HeaderNames& names);

/// `IN_Ventas2`: what travels with the goods of a sale. It shows no amounts.
print::Report delivery_note(const Document& sale, const HeaderNames& names);
