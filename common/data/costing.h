#pragma once

// What a line's derived values are, given what was typed on it. Each value is rounded before the next one
// uses it. A line whose quantity is not above zero is left as it is. `iva` is the percentage that applies
// to the line: 0 on a document without an invoice.

#include "common/data/movement_tables.h"
#include "common/data/pending_tables.h"

/// What a quantity is worth at a unit cost or price.
Decimal<3> value_at(Decimal<6> unit_value, Decimal<2> quantity);

/// The IVA contained in an invoiced amount.
Decimal<3> iva_of(Decimal<3> amount, Decimal<2> iva);

/// From quantity and invoice amount: unit price, IVA credit, unit cost net of the credit, value at cost.
void cost_entry_line(IN_TRANS& line, Decimal<2> iva);

/// As an entry's, but the credit is rounded a second time, to the two decimals that an order keeps.
void cost_order_line(IN_TRANS_POC& line, Decimal<2> iva);

/// From quantity and unit cost: the value at cost.
void cost_exit_line(IN_TRANS& line);

/// As an exit's, and from the price: the sale amount and its IVA.
void cost_sale_line(IN_TRANS& line, Decimal<2> iva);

/// From quantity, unit cost, price and discount: value at cost, discounted price and line amount.
void cost_proforma_line(IN_TRANS_POC& line);
