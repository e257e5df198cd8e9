#include "inventory/pending/rules/pending_document.h"

#include "common/data/party_tables.h"

Outcome<PendingDocument> find_pending(const Tables& tables, PendingKind kind, Whole number) {
    const auto lines = records_of<IN_TRANS_POC>(tables, kind, number);
    const auto headers = records_of<IN_GLOSA_POC>(tables, kind, number);
    if (lines.empty() || headers.empty()) {
        const bool order = kind == PendingKind::order;
        return Refusal{order ? "Orden de Compra no Encontrada" : "Proforma no Encontrada", "Error",
                       Icon::stop};
    }
    return PendingDocument{headers.front(), {lines.begin(), lines.end()}};
}

IN_GLOSA_POC with_current_party(const Tables& tables, PendingKind kind, IN_GLOSA_POC header) {
    if (kind == PendingKind::order) {
        const auto supplier = tables.table<IN_PROV>().find<&IN_PROV::no_prov>(header.no_prov);
        header.nom_prov = (supplier ? supplier->nom_prov : header.nom_prov).trimmed();
    } else {
        const auto client = tables.table<IN_CLIE>().find<&IN_CLIE::no_clie>(header.no_clie);
        header.nom_clie = (client ? client->nom_clie : header.nom_clie).trimmed();
        header.nit = client ? client->nit : 0;
    }
    return header;
}
