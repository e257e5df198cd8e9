/*
 * Filters the application's events so that keys, clicks and access keys meant for one form are
 * settled before Qt delivers them. Keys go from `eventFilter` through `repeats_own_move` to
 * `take_key`, mouse presses to `take_click`, and shortcuts to `press`. `may_leave` runs the checks
 * while the old control still has the focus, and `move` then finds the next stop with `neighbour`,
 * which searches the areas given to `set_areas`. The flags `typing_`, `moved_itself_` and
 * `interrupted_` carry what one event has left behind over to a later one.
 */
#include "common/ui/focus_keeper.h"

#include "common/ui/messages.h"
#include "common/ui/notice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QWindow>

namespace {

// Declared ahead because the two overloads call each other, going down through widgets and layouts
// by turns.
void collect_controls(QWidget* widget, std::vector<QWidget*>& controls);

void collect_controls(QLayout* layout, std::vector<QWidget*>& controls) {
    for (int at = 0; at < layout->count(); ++at) {
        QLayoutItem* item = layout->itemAt(at);
        if (item->widget()) collect_controls(item->widget(), controls);
        if (item->layout()) collect_controls(item->layout(), controls);
    }
}

// A control that takes the focus is added whole, without a search of its inside. Any other widget
// counts as a mere container, and children outside its layout are not found. Hidden and disabled
// controls are collected too, so that `neighbour` can still go on from the place of a control that
// has just been disabled.
void collect_controls(QWidget* widget, std::vector<QWidget*>& controls) {
    if (widget->focusPolicy() != Qt::NoFocus) {
        controls.push_back(widget);
    } else if (widget->layout()) {
        collect_controls(widget->layout(), controls);
    }
}

bool is_modifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

/// Whether keys typed on into the control go in as text, rather than choose something or press it.
bool takes_text(QWidget* control) {
    // Null is allowed: both casts then give null and the answer is false, which `move` relies on
    // when there is no neighbour.
    if (qobject_cast<QLineEdit*>(control)) return true;
    const auto* own = dynamic_cast<SelfChecking*>(control);
    return own && own->takes_text();
}

// An option counts only while it is checked, so the keyboard reaches a group of exclusive options
// at the chosen one. `isVisibleTo` also holds before the form is shown, when `Form::setVisible`
// looks for the first control.
bool is_tab_stop(QWidget* control) {
    const auto* option = qobject_cast<QRadioButton*>(control);
    return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() &&
           control->isVisibleTo(control->window()) && (!option || option->isChecked());
}

/// The control that a click on `widget` would give the focus to.
QWidget* clicked_control(QWidget* widget) {
    while (widget && !widget->isWindow() && !(widget->focusPolicy() & Qt::ClickFocus)) {
        widget = widget->parentWidget();
    }
    if (!widget || widget->isWindow() || !widget->isEnabled()) return nullptr;
    while (widget->focusProxy()) widget = widget->focusProxy();
    return widget;
}

} // namespace

void focus_on(QWidget* control) {
    if (!control) return;
    control->setFocus(Qt::TabFocusReason);
    // Without this a box that already had the focus, or whose window is not active yet, would not start
    // afresh.
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->inputMask().isEmpty() ? box->selectAll() : box->setCursorPosition(0);
    }
}

// The keeper is found among the direct children of the window, where its constructor puts it. In a
// window without one, nothing happens.
void move_on(QWidget* control, Leave how) {
    for (QObject* child : control->window()->children()) {
        if (auto* keeper = dynamic_cast<FocusKeeper*>(child)) return keeper->move(how);
    }
}

void moved_by_itself(QWidget* control) {
    for (QObject* child : control->window()->children()) {
        if (auto* keeper = dynamic_cast<FocusKeeper*>(child)) return keeper->remember_own_move(control);
    }
}

// Installed on the application, the filter also sees events for other windows and objects, which
// is why `eventFilter` compares targets with this form.
FocusKeeper::FocusKeeper(QWidget* form) : QObject(form), form_(form) {
    qApp->installEventFilter(this);
}

void FocusKeeper::on_leave(QWidget* control, LeaveCheck check) {
    // Checks for one control add up and run in the order they were given, whereas a second action
    // for a key or for Enter replaces the first.
    checks_.emplace(control, std::move(check));
}

