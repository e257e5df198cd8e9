#pragma once

// What a screen showed of a value, and whether the clerk left it otherwise. A box that shows a stored text in
// capitals, or cut to its length, and a cell that shows a figure to two decimals, show a value that the
// clerk never typed: leaving it as shown is no change, and it is never written back.

#include "base/value.h"

#include <functional>
#include <optional>

/// How a box or cell shows a value.
struct Showing {
    int limit = 0;         ///< the characters that a text box holds; 0 when it holds the whole text
    bool capitals = false; ///< the box shows and takes texts in capitals
    std::optional<Mask> mask;
    bool blank_zero = false; ///< a number 0 shows as a blank cell
    bool on_screen = true;   ///< false for a value that goes with another but is not shown itself
    /// For a code that the screen shows by the name that it stands for.
    std::function<QString(const Value&)> named;
};

/// The value as the box or cell shows it, without outer blanks.
QString as_shown(const Value& value, const Showing& showing);

/// Whether what the clerk left differs from what the box or cell showed: the one test of a change. A code
/// is judged by itself, not by its name.
bool left_otherwise(const Value& shown, const Value& left, const Showing& showing);
