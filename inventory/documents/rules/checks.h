#pragma once

// The checks of entries, exits and sales, beside those that all documents share. In a header, a code of 0
// means that nothing was chosen.

#include "common/data/document_checks.h"
#include "inventory/documents/rules/movement.h"

using Lines = std::vector<IN_TRANS>;

/// The lines that a check of amounts judges.
using Judged = std::function<bool(const IN_TRANS&)>;

/// What is typed or worked out as the line's amount must not be 0, and some line must be worth something.
Verdict check_amounts(Movement movement, const Lines& lines, const Judged& judged = EveryLine{});
Verdict check_has_value(Movement movement, const Lines& lines, const Judged& judged = EveryLine{});

/// Each figure that a line stores fits its field: its invoice amount, unless it is already stored in one of
/// the lines that these replace, its unit price and cost, and its values at cost and at sale price.
Verdict check_amounts_fit(const Lines& lines, const Lines& replaced = {});

Verdict check_document_number(const IN_GLOSA& header);

enum class Saving { new_document, correction };
Verdict check_header(Tables& tables, const IN_GLOSA& header, Saving saving);
