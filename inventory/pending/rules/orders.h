#pragma once

// Purchase orders as a whole. One is stored once and never changed by its screen, and moves no stock.

#include "inventory/pending/rules/pending_document.h"

inline const QString supplier_box = QStringLiteral("cmbnom_prov");

/// Ascending.
std::vector<Whole> order_numbers(const Tables& tables);

/// As stored. A number without a header gives an empty order of today.
PendingDocument load_order(const Tables& tables, Whole number, Date today);

/// The header holds what the screen shows: previewed number, date, rate, supplier and user. A refusal may
/// clear the line at fault. Gives the number that the order got.
Outcome<Whole> save_order(Tables& tables, Period year, PendingDocument& order);
