#pragma once

#include "common/ui/arrange.h"
#include "common/ui/boxes.h"
#include "common/ui/button.h"
#include "common/ui/choices.h"
#include "common/ui/loose_parts.h"
#include "common/ui/messages.h"
#include "common/ui/notice.h"

#include <QDialog>

/// `themed` has no border and the theme's background; `heavy` is `nom` with a broad border and dark bands.
enum class Frame { none, themed, nom, heavy, modulo };

/// Where the buttons stand. Without a band they stand unframed at the foot.
enum class Band { none, header, footer };

struct Look {
    QString name;
    QString caption; ///< the MODULO frame has its own
    QString heading; ///< title line inside the window; none when empty
    Frame frame = Frame::none;
    Band band = Band::none;
    bool title_bar = true;
    bool close_box = false;
    bool movable = true;
};

/// A window of either program: framed, centred, and closed only by its own buttons. Esc does nothing
/// unless the form gives it an action. It cannot be maximised, whatever the window manager offers.
class Form : public QDialog {
public:
    Form(QWidget* parent, const Look& look);

    /// Appends to the column of the form's contents.
    void add_to_body(const Items& items) { add(body_, items); }
    /// Appends to the row of its buttons.
    void add_to_band(const Items& items) { add(band_, items); }

    /// Runs before the user moves the focus out of `control`, and may keep it there.
    void on_leave(QWidget* control, LeaveCheck check) { keeper_->on_leave(control, std::move(check)); }
    void on_key(Qt::Key key, std::function<void()> action) { keeper_->on_key(key, std::move(action)); }
    /// Where Enter in `control` leads, in place of the next control.
    void on_enter(QWidget* control, std::function<void()> action) {
        keeper_->on_enter(control, std::move(action));
    }

    void tell(const QString& text, const QString& title, Icon icon = Icon::none);
    bool confirm(const QString& text, const QString& title, Icon icon = Icon::question);

    /// True when there is a refusal. It has then been shown, and the focus is on its field.
    bool refused(const Verdict& verdict);
    template <class T>
    bool refused(const Outcome<T>& outcome) {
        return refused(outcome.refusal());
    }

    /// Shows it without making it modal. A stray click on the main window does not take the keyboard from it.
    void show_over_parent();
    /// Closes the form.
    void leave() { done(Accepted); }

    /// A window without a close box may still be given one by the window manager. Closing it then does what
    /// this button does, checks of the box that is left included, and nothing while the button is disabled.
    void close_like(QAbstractButton* button);
    /// The same, as that key does.
    void close_like(Qt::Key key);
    /// The button, after `close_like`.
    Button* way_out(Button* button) {
        close_like(button);
        return button;
    }

    void setVisible(bool visible) override;

private:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    LooseParts loose_parts_;
    QVBoxLayout* body_ = column({});
    QHBoxLayout* band_ = row({});
    FocusKeeper* keeper_ = new FocusKeeper(this);
    bool close_box_;
    bool movable_;
    std::optional<QRect> placed_; ///< where a form that cannot be moved stays, and its size then
    std::function<void()> way_out_;
    bool close_asked_ = false; ///< so that a second click on the close box does not ask twice
};
