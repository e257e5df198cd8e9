#pragma once

// The checks of a document, one by one: each kind of save runs them in an order of its own. In a header,
// a code of 0 means that nothing was chosen.

#include "inventory/documents/rules/movement.h"

using Lines = std::vector<IN_TRANS>;
using Check = std::function<Verdict()>;

Verdict first_refusal(std::initializer_list<Check> checks);

/// Drops the lines without a code, and the blanks around the others' codes.
void tidy(Lines& lines);

/// No quantity of 0, and nothing negative.
Verdict check_quantities(const Lines& lines);
/// What is typed or worked out as the line's amount must not be 0.
Verdict check_amounts(Movement movement, const Lines& lines);
Verdict check_duplicates(const Lines& lines);
/// The line of an item that does not exist is cleared.
Verdict check_items_exist(Tables& tables, Lines& lines);
Verdict check_has_value(Movement movement, const Lines& lines);
/// A line that asks for more than there is loses its quantity and cost, unless it is exempt from stock
/// control.
Verdict check_stock(Tables& tables, Lines& lines);

/// A refusal of a header value, with the title of that kind of document.
Refusal header_refusal(Whole e_s, const QString& text, const QString& field = {});
Verdict check_document_number(const IN_GLOSA& header);

enum class Saving { new_document, correction };
Verdict check_header(Tables& tables, const IN_GLOSA& header, Saving saving);
