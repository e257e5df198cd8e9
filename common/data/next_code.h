#pragma once

#include "platform/dbf/table.h"

/// The highest code among the rows that `counts`, plus one; 1 when there is none. Gaps are not filled, but
/// the code of a deleted highest row is given again. Outside a write it is only a proposal.
template <auto Code, class Predicate>
Whole next_code(const dbf::Table<dbf::RowOf<Code>>& table, Predicate counts) {
    Whole highest = 0;
    table.scan([&](const dbf::Record<dbf::RowOf<Code>>& record) {
        const Whole code = record.template get<Code>();
        if (code > highest && counts(record.row())) highest = code;
    });
    return exact::narrow(exact::Wide{highest} + 1);
}

template <auto Code>
Whole next_code(const dbf::Table<dbf::RowOf<Code>>& table) {
    return next_code<Code>(table, [](const auto&) { return true; });
}
