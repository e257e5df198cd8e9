/*
 * Edits texts, numbers and dates in line edits, and explains through refuse() why a key or a paste
 * is not taken. Text and date boxes check a key first and then leave the editing to QLineEdit. A
 * number box does its own: keys change typed_, from which number_ and the visible text are
 * rebuilt. A key that completes a box calls filled(), while may_leave() lets a date box hold the
 * clerk back and a spinner turn up and down into steps.
 */
#include "common/ui/boxes.h"

#include "base/date.h"
#include "base/text.h"
#include "common/ui/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QValidator>

namespace {

/// Boxes for longer texts take the room that their layout gives them.
constexpr int longest_fixed_box = 24;

bool takes(Typing typing, QChar c) {
    return typing == Typing::digits ? c >= '0' && c <= '9' : fits_1252(c);
}

/// Why a text box does not take these characters; nothing when it does.
QString why_not(Typing typing, const QString& text) {
    const auto refused =
        std::find_if(text.begin(), text.end(), [typing](QChar c) { return !takes(typing, c); });
    if (refused == text.end()) return {};
    if (typing == Typing::digits) return "Este campo admite sólo cifras.";
    return QString("El carácter «%1» no se puede guardar. Escriba otro en su lugar.").arg(*refused);
}

class TypingValidator : public QValidator {
public:
    TypingValidator(Typing typing, QObject* parent) : QValidator(parent), typing_(typing) {}

    // Capitals are written into the text before it is judged, so QLineEdit stores them as the
    // clerk types. Invalid, unlike Intermediate, makes it drop the edit.
    State validate(QString& text, int& /*cursor*/) const override {
        if (typing_ == Typing::capitals) text = upper(text);
        return why_not(typing_, text).isEmpty() ? Acceptable : Invalid;
    }

private:
    Typing typing_;
};

// Keys such as Backspace can carry a control character as their text, so a text that is not empty
// is not enough.
bool is_printable(const QKeyEvent* key) {
    return !key->text().isEmpty() && key->text().front().isPrint();
}

// Room for the digits, the separators, the decimals and one more character. Six grouped digits
// with two decimals make 6 + 2 + 2 + 1 = 11.
int characters_of(Mask mask) {
    return mask.digits + (mask.grouped ? mask.digits / 3 : 0) + mask.decimals + 1;
}

QString digits_text(int count) {
    return QString::number(count) + (count == 1 ? " cifra" : " cifras");
}

/// Why the text of a date box is no date; nothing when it is one or the box is blank.
QString date_fault(const QString& text) {
    // QLineEdit leaves the blanks of an input mask out of text(), so an empty box reads as its two
    // slashes.
    if (text == "//") return {};
    const QStringList parts = text.split('/');
    const QString day = parts.value(0);
    const QString month = parts.value(1);
    const QString year = parts.value(2);
    if (day.isEmpty() || month.isEmpty() || (year.size() != 2 && year.size() != 4))
        return "La fecha está incompleta. Escríbala como dd/mm/aaaa.";
    const QString shown_date = QString("La fecha %1 no existe: ").arg(text);
    if (month.toInt() < 1 || month.toInt() > 12) return shown_date + "el mes va de 01 a 12.";
    // The first of the month gives the month's length before the day is judged. For 31/02/24 it is
    // 1 February 2024, which has 29 days, so the message can name both. The month must be checked
    // before this, or a wrong month would be reported as a wrong year.
    const Date first(year.toInt() + (year.size() == 2 ? 2000 : 0), month.toInt(), 1);
    if (!first.isValid()) return shown_date + "el año no es válido.";
    if (day.toInt() < 1 || day.toInt() > first.daysInMonth()) {
        return shown_date + QString("%1 de %2 tiene %3 días.")
                                .arg(nom_mesy(first).toLower())
                                .arg(first.year())
                                .arg(first.daysInMonth());
    }
    return {};
}

} // namespace

InputBox::InputBox(const QString& name, int characters)
    : characters_(characters), filled_([this] { move_on(this, Leave::filled); }) {
    setObjectName(name);
    // Dropped text would not pass through keyPressEvent, where the boxes check their input and a
    // number box keeps typed_ in step.
    setAcceptDrops(false);
    setSizePolicy(characters > longest_fixed_box ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  QSizePolicy::Fixed);
}

