#pragma once

// The lines with which an entry or a sale begins when it is made from a pending document. They bear their
// items' present names; an item that is gone leaves the name blank, for the save to refuse.

#include "inventory/documents/rules/movement.h"
#include "inventory/pending/rules/pending_document.h"

/// Their costs are still the order's, until the entry's IVA is applied to them.
std::vector<IN_TRANS> lines_from_order(Tables& tables, const PendingDocument& order);

/// They keep the pro-forma's unit costs and discounted prices.
std::vector<IN_TRANS> lines_from_proforma(Tables& tables, const PendingDocument& proforma);
