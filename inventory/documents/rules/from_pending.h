#pragma once

// An entry made from a purchase order, and a sale made from a pro-forma.

#include "inventory/documents/rules/movement.h"
#include "inventory/pending/rules/pending_document.h"

/// The lines with which the document begins, at the costs and prices of the pending one. They bear their
/// items' present names; an item that is gone leaves the name blank, for the save to refuse.
std::vector<IN_TRANS> lines_from_pending(Tables& tables, const PendingDocument& pending);

/// Pro-formas pass from year to year while exit numbers start again, so the exit that a sold one names may be
/// another document here.
Verdict check_sold_this_year(Tables& tables, const IN_GLOSA_POC& proforma);
