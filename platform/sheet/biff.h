#pragma once

// The records of an Excel 97 workbook (BIFF8): the globals, then each sheet from its start to its end.

#include "base/value.h"
#include "platform/sheet/bytes.h"

#include <vector>

namespace sheet::biff {

inline constexpr int rows_per_sheet = 65'536;

/// The globals list the sheets, yet stand before them. They always take this much room, so they can be
/// written last.
inline constexpr int globals_size = 4096;
inline constexpr std::size_t most_sheets = 150;

/// `sheets` has the offset of each sheet's start in the stream.
Bytes globals(const std::vector<quint32>& sheets);

/// Its length does not depend on `rows`, so it can be written again once they are counted.
Bytes sheet_start(const std::vector<int>& widths, int rows);
Bytes sheet_end(bool selected);

void append_heading(Bytes& out, int column, const QString& name);
/// An empty text or date takes no cell.
void append_cell(Bytes& out, int row, int column, const Value& value);

} // namespace sheet::biff
