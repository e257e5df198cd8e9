#pragma once

// Reading and storing purchase orders and pro-formas. Both kinds share two tables and differ in the field
// that holds their number.

#include "common/data/company_tables.h"
#include "common/data/party_tables.h"
#include "common/data/pending_tables.h"
#include "common/data/tables.h"

enum class PendingKind { order, proforma };

using PendingLines = std::vector<IN_TRANS_POC>;

struct PendingDocument {
    IN_GLOSA_POC header;
    PendingLines lines;
};

/// The headers or the lines of one document, in stored order. The number 0 names none.
template <class Row>
std::vector<Stored<Row>> records_of(const Tables& tables, PendingKind kind, Whole number) {
    if (number <= 0) return {};
    const Table<Row>& table = tables.table<Row>();
    return kind == PendingKind::order ? table.template find_all<&Row::no_oc>(number)
                                      : table.template find_all<&Row::no_p>(number);
}

/// A header without lines counts as not found.
Outcome<PendingDocument> find_pending(const Tables& tables, PendingKind kind, Whole number);

/// The order's supplier; when the register no longer has it, only the name stored on the order.
IN_PROV supplier_of(const Tables& tables, const IN_GLOSA_POC& order);

/// The header with its supplier or client as the register has them today. One who is no longer there keeps
/// the stored name, and has no NIT.
IN_GLOSA_POC with_current_party(const Tables& tables, PendingKind kind, IN_GLOSA_POC header);

/// The firm that issues the documents.
EMPRESAS own_company(const Tables& tables);

/// The numbers that the next order and pro-forma will get. Outside a write they are only a preview.
Stored<FC_CODIG> next_numbers(const Tables& tables);

/// Appends the header, and the lines with their copies of its values.
void append_pending(Write& write, const PendingDocument& document);
