#pragma once

#include "inventory/pending/rules/pending_document.h"

/// A row of the search list.
struct ListedPending {
    Whole number = 0;
    Date fecha;
    QString party; ///< the supplier's or client's name as stored on the document
    Whole nit = 0;
    Whole estado_fac = 0; ///< 1: it bears all the marks of an entry or a sale
};

/// Every document of the kind, by number.
std::vector<ListedPending> list_pending(const Tables& tables, PendingKind kind);

// Whether the searched text, trimmed and in capitals, stands anywhere in the value. An empty one always does.
bool number_matches(const ListedPending& row, const QString& text);
bool party_matches(const ListedPending& row, const QString& text);
bool nit_matches(const ListedPending& row, const QString& text);
