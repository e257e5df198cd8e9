#pragma once

// The boxes that clerks type into. Typing the last character that a box holds moves on, like Enter, but
// never to a button (focus_keeper.h).

#include "base/value.h"
#include "common/data/showing.h"
#include "common/ui/cells.h"
#include "common/ui/focus_keeper.h"

#include <QLineEdit>

class InputBox : public QLineEdit, public SelfChecking {
public:
    virtual Value value() const = 0;
    /// `std::monostate` empties the box.
    virtual void set_value(const Value& value) = 0;
    /// How the box shows a value that it is given.
    virtual Showing showing() const { return {}; }

    /// Runs after each change that the user makes.
    void on_change(std::function<void()> action);
    /// Replaces moving on to the next control when the box becomes full.
    void on_filled(std::function<void()> action) { filled_ = std::move(action); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    InputBox(const QString& name, int characters);
    void filled() { filled_(); }
    /// Says why the box does not take what was typed. What it holds stays, to be corrected.
    void refuse(const QString& reason);
    /// Asks for room for that many digits whatever the layout, rather than for a share of its room.
    void ask_for_room(int characters);

private:
    int characters_;
    bool whole_ = false;
    std::function<void()> filled_;
};

enum class Typing { as_typed, capitals, digits, password };

/// Takes only characters that the tables can store.
class TextBox : public InputBox {
public:
    TextBox(const QString& name, int limit, Typing typing = Typing::as_typed);

    Value value() const override { return text(); }
    void set_value(const Value& value) override;
    Showing showing() const override {
        return {.limit = maxLength(), .capitals = typing_ == Typing::capitals};
    }

    /// Room for as many letters as the box holds, or as the longest name it shows has. A box that only
    /// shows a stored name cannot be scrolled through, so it needs the room of the longest.
    TextBox* showing_whole(std::optional<int> letters = {});

private:
    void keyPressEvent(QKeyEvent* key) override;

    Typing typing_;
};

/// Works like a calculator's display: the first digit replaces the number, digits push in from the right,
/// the point goes on to the decimals, minus changes the sign.
class NumberBox : public InputBox {
public:
    NumberBox(const QString& name, Mask mask);

    Number number() const { return number_; }
    Whole whole() const { return number_.whole(); }
    template <int N>
    Decimal<N> decimal() const {
        return number_.to<N>();
    }

    Value value() const override { return number_; }
    void set_value(const Value& value) override;
    Showing showing() const override { return {.mask = mask_}; }
    /// What a further digit is refused with once the box is full.
    QString full_refusal() const { return why_not('0'); }

private:
    void keyPressEvent(QKeyEvent* key) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool type(QChar character);
    QString why_not(QChar character) const;
    void show_typed();

    Mask mask_;
    Number number_;
    QString typed_; ///< the keys so far, such as "-12.5"; they count only while the text is not selected
};

/// dd/mm/yyyy, typed over in place. It cannot be left holding something that is no date.
class DateBox : public InputBox {
public:
    explicit DateBox(const QString& name);

    /// The empty date when the box is blank.
    Date date() const;

    Value value() const override { return date(); }
    void set_value(const Value& value) override;
    bool may_leave(Leave how) override;

private:
    void keyPressEvent(QKeyEvent* key) override;
};

/// What the clerk left in the box that showed `shown`: `shown` itself, whole, unless the box holds otherwise.
template <class T>
T left_in(const InputBox& box, const T& shown) {
    if (!left_otherwise(shown, box.value(), box.showing())) return shown;
    return from_value<T>(box.value());
}

/// The box as one that only shows its value.
template <class AnyBox>
AnyBox* display_only(AnyBox* box) {
    box->setEnabled(false);
    return box;
}

template <class Control>
Control* with_tooltip(Control* control, const QString& tooltip) {
    control->setToolTip(tooltip);
    return control;
}

/// A whole number that the up and down arrows also step, between two bounds.
class Spinner : public NumberBox {
public:
    Spinner(const QString& name, Mask mask);

    void set_bounds(Whole lowest, Whole highest) { bounds_ = {lowest, highest}; }
    bool may_leave(Leave how) override;
    QSize sizeHint() const override { return NumberBox::sizeHint() + QSize(48, 0); }

private:
    void step(int by);

    std::pair<Whole, Whole> bounds_;
};
