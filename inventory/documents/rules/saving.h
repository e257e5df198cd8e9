#pragma once

// Writing the movement store. Each save is one write, checks included, so it is whole or absent, a
// refused one uses no number, and the stock that it checked is the stock that it posts to.

#include "common/data/globals.h"
#include "inventory/documents/rules/movement.h"

/// Numbers the document, stores it, posts its lines to the items, and marks the order or pro-forma that
/// its header names. Gives its number.
/// Whatever the outcome, `typed` loses its lines without a code, and a line at fault may have been cleared.
Outcome<Whole> save_document(Tables& tables, const Globals& globals, Movement movement, Document& typed);

/// Rewrites on the stored header and its lines the values that can be corrected. Stock is not touched.
/// The new document number also goes to the order or pro-forma that the first line came from, unless a sale
/// is corrected as an exit.
/// Only the values that `typed` changes from `shown`, the header as the screen read it, are written: what
/// another user corrected meanwhile in the others stands. Should another user have changed one of them, or
/// the date or rate that goes with one, the correction is refused whole and names it.
Verdict correct_header(Tables& tables, const Globals& globals, Movement movement, const IN_GLOSA& shown,
                       const IN_GLOSA& typed);

/// Copies the header values that can be changed after the save.
void copy_corrected(const IN_GLOSA& typed, IN_GLOSA& stored);

/// Copies onto a line what it repeats of its header.
void stamp(IN_TRANS& line, const IN_GLOSA& header);
