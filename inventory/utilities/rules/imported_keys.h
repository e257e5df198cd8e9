#pragma once

// What an import must keep of the year's own rules: the codes that the screens keep unique.

#include "common/data/tables.h"

/// Throws, naming the table, the field and the code, when one of `imported` holds a code twice that the
/// screens keep unique: an item's code, a category, sub-category or unit, a party, a movement type, a user
/// or a day of the rate and UFV calendars.
void check_unique_keys(Write& write, const QStringList& imported, const dbf::Progress& progress = {});