void InputBox::refuse(const QString& reason) {
    tell(window(), reason, "Dato no válido", Icon::exclamation);
}

void InputBox::on_change(std::function<void()> action) {
    // textEdited is for the clerk's edits: setText does not send it, so filling a box from the
    // program does not run the action.
    connect(this, &QLineEdit::textEdited, this,
            [this, action = std::move(action)] { guarded(window(), action); });
}

void InputBox::ask_for_room(int characters) {
    characters_ = characters;
    whole_ = true;
    updateGeometry();
}

// Widths count in digits. Without whole_ a box asks for 44 at most, however long its text may be.
QSize InputBox::sizeHint() const {
    return {fontMetrics().horizontalAdvance('0') * (whole_ ? characters_ : std::min(characters_, 44)) + 22,
            QLineEdit::sizeHint().height()};
}

// A box that must show its whole text may not shrink below its hint; others can be squeezed to the
// width of 24 digits.
QSize InputBox::minimumSizeHint() const {
    if (whole_) return sizeHint();
    return sizeHint().boundedTo({fontMetrics().horizontalAdvance('0') * longest_fixed_box, QWIDGETSIZE_MAX});
}

// Letters are wider than the digits by which boxes are measured.
TextBox::TextBox(const QString& name, int limit, Typing typing)
    : InputBox(name, limit > longest_fixed_box ? limit : std::min(limit * 4 / 3, longest_fixed_box)),
      typing_(typing) {
    setMaxLength(limit);
    setValidator(new TypingValidator(typing, this));
    if (typing == Typing::password) {
        setEchoMode(Password);
        setStyleSheet("lineedit-password-character: 42;");
    }
}

void TextBox::set_value(const Value& value) {
    setText(shown(value));
    // Shows the beginning of a text that is wider than the box.
    setCursorPosition(0);
}

TextBox* TextBox::showing_whole(std::optional<int> letters) {
    // A third more than the letters, since they are wider than digits: 30 letters ask for 40.
    ask_for_room(letters.value_or(maxLength()) * 4 / 3);
    return this;
}

void TextBox::keyPressEvent(QKeyEvent* key) {
    // Checked ahead of QLineEdit, which would drop the characters without telling the clerk why.
    const QString reason =
        why_not(typing_, key == QKeySequence::Paste ? QApplication::clipboard()->text() : key->text());
    if (!reason.isEmpty() && !isReadOnly()) return refuse(reason);
    // The selection is replaced, so it does not count. In a box for 12 that holds 10 with 4
    // selected, 6 characters fit and 7 are refused; QLineEdit itself would cut the paste short.
    if (key == QKeySequence::Paste && !isReadOnly() &&
        text().size() - selectedText().size() + QApplication::clipboard()->text().size() > maxLength()) {
        return refuse(QString("Lo que se quiso pegar no cabe: este campo admite hasta %1 caracteres.")
                          .arg(maxLength()));
    }
    // A full box moves on as its last character is typed, unless a button comes next: so this is a key typed
    // on past the last character, or into the box later.
    if (is_printable(key) && !hasSelectedText() && text().size() >= maxLength() && !isReadOnly())
        return refuse(QString("Este campo admite hasta %1 caracteres.").arg(maxLength()));
    InputBox::keyPressEvent(key);
    // Only typing at the end moves on. A character inserted further back may fill the box too, but
    // leaves the cursor short of its end.
    if (is_printable(key) && cursorPosition() == maxLength()) filled();
}

NumberBox::NumberBox(const QString& name, Mask mask) : InputBox(name, characters_of(mask)), mask_(mask) {
    setAlignment(Qt::AlignRight);
    // Composed text would arrive as an input method event and bypass keyPressEvent, leaving typed_
    // behind.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    NumberBox::set_value({});
}

// Anything but a number counts as 0. With typed_ empty, the next digit begins a new number instead
// of extending the one shown.
void NumberBox::set_value(const Value& value) {
    const auto* number = std::get_if<Number>(&value);
    number_ = (number ? *number : Number{}).rounded(mask_.decimals);
    typed_.clear();
    setText(mask_.format(number_));
    if (hasFocus()) selectAll();
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    InputBox::focusInEvent(event);
    // Selected text is replaced by the next key, so coming back from another window must not
    // select a number that is half typed.
    if (event->reason() != Qt::ActiveWindowFocusReason) selectAll();
}

