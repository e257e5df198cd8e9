#pragma once

// What happens to a line while it is typed. These rules change the line even when they have something to
// tell the user; a line whose item does not exist loses its code.

#include "inventory/documents/rules/movement.h"

/// Fills the line from the item whose code was typed on it. An exit or a sale proposes the whole stock.
Verdict cod_seek(Tables& tables, Movement movement, IN_TRANS& line);

/// What a line keeps when the item chosen for it in a look-up is no longer there.
enum class GoneItem { keeps_figures, empties_line };

/// Puts an item from a look-up on the line.
Verdict put_item(Tables& tables, Movement movement, const QString& code, IN_TRANS& line,
                 GoneItem gone = GoneItem::keeps_figures);

/// Cuts the quantity of an exit or a sale down to the item's stock, plus what this document has already
/// taken out of it.
Verdict ver_cant(Tables& tables, Movement movement, IN_TRANS& line, Decimal<2> already_taken = 0);

/// Works out the line's derived values. `iva` is the percentage that applies: 0 without an invoice.
void subtotal(Movement movement, IN_TRANS& line, Decimal<2> iva);

/// The percentage that applies to the lines of that document.
Decimal<2> iva_on(const IN_GLOSA& header, Decimal<2> p_cf_ivae);

/// A quantity, amount or price has been typed: `ver_cant` where stock goes out, then `subtotal`.
Verdict accept_figures(Tables& tables, Movement movement, IN_TRANS& line, Decimal<2> iva,
                       Decimal<2> already_taken = 0);
