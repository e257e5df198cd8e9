#pragma once

// The marks that an entry leaves on its purchase order, and a sale on its pro-forma. They go into the write
// of that entry or sale, which must name IN_GLOSA_POC and IN_TRANS_POC. `document.no_oc` or `document.no_p`
// says which is meant; a document with neither touches nothing.

#include "common/data/movement_tables.h"
#include "inventory/pending/rules/pending_document.h"

/// Writes the document's numbers, which must be final, on the header and every line. It refuses when
/// another user has received the order or sold the pro-forma since it was picked.
[[nodiscard]] Verdict consume_pending(Write& write, const IN_GLOSA& document);

/// Carries a corrected `no_fact` into the marks.
void correct_pending_marks(Write& write, const IN_GLOSA& document);

/// What whoever picks the document is told when it is no longer pending.
Verdict check_pending(PendingKind kind, const IN_GLOSA_POC& header);
