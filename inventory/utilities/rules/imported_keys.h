#pragma once

// What an import must keep of the year's own rules: the codes that the screens keep unique.

#include "common/data/tables.h"

/// Throws, naming the file that `table` was imported from, the field and the code, when the table holds a
/// code twice that the screens keep unique: an item's code, a category, sub-category or unit, a party, a
/// movement type, a user or a day of the rate and UFV calendars.
void check_unique_keys(Write& write, const QString& table, const QString& source_path,
                       const dbf::Progress& progress = {});
