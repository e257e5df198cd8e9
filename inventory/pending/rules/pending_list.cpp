/*
 * Builds the rows of the search list from the document headers and tests them against what the
 * user types. One scan serves both kinds, with `kind` choosing the number, the party's name and
 * one of the four marks.
 */
#include "inventory/pending/rules/pending_list.h"

#include "base/text.h"

std::vector<ListedPending> list_pending(const Tables& tables, PendingKind kind) {
    using H = IN_GLOSA_POC;
    const bool orders = kind == PendingKind::order;
    std::vector<ListedPending> rows;
    tables.table<H>().scan([&](const Record<H>& header) {
        const Whole number = orders ? header.get<&H::no_oc>() : header.get<&H::no_p>();
        if (number <= 0) return;
        // The lowest of the four is above 0 just when all four are: 12, 3, 1 and 0 give 0, so
        // `estado_fac` is 0.
        const Whole lowest_mark =
            std::min({header.get<&H::no_fact>(), header.get<&H::no_orden>(), header.get<&H::no_corre>(),
                      orders ? header.get<&H::no_entrada>() : header.get<&H::no_venta>()});
        rows.push_back({number, header.get<&H::fecha>(),
                        orders ? header.get<&H::nom_prov>() : header.get<&H::nom_clie>(),
                        header.get<&H::nit>(), lowest_mark > 0});
    });
    // Headers that share a number keep their stored order.
    std::ranges::stable_sort(rows, {}, &ListedPending::number);
    return rows;
}

// The digits may stand anywhere, so "17" finds 17, 170 and 217.
bool number_matches(const ListedPending& row, const QString& text) {
    return QString::number(row.number).contains(text);
}

bool party_matches(const ListedPending& row, const QString& text) {
    return text.isEmpty() || upper(row.party).contains(text);
}

// A row without a NIT is passed over for a typed "0" and matches just the empty text.
bool nit_matches(const ListedPending& row, const QString& text) {
    return text.isEmpty() || (row.nit > 0 && QString::number(row.nit).contains(text));
}
