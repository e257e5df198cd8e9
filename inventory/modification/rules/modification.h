#pragma once

#include "inventory/documents/rules/movement.h"

/// Makes `edited` replace the stored document of its kind, number and sequence, and replays the history of
/// every item that the document held or now holds. It is one write: a refusal leaves the tables untouched.
///
/// `shown` is the document as it was read when the user began: should its header or lines read otherwise
/// now, another user has changed it since, and the save is refused rather than undo that change. The
/// refusal says so, and when only the lines' costs moved, it names the earlier document whose modification
/// costed them again, where that can be told.
///
/// Of the header only what the screens let the user change is taken. Whatever the outcome, `edited` loses its
/// lines without a code and holds them as they were checked, each changed line worked out again; a line at
/// fault may have been cleared.
Verdict modify_document(Tables& tables, const Document& shown, Document& edited, Decimal<2> p_cf_ivae);

/// A line that still reads as a stored one in every figure typed on a line of its kind (item and quantity,
/// and an entry's amount or a sale's price) is given back all the figures that it was stored with; an
/// entry's, until the credit starts or stops applying. False when it reads otherwise and must be worked out
/// again.
bool keep_stored_figures(Movement movement, const std::vector<IN_TRANS>& stored, IN_TRANS& line);

/// The IVA percentage that the changed lines of a corrected document are worked out at, so that one invoice
/// never holds two. A sale's is the one that its stored lines carry, whatever the setting says now. An
/// entry's is the one that its lines still reading as stored carry as `lines` hold them, and the setting's
/// when every line has been worked out again, as leaving the document number does. The setting's when no line
/// tells.
Decimal<2> document_rate(const IN_GLOSA& header, const std::vector<IN_TRANS>& lines,
                         const std::vector<IN_TRANS>& stored, Decimal<2> p_cf_ivae);

/// Each line of a sale being corrected takes the price at which the stored sale sold its item, wherever the
/// line stands: of the stored lines of that item, the one of the same quantity first, then the others in
/// stored order. An item new to the sale takes its catalogue price, and is refused at its row without one.
Verdict price_sale_lines(Tables& tables, const std::vector<IN_TRANS>& stored, std::vector<IN_TRANS>& lines);

/// A stored line leaves its document only when the user deletes it. A row that held an item of the stored
/// document, and lost its code to one that no item has, gets back what it `held`; false for any other row.
bool give_back_stored_line(const std::vector<IN_TRANS>& stored, const IN_TRANS& held, IN_TRANS& line);

/// A group exit's shares would no longer add up.
Verdict check_can_modify(const IN_GLOSA& header);

/// How much of the item these lines hold.
Decimal<2> quantity_held(const std::vector<IN_TRANS>& lines, const QString& code);

/// `cod_seek`, but an item that has run out, and so has no average, keeps the cost of its stored line: a line
/// worth nothing could not be saved. A sale's line takes the price at which the sale sold its item; one of an
/// item new to the sale takes the catalogue's, and the clerk, who does not see prices here, is told so.
Verdict seek_modified_code(Tables& tables, Movement movement, const std::vector<IN_TRANS>& stored,
                           IN_TRANS& line);

/// Documents are never deleted.
Refusal refusal_to_delete(Whole e_s);