void NumberBox::mouseReleaseEvent(QMouseEvent* /*event*/) {
    // A click cannot set the cursor inside the number, because typed_ is only edited at its end or
    // replaced.
    selectAll();
}

// Never hands a key to QLineEdit's own editing: typed_ is changed, then show_typed() rewrites the
// box. Keys with no meaning here are ignored, so that they travel on to the parent.
void NumberBox::keyPressEvent(QKeyEvent* key) {
    if (key == QKeySequence::Copy) return copy();
    const bool erases = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
    const bool pastes = key == QKeySequence::Paste;
    if (!erases && !pastes && !is_printable(key)) return key->ignore();

    // A selection is dropped from typed_ before the key is judged, so a refused key needs the old
    // text back: typing x over a selected 12 leaves 12.
    const QString before = typed_;
    if (hasSelectedText() || key->key() == Qt::Key_Delete) typed_.clear();
    bool accepted = true;
    if (pastes) {
        const auto pasted = Number::parse(QApplication::clipboard()->text());
        accepted = pasted && mask_.holds(*pasted);
        // A paste replaces the whole number, whether or not it was selected.
        if (accepted) typed_ = pasted->rounded(mask_.decimals).text();
    } else if (erases) {
        typed_.chop(1);
    } else {
        // On Spanish keyboards the keypad's point is a comma.
        const bool keypad_comma = key->text() == "," && (key->modifiers() & Qt::KeypadModifier);
        accepted = type(keypad_comma ? QChar('.') : key->text().front());
    }
    if (!accepted) {
        typed_ = before;
        return refuse(pastes ? "Lo que se quiso pegar no es un número que quepa en este campo."
                             : why_not(key->text().front()));
    }
    show_typed();
    const QString digits = QString(typed_).remove('-');
    // With two decimals 123.45 is full but 123456 is not, since a point may still follow. Without
    // decimals the count of digits decides. The sign never counts.
    const bool full =
        mask_.decimals > 0 ? digits.section('.', 1).size() == mask_.decimals : digits.size() == mask_.digits;
    // Only a typed digit moves on; a paste or an erasure that leaves the number full does not.
    if (full && key->text().size() == 1 && key->text().front().isDigit()) filled();
}

// Adds one character to typed_, or answers false and leaves it alone. A minus turns the sign at
// any point: 12 becomes -12, and a second one makes it 12 again.
bool NumberBox::type(QChar character) {
    const bool in_decimals = typed_.contains('.');
    if (character == '-') {
        typed_.startsWith('-') ? typed_.remove(0, 1) : typed_.prepend('-');
        return true;
    }
    if (character == '.') {
        if (mask_.decimals == 0 || in_decimals) return false;
    } else if (character >= '0' && character <= '9') {
        // Counts only the part being typed. In -12.3 with two decimals one place is used, so one
        // more digit is taken.
        const auto used = (in_decimals ? typed_.section('.', 1) : QString(typed_).remove('-')).size();
        if (used == (in_decimals ? mask_.decimals : mask_.digits)) return false;
    } else {
        // A thousands comma is accepted but not stored: 1,234 is kept as 1234, and the mask writes
        // its own.
        return character == ',' && mask_.grouped && !in_decimals;
    }
    typed_ += character;
    return true;
}

QString NumberBox::why_not(QChar character) const {
    const bool in_decimals = typed_.contains('.');
    if (character == '.' || character == ',') {
        if (mask_.decimals == 0) return "Este campo no lleva decimales.";
        if (in_decimals) return "El número ya tiene su punto decimal.";
    }
    if (character >= '0' && character <= '9') {
        return in_decimals ? "Este campo admite hasta " + digits_text(mask_.decimals) + " después del punto."
                           : "Este campo admite hasta " + digits_text(mask_.digits) +
                                 (mask_.decimals > 0 ? " antes del punto." : ".");
    }
    return mask_.decimals > 0 ? "En este campo se escriben sólo cifras y el punto decimal."
                              : "En este campo se escriben sólo cifras.";
}

