/*
 * Shows one page as a white sheet that can be scrolled and zoomed, redrawn from its shades, rules
 * and texts at every paint event. The zoom and the viewport give percent(), that gives
 * sheet_size(), and both the scroll ranges and the painted sheet follow from it. A change of zoom
 * or size must therefore refit the bars.
 */
#include "platform/print/output/page_view.h"

#include <QPainter>
#include <QScrollBar>

namespace print {
namespace {

constexpr int desk_margin = 12;
// At 96 pixels to the inch: a width of 612 points is 816 pixels at 100 percent.
constexpr double pixels_per_point_percent = 96.0 / 72 / 100;

} // namespace

PageView::PageView(QSizeF paper, QWidget* parent)
    : QAbstractScrollArea(parent), paper_(paper), page_{.size = paper} {
    setFrameShape(QFrame::NoFrame);
    // A bar that came and went would change the width that the page is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void PageView::show_page(Page page) {
    page_ = std::move(page);
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void PageView::set_zoom(int zoom) {
    zoom_ = zoom;
    fit_scroll_bars();
    viewport()->update();
}

int PageView::percent() const {
    if (zoom_ > 0) return zoom_;
    const QSizeF room = viewport()->size().shrunkBy({desk_margin, desk_margin, desk_margin, desk_margin});
    double scale = room.width() / paper_.width();
    if (zoom_ == whole_page) scale = std::min(scale, room.height() / paper_.height());
    // Cut down rather than rounded, so that a fitted sheet does not outgrow its room: a viewport
    // 800 pixels wide leaves 776 for 612 points, which gives 95. At least 1, however small the
    // window.
    return std::max(1, static_cast<int>(scale / pixels_per_point_percent));
}

QSize PageView::sheet_size() const {
    return (paper_ * pixels_per_point_percent * percent()).toSize();
}

void PageView::fit_scroll_bars() {
    const QSize room = viewport()->size();
    const QSize hidden = sheet_size() + QSize(2 * desk_margin, 2 * desk_margin) - room;
    const auto fit = [](QScrollBar* bar, int beyond, int visible) {
        bar->setRange(0, std::max(0, beyond));
        bar->setPageStep(visible);
        bar->setSingleStep(40);
    };
    fit(horizontalScrollBar(), hidden.width(), room.width());
    fit(verticalScrollBar(), hidden.height(), room.height());
}

void PageView::resizeEvent(QResizeEvent* /*event*/) {
    fit_scroll_bars();
}

void PageView::paintEvent(QPaintEvent* /*event*/) {
    const QSize size = sheet_size();
    const int left = std::max(desk_margin, (viewport()->width() - size.width()) / 2);
    const QRect sheet({left - horizontalScrollBar()->value(), desk_margin - verticalScrollBar()->value()},
                      size);
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(132, 138, 146));
    painter.fillRect(sheet.translated(3, 3), QColor(96, 101, 108));
    painter.fillRect(sheet, Qt::white);
    // A page made taller than the paper is reduced here to the same sheet.
    page_.paint(painter, sheet);
}

} // namespace print
