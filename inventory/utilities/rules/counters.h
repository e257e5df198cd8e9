#pragma once

#include "common/data/tables.h"

/// Passes the one record of a table of counters to `change` and stores it. An empty table gets its record.
template <class Row, class Change>
void change_counters(Write& write, Change change) {
    if (!write.table<Row>().first()) write.append(Row{});
    Stored<Row> counters = *write.table<Row>().first();
    change(counters);
    write.update(counters);
}

/// Raises IN_NTRAN and FC_CODIG wherever they would give out a number that a stored document already has.
/// Imported documents need this: a backup, for one, does not hold FC_CODIG. No counter is ever lowered.
void catch_up_counters(Write& write, const dbf::Progress& progress);
