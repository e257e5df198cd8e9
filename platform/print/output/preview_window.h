#pragma once

#include "platform/print/output/pages.h"

#include <QDialog>
#include <QTimer>
#include <exception>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLayout;
class QSpinBox;

namespace print {

class PageView;

/// Shows one page at a time. The pages of a long report are counted while the user reads the first.
class PreviewWindow : public QDialog {
public:
    PreviewWindow(const Report& report, const Letterhead& letterhead, QWidget* parent);

    const Report& report() const { return pages_.report(); }
    const Letterhead& letterhead() const { return pages_.letterhead(); }

    /// Modal. If a row cannot be read the window closes, and the exception is thrown from here.
    void run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* make_tool_bar();
    QAbstractButton* make_button(const QString& name, const QString& text, const QString& icon,
                                 const QString& key, std::function<void()> action);
    void make_page_box();
    void make_zoom_box();
    bool handle_key(int key);

    void go_to(int index);
    void count_some_pages();
    void show_position();
    void step_zoom(int direction);
    void guarded(const std::function<void()>& action);

    Pages pages_;
    int current_ = 0;
    std::exception_ptr failure_;
    QTimer counter_;

    PageView* view_;
    QSpinBox* page_box_ = nullptr;
    QLabel* page_count_ = nullptr;
    QComboBox* zoom_box_ = nullptr;
    std::vector<QAbstractButton*> backwards_;
    std::vector<QAbstractButton*> forwards_;
};

} // namespace print
