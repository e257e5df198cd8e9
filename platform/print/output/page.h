#pragma once

#include "platform/print/output/type.h"

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <vector>

class QPainter;

namespace print {

enum class Stroke { faint, firm };

/// A finished page: what is on it and where, in points from the paper's top left corner. Painting it reads
/// no rows and cannot fail.
struct Page {
    struct Shade {
        QRectF area;
        QColor colour;
    };
    struct Rule {
        QLineF line;
        Stroke stroke;
    };
    struct Text {
        QPointF baseline;
        QString text;
        Type type;
    };

    QSizeF size;
    std::vector<Shade> shades;
    std::vector<Rule> rules;
    std::vector<Text> texts;

    /// As large as fits in `paper`, keeping its proportions.
    void paint(QPainter& painter, const QRectF& paper) const;
};

} // namespace print
