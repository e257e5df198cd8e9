#pragma once

#include "common/data/tables.h"

/// A scan of a table that may hold a million records, during which the windows keep painting.
template <class Row, class Visit>
void long_scan(const Table<Row>& table, const dbf::Progress& progress, Visit visit) {
    constexpr RecordNumber records_between_progress = 4096;
    table.scan([&](const Record<Row>& record) {
        if (progress && record.number() % records_between_progress == 0) progress();
        return dbf::answer_of(visit, record);
    });
}
