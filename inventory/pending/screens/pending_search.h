#pragma once

#include "common/ui/screen.h"
#include "inventory/pending/rules/pending_document.h"

/// The search list, `in_oc_buscar` or `fc_p_buscar`. Gives the number of the chosen document.
std::optional<Whole> search_pending(const Context& caller, PendingKind kind);
