#include "common/ui/notice.h"

#include "common/data/tables.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

enum class Place { corner, centre };

constexpr int busy_milliseconds = 200;
constexpr int paint_interval_milliseconds = 50;

QRect main_window_area() {
    QWidget* window = QApplication::activeWindow();
    while (window && window->parentWidget()) window = window->parentWidget()->window();
    return window ? window->geometry() : QGuiApplication::primaryScreen()->availableGeometry();
}

class NoticeWindow : public QLabel {
public:
    enum class Kind { passing, waiting, progress };

    static NoticeWindow& get() {
        if (!window_) window_ = new NoticeWindow;
        return *window_;
    }

    static void clear() {
        if (window_) window_->hide();
    }

    static bool holds_input() { return window_ && window_->isVisible() && window_->kind_ != Kind::passing; }

    void display(const QString& text, Kind kind, Place place) {
        ++shown_;
        kind_ = kind;
        setText(text);
        adjustSize();
        const QRect area = main_window_area();
        move(place == Place::centre ? area.center() - rect().center()
                                    : QPoint(area.right() - width() - 24, area.top() + 24));
        show();
        raise();
    }

    /// Takes away what is on show now, unless another notice has replaced it by then.
    void hide_after(int milliseconds) {
        QTimer::singleShot(milliseconds, this, [this, shown = shown_] {
            if (shown == shown_) hide();
        });
    }

    /// Returns the key that ended the wait. 0 milliseconds waits without limit.
    QString wait(int milliseconds) {
        QEventLoop loop;
        waiting_ = &loop;
        key_.clear();
        if (milliseconds > 0) QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
        waiting_ = nullptr;
        kind_ = Kind::passing;
        return key_;
    }

private:
    NoticeWindow() : QLabel(nullptr, Qt::ToolTip) {
        setObjectName("wait_window");
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setStyleSheet("background: #fff8d6; color: #1c1c1c; border: 1px solid #8a7a2e; padding: 12px 18px;"
                      "font-weight: bold;");
        qApp->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
    }

    // Input is met where it enters, at the window system's windows, so that each press counts once.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!isVisible()) return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::Shortcut) return take_input({});
        if (type == QEvent::InputMethod) return holds_input();
        if (!target->isWindowType()) return false;
        if (type == QEvent::KeyPress) return take_input(static_cast<QKeyEvent*>(event)->text());
        if (type == QEvent::MouseButtonPress) return take_input({});
        return holds_input() && (type == QEvent::MouseButtonDblClick || type == QEvent::Wheel);
    }

    /// True when the press is used up here.
    bool take_input(const QString& key) {
        if (kind_ == Kind::passing) hide();
        if (waiting_) {
            key_ = key;
            waiting_->quit();
        }
        return kind_ != Kind::passing;
    }

    static inline QPointer<NoticeWindow> window_;

    Kind kind_ = Kind::passing;
    int shown_ = 0; ///< counts the notices, so that a late timer leaves a newer one alone
    QEventLoop* waiting_ = nullptr;
    QString key_;
};

using Kind = NoticeWindow::Kind;

} // namespace

void passing_notice(const QString& text) {
    NoticeWindow::get().display(text, Kind::passing, Place::corner);
}

void timed_notice(const QString& text, int milliseconds) {
    NoticeWindow::get().display(text, Kind::waiting, Place::corner);
    NoticeWindow::get().wait(milliseconds);
    clear_notice();
}

void waiting_notice(const QString& text) {
    timed_notice(text, 0);
}

void clear_notice() {
    NoticeWindow::clear();
}

bool notice_holds_input() {
    return NoticeWindow::holds_input();
}

void show_busy_notice() {
    timed_notice(busy_notice, busy_milliseconds);
}

QString WaitWindowsCentrado(const QString& text, const QString& options, int timeout_seconds) {
    const bool waits = !options.contains("NOWA", Qt::CaseInsensitive);
    auto& window = NoticeWindow::get();
    window.display(text.isEmpty() ? "Presione una tecla para continuar..." : text,
                   waits ? Kind::waiting : Kind::passing, Place::centre);
    if (!waits) {
        if (timeout_seconds > 0) window.hide_after(timeout_seconds * 1000);
        return {};
    }
    QString key = window.wait(timeout_seconds * 1000);
    if (!options.contains("NOCL", Qt::CaseInsensitive)) window.hide();
    return key;
}

ProgressNotice::ProgressNotice(const QString& text) : text_(text) {
    pulse();
}

ProgressNotice::~ProgressNotice() {
    clear_notice();
}

void ProgressNotice::pulse() {
    if (since_painted_.isValid() && !since_painted_.hasExpired(paint_interval_milliseconds)) return;
    NoticeWindow::get().display(text_, Kind::progress, Place::centre);
    QCoreApplication::processEvents();
    since_painted_.start();
}

void ProgressNotice::pulse(const QString& text) {
    text_ = text;
    pulse();
}

std::function<void()> ProgressNotice::pulser() {
    return [this] { pulse(); };
}
