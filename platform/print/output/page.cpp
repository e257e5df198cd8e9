/*
 * Draws a finished page back to front: shades, then rules, then texts, so that a shade covers
 * neither lines nor words. The painter is handed back in the state it came in.
 */
#include "platform/print/output/page.h"

#include <QPainter>

namespace print {
namespace {

/// Fonts come in whole sizes only, so text is drawn this much larger by a painter that reduces it again.
constexpr double magnified = 20;

const QColor grey{85, 90, 98};
const QColor light_grey{200, 204, 210};

} // namespace

void Page::paint(QPainter& painter, const QRectF& paper) const {
    // The smaller ratio keeps both sides inside the paper: a page 612 by 900 on paper 612 by 792
    // is drawn at 0.88, centred across and starting at the top.
    const double scale = std::min(paper.width() / size.width(), paper.height() / size.height());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(paper.center().x() - size.width() * scale / 2, paper.top());
    painter.scale(scale, scale);

    for (const auto& [area, colour] : shades) painter.fillRect(area, colour);
    for (const auto& [line, stroke] : rules) {
        painter.setPen(stroke == Stroke::firm ? QPen(grey, 0.6) : QPen(light_grey, 0.35));
        painter.drawLine(line);
    }

    painter.scale(1 / magnified, 1 / magnified);
    const Type* in_use = nullptr;
    for (const auto& [baseline, text, type] : texts) {
        // Texts of one type in a row share one font, which is built again only when the type
        // changes.
        if (!in_use || *in_use != type) {
            painter.setFont(type.font(magnified));
            painter.setPen(type.muted ? grey : QColor(Qt::black));
            in_use = &type;
        }
        painter.drawText(baseline * magnified, text);
    }
    painter.restore();
}

} // namespace print
