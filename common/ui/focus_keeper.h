#pragma once

// The one mechanism for leaving a control.
//
// Every way in which the user moves the focus inside a form (Enter, Tab, arrows, a full box, a click, an
// access key) is caught here before Qt acts on it. The control's check then runs, once, while the control
// still has the focus, and may veto the move. Nothing is ever checked from a focus event, so message
// boxes, look-ups and switching windows run no check, and neither does `focus_on`.
//
// A full box moves on by itself, and clerks press Enter after it all the same. So an Enter or Tab pressed
// right after a box or cell has moved on by itself, before any other key or click and with nothing shown
// in between, is that same move and goes nowhere further. A full box moves on only to another box, or to a
// grid whose cells are typed into: never to a button, a drop-down list, a list, a check box or an option,
// where the keys typed on past the box would press or choose something. It stays, and refuses the next key
// as any full box does. A digit typed right after a full figure cell has moved on by itself to the next row
// of its grid is one typed on past that cell: it is refused with the cell's own message, and goes nowhere.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;

enum class Leave { enter, tab, back_tab, up, down, filled, click, access_key };

/// False keeps the focus where it is. A check that puts the focus somewhere itself also ends the move.
using LeaveCheck = std::function<bool(Leave)>;

/// A control with something of its own to settle or to say about keys and clicks.
class SelfChecking {
public:
    virtual ~SelfChecking() = default;

    /// Runs before the screen's check.
    virtual bool may_leave(Leave) { return true; }
    /// Whether Enter, Tab and the arrows move inside the control.
    virtual bool moves_inside() const { return false; }
    /// Whether the keys typed into the control go in as text.
    virtual bool takes_text() const { return false; }
    /// What a digit typed on after the control has filled and moved on by itself is refused with, rather
    /// than go into the next control; nothing lets it through.
    virtual QString refuses_further_digit() const { return {}; }
    /// Without a pop-up of its own, a right click acts as Enter.
    virtual bool has_pop_up() const { return false; }
    virtual void pop_up(QPoint /*global*/) {}
};

/// Gives the focus without running any check, as if the control had been reached with Tab.
void focus_on(QWidget* control);

/// What a control calls to hand the focus to its neighbour, checks included.
void move_on(QWidget* control, Leave how);

/// What a control that has moved on by itself inside, as a grid from a full cell to the next, tells its form.
void moved_by_itself(QWidget* control);

class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QWidget* form);

    void on_leave(QWidget* control, LeaveCheck check);
    /// The form sees this key before its controls, and no check runs.
    void on_key(Qt::Key key, std::function<void()> action);
    /// Where Enter in `control` leads, in place of the next control.
    void on_enter(QWidget* control, std::function<void()> action);

    void move(Leave how);
    /// A full box or cell of `from` has just moved on by itself.
    void remember_own_move(const QWidget* from);
    /// Clicks the button as its access key would, once the control that has the focus may be left.
    void press(QAbstractButton* button);
    /// Does what the form gives that key to do, if anything.
    void act_on(Qt::Key key);
    /// The next or previous control that can take the focus, in the order of the form's layouts.
    QWidget* neighbour(QWidget* control, bool forward) const;
    /// The keyboard visits what these hold, in this order.
    void set_areas(std::vector<QWidget*> areas) { areas_ = std::move(areas); }

private:
    bool eventFilter(QObject* target, QEvent* event) override;
    bool take_key(QWidget* control, QKeyEvent* key);
    bool take_click(QMouseEvent* click);
    bool repeats_own_move(const QWidget* control, const QKeyEvent* key);
    bool may_leave(Leave how);

    QWidget* form_;
    std::vector<QWidget*> areas_;
    std::multimap<QWidget*, LeaveCheck> checks_;
    std::map<QWidget*, std::function<void()>> enter_actions_;
    std::map<int, std::function<void()>> key_actions_;
    bool checking_ = false;
    bool interrupted_ = false;  ///< something shown by a check has taken the release of the click
    bool click_taken_ = false;  ///< the last press was not passed on, so neither is its double-click
    bool typing_ = false;       ///< the last input was a key, and nothing has been shown since
    bool moved_itself_ = false; ///< a full box or cell has moved on since the last key, click or window
    QPointer<QWidget> landed_;  ///< where that move led
    QString further_digit_;     ///< what the box that moved refuses a digit typed on past it with
};
