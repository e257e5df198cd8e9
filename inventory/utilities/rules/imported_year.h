#pragma once

// What a year brought from outside must say of itself before it takes the place of this one.

#include "common/data/tables.h"

/// Refuses the first contradiction among the year's items, categories, headers and lines, naming its table,
/// record, field and value: a line of an item that does not exist, a line without exactly one header of its
/// kind and number, a kind that no document has, a negative quantity, a date outside `year`, an item of a
/// category that does not exist, and an item whose stock or value is not what its lines give.
void check_year_agrees(const Write& write, Period year, const dbf::Progress& progress);
