#pragma once

#include "platform/dbf/new_table.h"

template <class Row>
QString table_name() {
    return QString::fromLatin1(Row::table);
}

template <class Row>
bool has_table(const QString& folder) {
    return dbf::table_exists(folder, table_name<Row>());
}

/// The only way in which an installation writes a table, so that it can never lose data.
template <class Row>
void create_missing_table(const QString& folder, const std::vector<Row>& rows = {}) {
    if (!has_table<Row>(folder)) dbf::create_table<Row>(folder, rows);
}
