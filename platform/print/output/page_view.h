#pragma once

#include "platform/print/output/page.h"

#include <QAbstractScrollArea>

namespace print {

/// One sheet of paper on a grey desk.
class PageView : public QAbstractScrollArea {
public:
    /// A zoom is a percentage or one of these, which follow the size of the window.
    static constexpr int whole_page = -1;
    static constexpr int page_width = -2;

    /// `paper` is in points.
    PageView(QSizeF paper, QWidget* parent);

    void show_page(Page page);
    void set_zoom(int zoom);
    /// The zoom as a percentage.
    int percent() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize sheet_size() const;
    void fit_scroll_bars();

    QSizeF paper_;
    Page page_;
    int zoom_ = 100;
};

} // namespace print
