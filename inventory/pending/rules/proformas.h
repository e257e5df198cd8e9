#pragma once

// Pro-formas as a whole. One is stored once and never changed by its screen, and moves no stock.
//
// A save runs the checks in the order in which they stand here, with its questions and the availability
// messages in between. The header holds what the screen shows; its `no_clie` is the identified client, or 0.

#include "inventory/pending/rules/pending_document.h"

inline const QString proformas_title = QStringLiteral("PROFORMAS");
inline const QString proforma_date_box = QStringLiteral("txtfe_fact");

/// The counter's number, or 0 when a stored line already has it.
Whole proposed_proforma_number(const Tables& tables);

/// The first one in the register. NIT 0 is nobody's.
std::optional<IN_CLIE> client_with_nit(const Tables& tables, Whole nit);

/// Whether the save keeps the identified client, rather than adding one: the register has that number with
/// that NIT.
bool keeps_identified(const Table<IN_CLIE>& clients, Whole no_clie, Whole nit);

/// A stored pro-forma as it is shown again: with today's names of client and items, and worked out anew.
PendingDocument brought_back(const Tables& tables, PendingDocument proforma);

Verdict check_proforma_number(Whole number);

/// The header, the items and their stock. A refusal may clear the line at fault, or its quantity, or a date
/// earlier than the latest of the year.
Verdict check_proforma(const Tables& tables, Period year, PendingDocument& proforma, Decimal<2> iva_debit);

/// What is left of the lines once queue and reserve have been counted.
Verdict check_proforma_lines(const PendingDocument& proforma);

/// Takes the number, brings the client register in step and stores the pro-forma. Gives its header.
/// `identified_as` is the name that the register gave the identified client: a name typed otherwise becomes
/// that client's, one left as it was changes nothing in the register. A name typed otherwise over one that
/// another user has changed in the register since refuses the save.
Outcome<IN_GLOSA_POC> save_proforma(Tables& tables, PendingDocument proforma, const QString& identified_as);
