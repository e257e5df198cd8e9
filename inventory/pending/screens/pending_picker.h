#pragma once

#include "common/ui/screen.h"
#include "inventory/pending/rules/pending_document.h"

/// `in_boc`: a purchase order that is still pending, as stored.
std::optional<PendingDocument> pick_order(const Context& caller);

/// Asked before a pro-forma takes the place of what a screen holds.
bool confirm_proforma_search(Form& form);

/// `fc_bpp`: any pro-forma, as stored. The user has been told if it is queued or invoiced.
std::optional<PendingDocument> pick_proforma(const Context& caller);
