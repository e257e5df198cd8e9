#pragma once

#include "platform/dbf/table.h"

/// The highest code among the rows that `counts`, plus one; 1 when there is none. Gaps are not filled, but
/// the code of a deleted highest row is given again. Outside a write it is only a proposal.
template <class Row, class Predicate>
Whole next_code(const dbf::Table<Row>& table, Whole Row::*code, Predicate counts) {
    Whole highest = 0;
    for (const Row& row : table.where(counts)) highest = std::max(highest, row.*code);
    return exact::narrow(exact::Wide{highest} + 1);
}

template <class Row>
Whole next_code(const dbf::Table<Row>& table, Whole Row::*code) {
    return next_code(table, code, [](const Row&) { return true; });
}
