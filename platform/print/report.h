#pragma once

// A layout joined to its rows, whatever their type: all that the output needs. See layout.h for how to
// declare one.

#include "base/value.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace print {

/// Letter size, either way.
enum class Paper { portrait, landscape };

/// `natural` puts numbers to the right and everything else to the left.
enum class Align { natural, left, centre, right };

struct Format {
    std::optional<Mask> mask;
    bool summed = false;     ///< in the lines of subtotals and totals
    bool blank_zero = false; ///< in the rows; a total shows its zero
    Align align = Align::natural;

    constexpr Format unless_zero() const { return {mask, summed, true, align}; }
};

constexpr Format masked(Mask mask) {
    return {mask};
}
/// The exact values are added: give the mask all their decimals, or the column will seem not to add up.
constexpr Format summed(Mask mask) {
    return {mask, true};
}
inline constexpr Format centred{.align = Align::centre};

/// A labelled value.
struct Field {
    QString label;
    Value value;
    std::optional<Mask> mask;
};

struct Signature {
    QString role;
    QString name;
};

/// What follows the last row, always on the same page as that row.
struct Closing {
    std::vector<Field> totals; ///< one under another at the right, the last one stressed
    QStringList paragraphs;
    std::vector<Signature> signatures;
};

struct Report {
    struct Column {
        QString heading;
        double width = 0;
        Format format;
    };
    struct Group {
        /// Both take the index of the group's first row. Without `subtotal` the group has no such line.
        std::function<QString(std::size_t)> heading;
        std::function<QString(std::size_t)> subtotal;
    };
    /// One row: a value for each column and a key for each group.
    struct Line {
        std::vector<Value> cells;
        std::vector<Value> keys;
        bool in_totals = true;
    };

    QString name;
    QString title;
    QStringList subtitles;
    Paper paper = Paper::portrait;
    std::optional<Field> number;
    std::vector<Field> fields;
    std::vector<Column> columns;
    std::vector<Group> groups;
    QString total;
    bool grid = false;
    Closing closing;
    /// Rows in the table's columns under the grand totals, counted in none.
    std::vector<std::vector<Value>> foot;

    std::size_t row_count = 0;
    /// Overwrites `line` with a row. Rows are asked for in any order and more than once. May throw.
    std::function<void(std::size_t index, Line& line)> read;
};

} // namespace print
