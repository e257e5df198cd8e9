/*
 * Finds a stored order or pro-forma, refreshes the party named on it, and appends new documents.
 * Lookups of supplier, client, company and counters have a fallback for a missing row, so callers
 * need not test for one. Headers and lines are separate rows joined by the document's number.
 */
#include "inventory/pending/rules/pending_document.h"

Outcome<PendingDocument> find_pending(const Tables& tables, PendingKind kind, Whole number) {
    const auto lines = records_of<IN_TRANS_POC>(tables, kind, number);
    const auto headers = records_of<IN_GLOSA_POC>(tables, kind, number);
    if (lines.empty() || headers.empty()) {
        const bool order = kind == PendingKind::order;
        return Refusal{order ? "Orden de Compra no Encontrada" : "Proforma no Encontrada", "Error",
                       Icon::stop};
    }
    // The first header in stored order stands for the document.
    return PendingDocument{headers.front(), {lines.begin(), lines.end()}};
}

IN_PROV supplier_of(const Tables& tables, const IN_GLOSA_POC& order) {
    if (const auto supplier = tables.table<IN_PROV>().find<&IN_PROV::no_prov>(order.no_prov))
        return *supplier;
    return {.nom_prov = order.nom_prov};
}

// Works on its own copy of the header, so the stored one keeps its old name. The NIT is refreshed
// for a pro-forma and left alone for an order.
IN_GLOSA_POC with_current_party(const Tables& tables, PendingKind kind, IN_GLOSA_POC header) {
    if (kind == PendingKind::order) {
        header.nom_prov = supplier_of(tables, header).nom_prov.trimmed();
    } else {
        const auto client = tables.table<IN_CLIE>().find<&IN_CLIE::no_clie>(header.no_clie);
        header.nom_clie = (client ? client->nom_clie : header.nom_clie).trimmed();
        header.nit = client ? client->nit : 0;
    }
    return header;
}

EMPRESAS own_company(const Tables& tables) {
    return tables.table<EMPRESAS>().first().value_or(Stored<EMPRESAS>{});
}

Stored<FC_CODIG> next_numbers(const Tables& tables) {
    return tables.table<FC_CODIG>().first().value_or(Stored<FC_CODIG>{});
}

void append_pending(Write& write, const PendingDocument& document) {
    write.append(document.header);
    // Each line is copied because the header's values are written into it, while the caller's
    // document stays as it was.
    for (IN_TRANS_POC line : document.lines) {
        dbf::copy_fields(document.header, line);
        write.append(line);
    }
}
