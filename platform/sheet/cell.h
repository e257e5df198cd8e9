#pragma once

// What the two file formats have in common.

#include "base/value.h"

#include <functional>

namespace sheet {

/// Where a column takes its cell from: a pointer to a member of the row, or a lambda.
template <class Row>
using Cell = std::function<Value(const Row&)>;

/// Called again and again during a long export, on the caller's thread, so that its window keeps painting.
using Progress = std::function<void()>;
inline constexpr std::size_t rows_between_progress = 2048;

inline constexpr char date_format[] = "dd/mm/yyyy";

/// Spreadsheets hold every number as a binary fraction; this is the nearest one.
double cell_number(Number number);

/// The day as spreadsheets count it. The empty date has no count, nor has a day before March 1900, on
/// which the programs disagree: those are written as text.
std::optional<int> day_count(Date date);

/// The name on the tab of the sheet at `index`, counted from 0.
QString sheet_name(std::size_t index);

} // namespace sheet