void FocusKeeper::on_key(Qt::Key key, std::function<void()> action) {
    key_actions_[key] = std::move(action);
}

void FocusKeeper::on_enter(QWidget* control, std::function<void()> action) {
    enter_actions_[control] = std::move(action);
}

QWidget* FocusKeeper::neighbour(QWidget* control, bool forward) const {
    std::vector<QWidget*> controls;
    for (QWidget* area : areas_) collect_controls(area, controls);
    if (!forward) std::reverse(controls.begin(), controls.end());
    // The list is turned so that it starts just after `control`. With A, B, C, D and `control` B,
    // the order becomes C, D, A, B going forward and A, D, C, B going back. The search thus wraps
    // round, and gives `control` itself when it is the only stop. A null or unlisted control
    // leaves the search at the start of the list.
    if (const auto at = std::find(controls.begin(), controls.end(), control); at != controls.end()) {
        std::rotate(controls.begin(), at + 1, controls.end());
    }
    const auto next = std::find_if(controls.begin(), controls.end(), is_tab_stop);
    return next == controls.end() ? nullptr : *next;
}

void FocusKeeper::move(Leave how) {
    QWidget* control = form_->focusWidget();
    const bool forward = how != Leave::back_tab && how != Leave::up;
    // Before the check, so that a full cell of a grid stays open and refuses the next key as a full box does.
    if (how == Leave::filled && !takes_text(neighbour(control, forward))) return;
    if (!may_leave(how)) return;
    if (how == Leave::enter && enter_actions_.contains(control)) {
        guarded(form_, enter_actions_[control]);
        return;
    }
    // Looked up afresh, since a check may have enabled, disabled or hidden controls.
    QWidget* next = neighbour(control, forward);
    if (how == Leave::filled && !takes_text(next)) return;
    focus_on(next);
    if (how == Leave::filled && form_->focusWidget() != control) remember_own_move(control);
}

void FocusKeeper::remember_own_move(const QWidget* from) {
    // A move counts as following a key only if nothing was clicked or shown since that key.
    // Otherwise an Enter after it is a new one and must act.
    moved_itself_ = typing_;
    landed_ = form_->focusWidget();
    const auto* own = dynamic_cast<const SelfChecking*>(from);
    further_digit_ = own ? own->refuses_further_digit() : QString{};
}

bool FocusKeeper::may_leave(Leave how) {
    QWidget* control = form_->focusWidget();
    if (!control || !control->isEnabled()) return true;
    // A check may open a window and let further input in. A second attempt to leave meanwhile is
    // refused, not checked again.
    if (checking_) return false;
    const QScopedValueRollback running(checking_, true);
    // Stays false unless the checks run to their end. The control's own check comes first, and the
    // first refusal stops the rest.
    bool allowed = false;
    guarded(form_, [&] {
        if (auto* own = dynamic_cast<SelfChecking*>(control); own && !own->may_leave(how)) return;
        const auto [first, last] = checks_.equal_range(control);
        allowed = std::all_of(first, last, [how](const auto& check) { return check.second(how); });
    });
    return allowed && form_->focusWidget() == control;
}

