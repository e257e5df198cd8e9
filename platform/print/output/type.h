#pragma once

// Measuring and wrapping text. Lengths are in points. Widths come from a table of the characters' own
// advances, with no kerning or hinting, so they are the same on every device and cost next to nothing.

#include <QFont>

namespace print {

struct Type {
    double size = 8;
    bool bold = false;
    bool muted = false; ///< grey, for labels

    bool operator==(const Type&) const = default;

    double line_height() const { return size * 1.2; }
    double width(QStringView text) const;

    /// This type, or a smaller one if that is what it takes for `text` to fit in `room`.
    Type fitted(QStringView text, double room) const;
    /// Takes off `text` its first line that fits in `room`: up to a line end, a blank or, failing those, the
    /// last character that fits.
    QStringView take_line(QStringView& text, double room) const;

    /// For a painter on which a point is `magnified` units long.
    QFont font(double magnified) const;
};

} // namespace print
