#pragma once

// What the lines of orders and of pro-formas have in common.

#include "base/value.h"
#include "common/data/catalogue_tables.h"
#include "inventory/pending/rules/pending_document.h"

/// The box in which a line begins.
inline const QString item_code_box = QStringLiteral("COD_PRODB");

inline IN_TRANS_POC new_line(const IN_ITEMS& item, Decimal<2> quantity) {
    return {.cod_prod = item.cod_prod.trimmed(),
            .nom_prod = item.nom_prod,
            .nom_unid = item.nom_unid,
            .cantidad = quantity};
}

/// Null when no line holds the item.
inline const IN_TRANS_POC* line_of(const PendingLines& lines, const IN_ITEMS& item) {
    const auto line = std::ranges::find(lines, item.cod_prod.trimmed(), &IN_TRANS_POC::cod_prod);
    return line == lines.end() ? nullptr : &*line;
}