bool FocusKeeper::eventFilter(QObject* target, QEvent* event) {
    const QEvent::Type type = event->type();
    // A window opened by a check blocks this one and may take the release of the click.
    // `take_click` clears the flag before its check and reads it afterwards.
    if (type == QEvent::WindowBlocked || type == QEvent::MouseButtonRelease) interrupted_ = true;
    if (type == QEvent::WindowBlocked || type == QEvent::MouseButtonPress) typing_ = moved_itself_ = false;
    if (!event->isInputEvent() && type != QEvent::Shortcut) return false;
    if (notice_holds_input()) return false;
    switch (type) {
    case QEvent::ContextMenu: return target == form_->windowHandle();
    // Qt moves the focus before a widget sees a click, so clicks are met at the window.
    case QEvent::MouseButtonPress:
        if (target != form_->windowHandle()) return false;
        click_taken_ = take_click(static_cast<QMouseEvent*>(event));
        return click_taken_;
    case QEvent::MouseButtonDblClick: return target == form_->windowHandle() && click_taken_;
    case QEvent::KeyPress: {
        QWidget* control = form_->focusWidget() ? form_->focusWidget() : form_;
        // One key press is offered to several objects in turn, the window among them. Acting only
        // at the focused control, or at the form when there is none, handles it once.
        if (target != control) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        return repeats_own_move(control, key) || take_key(control, key);
    }
    case QEvent::Shortcut: {
        auto* button = qobject_cast<QAbstractButton*>(target);
        if (!button || button->window() != form_ || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        press(button);
        return true;
    }
    default: return false;
    }
}

bool FocusKeeper::repeats_own_move(const QWidget* control, const QKeyEvent* key) {
    // Shift and the like arrive as presses of their own, and must not use up the memory of the
    // move.
    if (is_modifier(key->key())) return false;
    // `std::exchange` stands first so that any other key clears the flag, even when the rest of
    // the condition fails. The keypad modifier is ignored, so the keypad's Enter counts too.
    const bool right_after = std::exchange(moved_itself_, false) && control == landed_ &&
                             (key->modifiers() & ~Qt::KeypadModifier) == 0;
    // Set before the control gets the key, because that key may fill it and lead to
    // `remember_own_move`.
    typing_ = true;
    const bool digit = !key->text().isEmpty() && key->text().front().isDigit();
    if (right_after && digit && !further_digit_.isEmpty()) {
        tell(form_, further_digit_, "Dato no válido", Icon::exclamation);
        return true;
    }
    return right_after &&
           (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab);
}

bool FocusKeeper::take_key(QWidget* control, QKeyEvent* key) {
    if (const auto action = key_actions_.find(key->key()); action != key_actions_.end()) {
        guarded(form_, action->second);
        return true;
    }
    // An access key reaches this far only when no control of the window owns it: it types nothing. AltGr,
    // which some keyboards need for characters, is Ctrl with Alt on Windows.
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key->text().isEmpty() &&
        key->text().front().isPrint()) {
        return true;
    }
    const auto* own = dynamic_cast<SelfChecking*>(control);
    // The control handles its own Enter, Tab and arrows. With Ctrl held they go on below, so
    // Ctrl+Tab leaves it.
    if (own && own->moves_inside() && !(modifiers & Qt::ControlModifier)) return false;

    auto* button = qobject_cast<QPushButton*>(control);
    switch (key->key()) {
    case Qt::Key_Tab: move(Leave::tab); return true;
    case Qt::Key_Backtab: move(Leave::back_tab); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: button ? button->click() : move(Leave::enter); return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Lists and options use the arrows to choose.
        if (!qobject_cast<QLineEdit*>(control) && !button && !control->inherits("QCheckBox")) return false;
        move(key->key() == Qt::Key_Up ? Leave::up : Leave::down);
        return true;
    default: return false;
    }
}

bool FocusKeeper::take_click(QMouseEvent* click) {
    clear_notice();
    QWidget* control = clicked_control(form_->childAt(click->position().toPoint()));
    const bool leaves = control && control != form_->focusWidget();
    if (click->button() == Qt::RightButton) {
        auto* own = dynamic_cast<SelfChecking*>(control);
        if (own && own->has_pop_up()) {
            if (!leaves || may_leave(Leave::click)) own->pop_up(click->globalPosition().toPoint());
        } else if (QWidget* focused = form_->focusWidget()) {
            // Goes through this filter again like a typed Enter. The press has already cleared
            // `moved_itself_`, so it is not dropped as a repeat.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(focused, &enter);
        }
        return true;
    }
    if (!leaves) return false;
    interrupted_ = false;
    // Swallowing the press keeps Qt from moving the focus after a refusal.
    if (!may_leave(Leave::click)) return true;
    // With its release gone, the press would stay down.
    if (interrupted_) focus_on(control);
    return interrupted_;
}

void FocusKeeper::press(QAbstractButton* button) {
    // A button that already has the focus is not being left, so no check runs.
    if (button == form_->focusWidget() || may_leave(Leave::access_key)) {
        focus_on(button);
        button->click();
    }
}

void FocusKeeper::act_on(Qt::Key key) {
    if (const auto action = key_actions_.find(key); action != key_actions_.end())
        guarded(form_, action->second);
}