void NumberBox::show_typed() {
    number_ = Number::parse(typed_).value_or(Number{}).rounded(mask_.decimals);
    // A number 0 has no sign of its own, so the minus typed before the first digit is put in front
    // by hand.
    const bool minus_zero = number_.units == 0 && typed_.startsWith('-');
    setText((minus_zero ? "-" : "") + mask_.format(number_));
    // Counts the characters that the mask adds after what was typed, so that the cursor stands
    // before them. With two decimals, 12 shows as 12.00 with the cursor 3 from the end, and 12.3
    // as 12.30 with it 1 from the end.
    const int untyped = typed_.contains('.')
                            ? mask_.decimals - static_cast<int>(typed_.section('.', 1).size())
                            : mask_.decimals + (mask_.decimals > 0 ? 1 : 0);
    setCursorPosition(static_cast<int>(text().size()) - untyped);
    // setText does not send this signal, so without it the actions of on_change() would miss what
    // was typed here.
    emit textEdited(text());
}

DateBox::DateBox(const QString& name) : InputBox(name, 10) {
    // In a Qt mask 0 allows a digit without requiring one, so a date may stand unfinished until
    // may_leave() judges it.
    setInputMask("00/00/0000");
}

Date DateBox::date() const {
    const QStringList parts = text().split('/');
    const QString year = parts.value(2);
    if (year.size() != 2 && year.size() != 4) return {};
    // A year was found, so the text has all three parts and indexing is in range. Two digits mean
    // 2000 onwards: 24 is 2024.
    const Date typed(year.toInt() + (year.size() == 2 ? 2000 : 0), parts[1].toInt(), parts[0].toInt());
    return typed.isValid() ? typed : Date{};
}

void DateBox::set_value(const Value& value) {
    setText(shown(value));
    setCursorPosition(0);
}

bool DateBox::may_leave(Leave /*how*/) {
    if (const QString fault = date_fault(text()); !fault.isEmpty()) {
        refuse(fault);
        setCursorPosition(0);
        return false;
    }
    // Writes the date back, so that the clerk sees the century that a short year was given.
    set_value(date());
    return true;
}

void DateBox::keyPressEvent(QKeyEvent* key) {
    const int cursor = cursorPosition();
    if (is_printable(key) && !key->text().front().isDigit() && key->text() != "/")
        return refuse("La fecha se escribe con cifras, como dd/mm/aaaa.");
    // A full box that did not move on, or one come back to at its end.
    if (is_printable(key) && key->text().front().isDigit() && cursor == displayText().size() &&
        hasAcceptableInput() && !hasSelectedText() && !isReadOnly())
        return refuse("La fecha ya está completa: este campo no admite más cifras.");
    if (key->text() == "/") {
        // After a single digit the slash completes the day or the month: 5/ is 05/.
        if (cursor != 1 && cursor != 4) return;
        const QString part = QString('0') + displayText()[cursor - 1];
        setText(displayText().replace(cursor - 1, 2, part));
        // Over the second digit and the slash: after 5/ the cursor goes from 1 to 3, where the
        // month begins.
        return setCursorPosition(cursor + 2);
    }
    InputBox::keyPressEvent(key);
    // Position 9 is the last digit of the year; the cursor leaves it only if the mask took the
    // key.
    if (is_printable(key) && cursor == 9 && cursorPosition() != cursor) filled();
}

Spinner::Spinner(const QString& name, Mask mask) : NumberBox(name, mask) {
    for (const auto& [icon, by] : {std::pair{"arrow-down", -1}, std::pair{"arrow-up", 1}}) {
        connect(addAction(QIcon::fromTheme(icon), TrailingPosition), &QAction::triggered, this,
                [this, by = by] { step(by); });
    }
}

void Spinner::step(int by) {
    // At either bound a further step changes nothing.
    set_value(std::clamp(whole() + by, bounds_.first, bounds_.second));
}

// Up and down step the number, and answering false keeps the clerk in the box. Any other way out
// is free.
bool Spinner::may_leave(Leave how) {
    if (how != Leave::up && how != Leave::down) return true;
    step(how == Leave::up ? 1 : -1);
    return false;
}
