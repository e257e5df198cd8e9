/*
 * Lets the user leaf through a report by button, key or page number, and change the zoom. Every
 * move to another page goes through go_to(), which has the breaks found as far as needed and hands
 * the page to the view. Meanwhile a timer finds the remaining breaks in short slices, so that the
 * window keeps responding. Both read rows and so run inside guarded(), which keeps the first
 * exception and closes the window; run() then throws it again.
 */
#include "platform/print/output/preview_window.h"

#include "platform/print/output/page_view.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <array>
#include <climits>

namespace print {
namespace {

constexpr std::array zoom_steps{50, 75, 100, 125, 150, 200, 300};
constexpr int last_page = INT_MAX;

} // namespace

// `pages_` comes before `view_`, which needs its paper size.
PreviewWindow::PreviewWindow(const Report& report, const Letterhead& letterhead, QWidget* parent)
    : QDialog(parent), pages_(report, letterhead), view_(new PageView(pages_.paper(), this)) {
    setObjectName("report_preview");
    setWindowTitle("Vista previa - " + report.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(QSize(1320, 960).boundedTo(screen()->availableSize() - QSize(24, 56)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(make_tool_bar());
    layout->addWidget(view_, 1);
    view_->setObjectName("page_view");
    view_->installEventFilter(this);
    view_->setFocus();

    // Not guarded, so an exception here goes straight to whoever creates the window.
    view_->show_page(pages_.page(0));
    show_position();
    connect(&counter_, &QTimer::timeout, this, [this] { count_some_pages(); });
    // Short reports were counted in full when `pages_` was built and need no timer.
    if (!pages_.complete()) counter_.start(5);
}

void PreviewWindow::run() {
    exec();
    if (failure_) std::rethrow_exception(failure_);
}

QLayout* PreviewWindow::make_tool_bar() {
    backwards_ = {
        make_button("first_page", "Primera", "go-first", "Inicio", [this] { go_to(0); }),
        make_button("previous_page", "Anterior", "go-previous", "Re Pág", [this] { go_to(current_ - 1); })};
    forwards_ = {make_button("next_page", "Siguiente", "go-next", "Av Pág", [this] { go_to(current_ + 1); }),
                 make_button("last_page", "Última", "go-last", "Fin", [this] { go_to(last_page); })};
    // Made before the layout is filled, since the label needs the page box as its buddy.
    make_page_box();
    make_zoom_box();
    auto* page_label = new QLabel("&Página", this);
    page_label->setBuddy(page_box_);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 5, 8, 5);
    bar->setSpacing(6);
    for (auto* button : backwards_) bar->addWidget(button);
    bar->addWidget(page_label);
    bar->addWidget(page_box_);
    bar->addWidget(page_count_);
    for (auto* button : forwards_) bar->addWidget(button);
    bar->addStretch();
    bar->addWidget(make_button("zoom_out", "Reducir", "zoom-out", "-", [this] { step_zoom(-1); }));
    bar->addWidget(zoom_box_);
    bar->addWidget(make_button("zoom_in", "Ampliar", "zoom-in", "+", [this] { step_zoom(1); }));
    bar->addStretch();
    bar->addWidget(make_button("close_preview", "Cerrar", "window-close", "Esc", [this] { reject(); }));
    return bar;
}

QAbstractButton* PreviewWindow::make_button(const QString& name, const QString& text, const QString& icon,
                                            const QString& key, std::function<void()> action) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(QIcon::fromTheme(icon));
    // The key is only named here. It works because handle_key(), or QDialog for Esc, answers to
    // it, so the two must be changed together.
    button->setToolTip(QString("%1 (%2)").arg(text, key));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // A click leaves the keyboard with the view or the page box.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, std::move(action));
    return button;
}

void PreviewWindow::make_page_box() {
    page_box_ = new QSpinBox(this);
    page_box_->setObjectName("page_number");
    // The range does not depend on the number of pages, which may not be known yet. A number past
    // the end is accepted, and go_to() puts the last page in its place.
    page_box_->setRange(1, 9'999'999);
    page_box_->setAlignment(Qt::AlignRight);
    page_box_->setButtonSymbols(QSpinBox::NoButtons);
    // Without this, typing 125 would go to pages 1 and 12 on the way.
    page_box_->setKeyboardTracking(false);
    page_box_->installEventFilter(this);
    connect(page_box_, &QSpinBox::valueChanged, this, [this](int number) { go_to(number - 1); });
    page_count_ = new QLabel(this);
    page_count_->setObjectName("page_count");
    // Room kept in advance, so that the bar does not shift when the count replaces the dots.
    page_count_->setMinimumWidth(fontMetrics().horizontalAdvance("de 99999"));
}

void PreviewWindow::make_zoom_box() {
    zoom_box_ = new QComboBox(this);
    zoom_box_->setObjectName("zoom");
    zoom_box_->setFocusPolicy(Qt::NoFocus);
    // The data of each item is what set_zoom() takes, and also what findData() looks for.
    zoom_box_->addItem("Página completa", PageView::whole_page);
    zoom_box_->addItem("Ancho de página", PageView::page_width);
    for (const int percent : zoom_steps) zoom_box_->addItem(QString("%1 %").arg(percent), percent);
    connect(zoom_box_, &QComboBox::currentIndexChanged, this,
            [this] { view_->set_zoom(zoom_box_->currentData().toInt()); });
    // The first item became current when it was added. Either choice here differs from it, so the
    // change is signalled and reaches the view.
    zoom_box_->setCurrentIndex(
        zoom_box_->findData(report().paper == Paper::portrait ? 125 : PageView::page_width));
}

/// The page box and the view would take the paging keys for themselves.
bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys handled here go no further, so in the page box Home, End, plus and minus do not edit
    // the number.
    if (event->type() == QEvent::KeyPress && handle_key(static_cast<QKeyEvent*>(event)->key())) return true;
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    if (!handle_key(event->key())) QDialog::keyPressEvent(event);
}

bool PreviewWindow::handle_key(int key) {
    switch (key) {
    case Qt::Key_Home: go_to(0); return true;
    case Qt::Key_PageUp: go_to(current_ - 1); return true;
    case Qt::Key_PageDown: go_to(current_ + 1); return true;
    case Qt::Key_End: go_to(last_page); return true;
    case Qt::Key_Minus: step_zoom(-1); return true;
    case Qt::Key_Plus: step_zoom(1); return true;
    default: return false;
    }
}

void PreviewWindow::go_to(int index) {
    guarded([&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard(QApplication::restoreOverrideCursor);
        pages_.reach(index);
        // Callers may pass -1 or `last_page`. If reach() fell short, all breaks are known: with 12
        // pages, `last_page` becomes 11.
        index = std::clamp(index, 0, pages_.known() - 1);
        if (index != current_) view_->show_page(pages_.page(index));
        // Set only once the page is shown, so after a failure it still names the page on view.
        current_ = index;
    });
    // Setting the value would otherwise signal a change and call go_to() again. It is set even
    // when the page stays the same, to correct a number that was too high.
    const QSignalBlocker quiet(page_box_);
    page_box_->setValue(current_ + 1);
    show_position();
}

void PreviewWindow::count_some_pages() {
    guarded([this] {
        const QDeadlineTimer slice(30);
        // Asking for page known() finds exactly one more break. The time is checked between pages
        // only, so a slow page can overrun the slice.
        while (!slice.hasExpired() && pages_.reach(pages_.known())) {
        }
    });
    if (pages_.complete()) counter_.stop();
    show_position();
}

void PreviewWindow::show_position() {
    page_count_->setText(pages_.complete() ? QString("de %1").arg(pages_.known()) : "de ...");
    for (auto* button : backwards_) button->setEnabled(current_ > 0);
    // While pages are still being counted there may be a next one, so the buttons stay enabled and
    // go_to() settles it.
    for (auto* button : forwards_) button->setEnabled(!pages_.complete() || current_ + 1 < pages_.known());
}

void PreviewWindow::step_zoom(int direction) {
    const int now = view_->percent();
    // The nearest step strictly above or below: from 110 to 125 or 100, from 100 to 125 or 75.
    // Below 50 this gives -1 and above 300 it gives 7, and both are ignored.
    const auto step = direction > 0 ? std::ranges::upper_bound(zoom_steps, now) - zoom_steps.begin()
                                    : std::ranges::lower_bound(zoom_steps, now) - zoom_steps.begin() - 1;
    if (step >= 0 && step < std::ssize(zoom_steps))
        zoom_box_->setCurrentIndex(zoom_box_->findData(zoom_steps.at(step)));
}

/// An exception must not travel through Qt's event loop: it is kept for `run`.
void PreviewWindow::guarded(const std::function<void()>& action) {
    // After a failure nothing more is run, so the first exception is the one that run() throws.
    if (failure_) return;
    try {
        action();
    } catch (...) {
        failure_ = std::current_exception();
        counter_.stop();
        reject();
    }
}

} // namespace print
