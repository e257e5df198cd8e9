#include "common/ui/form.h"

#include "common/ui/grid_view.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

const char* style_name(Frame frame) {
    static constexpr std::array names{"none", "themed", "nom", "heavy", "modulo"};
    return names.at(static_cast<size_t>(frame));
}

QString band_name(const Look& look) {
    if (look.band == Band::none) return {};
    if (look.frame == Frame::modulo) return "SHP_Cabeza_Pie";
    return look.band == Band::header ? "SHP_CABEZA" : "SHP_PIE";
}

Qt::WindowFlags window_flags(const Look& look) {
    if (!look.title_bar) return Qt::Dialog | Qt::FramelessWindowHint;
    const auto flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return look.close_box ? flags | Qt::WindowCloseButtonHint : flags;
}

/// The width in which a window manager shows the whole caption beside its icon and its buttons, in a title
/// font that may be a fifth wider than the forms' own in bold.
int caption_room(const QWidget& form) {
    if ((form.windowFlags() & Qt::FramelessWindowHint) || form.windowTitle().isEmpty()) return 0;
    QFont bold = form.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(form.windowTitle()) * 6 / 5 + 6 * metrics.height();
}

QFrame* shape(const QString& name, QLayout* contents, int across, int down) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    contents->setContentsMargins(across, down, across, down);
    frame->setLayout(contents);
    return frame;
}

QLabel* heading_of(const Look& look) {
    if (look.frame == Frame::modulo) return label(look.heading, "LBL_TIT_FORM");
    auto* heading = label(look.heading, "Shape_STIT");
    heading->setProperty("role", "heading");
    return heading;
}

class KeyboardReturn : public QObject {
public:
    explicit KeyboardReturn(QWidget* form) : QObject(form), form_(form) {}

private:
    bool eventFilter(QObject* /*parent*/, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && form_->isVisible() &&
            !QApplication::activeModalWidget()) {
            form_->activateWindow();
        }
        return false;
    }

    QWidget* form_;
};

} // namespace

Form::Form(QWidget* parent, const Look& look)
    : QDialog(parent, window_flags(look)), close_box_(look.close_box), movable_(look.movable) {
    const bool modulo = look.frame == Frame::modulo;
    setObjectName(look.name);
    setWindowTitle(modulo ? "       MODULO : Inventarios" : look.caption);
    setProperty("frame", style_name(look.frame));

    QFrame* body = shape("SHP_Cuerpo", body_, 12, 10);
    QFrame* band = shape(band_name(look), band_, 10, 6);
    band->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    keeper_->set_areas({body, band});

    auto* parts = new QVBoxLayout;
    parts->setSpacing(0);
    if (!look.heading.isEmpty()) parts->addWidget(heading_of(look));
    if (look.band == Band::header) parts->addWidget(band);
    parts->addWidget(body, 1);
    if (look.band != Band::header) parts->addWidget(band);

    const int margin = modulo ? 4 : 0;
    setLayout(column({shape(modulo ? "SHP_MARGEN1" : "SHP_MARGEN0", parts, margin, margin)}));
    layout()->setContentsMargins(0, 0, 0, 0);
}

void Form::tell(const QString& text, const QString& title, Icon icon) {
    ::tell(isVisible() ? this : parentWidget(), text, title, icon);
}

bool Form::confirm(const QString& text, const QString& title, Icon icon) {
    return ::confirm(this, text, title, icon);
}

bool Form::refused(const Verdict& verdict) {
    if (!verdict) return false;
    switch (verdict->shown) {
    case Shown::in_box: tell(verdict->text, verdict->title, verdict->icon); break;
    case Shown::as_passing_notice: passing_notice(verdict->text); break;
    case Shown::as_waiting_notice: waiting_notice(verdict->text); break;
    }
    if (verdict->field.isEmpty()) return true;
    auto* control = findChild<QWidget*>(verdict->field);
    if (auto* grid = dynamic_cast<GridView*>(control); grid && verdict->line >= 0)
        grid->go_to(verdict->line, 0);
    focus_on(control);
    return true;
}

void Form::setVisible(bool visible) {
    if (visible && !isVisible()) {
        if (band_->isEmpty()) band_->parentWidget()->hide();
        const QRect room = screen()->availableGeometry();
        // Qt's own first size is at most two thirds of the screen, which would squeeze the wide forms; a form
        // narrower than its caption would have it cut short.
        if (!testAttribute(Qt::WA_Resized)) {
            resize(sizeHint().expandedTo({caption_room(*this), 0}).boundedTo(room.size() - QSize(16, 40)));
        }
        // Its own placing guesses at the window frames, and lands well above the centre.
        if (!testAttribute(Qt::WA_Moved)) move(room.center() - rect().center() - QPoint(0, 16));
        if (!movable_) placed_ = QRect(pos(), size());
        if (!focusWidget() || !focusWidget()->isEnabled()) focus_on(keeper_->neighbour(nullptr, true));
    }
    QDialog::setVisible(visible);
}

void Form::show_over_parent() {
    parentWidget()->installEventFilter(new KeyboardReturn(this));
    show();
}

void Form::close_like(QAbstractButton* button) {
    way_out_ = [this, button = QPointer(button)] {
        if (button && button->isEnabled() && button->isVisibleTo(this)) keeper_->press(button);
    };
}

void Form::close_like(Qt::Key key) {
    way_out_ = [this, key] { keeper_->act_on(key); };
}

void Form::closeEvent(QCloseEvent* event) {
    event->ignore();
    // Under a notice the form is still at work, and must not be destroyed.
    if (notice_holds_input()) return;
    // Once the window system's request has been dealt with: a form closed within it would not be destroyed,
    // and its tables would stay open.
    if (close_box_) {
        QTimer::singleShot(0, this, [this] { done(Rejected); });
    } else if (way_out_ && !close_asked_) {
        close_asked_ = true;
        QTimer::singleShot(0, this, [this] {
            close_asked_ = false;
            way_out_();
        });
    }
}

void Form::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & enlarged))
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~enlarged); });
}

// Back to its place when the window manager has dragged it away. One that it has maximised instead goes back
// there with its normal state, and would keep the maximised size if it were moved meanwhile.
void Form::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    const auto dragged = [this] {
        return placed_ && placed_->size() == size() && pos() != placed_->topLeft();
    };
    if (dragged()) {
        QTimer::singleShot(0, this, [this, dragged] {
            if (dragged()) move(placed_->topLeft());
        });
    }
}

// A form without a title bar is dragged by its background.
void Form::mousePressEvent(QMouseEvent* /*event*/) {
    if ((windowFlags() & Qt::FramelessWindowHint) && movable_) windowHandle()->startSystemMove();
}

// Reached only when the control that has the focus is disabled or hidden; the user's moves go through the
// keeper.
bool Form::focusNextPrevChild(bool next) {
    QWidget* control = keeper_->neighbour(focusWidget(), next);
    focus_on(control);
    return control != nullptr;
}
