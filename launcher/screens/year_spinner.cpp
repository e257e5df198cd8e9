#include "launcher/screens/year_spinner.h"

#include "common/ui/notice.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int first_year = 1900;
constexpr int last_year = 2100;

} // namespace

// The range is that of the four digits, so that a wrong year is refused with a reason instead of half typed.
YearSpinner::YearSpinner() {
    setObjectName("Spinner1");
    setRange(0, 9999);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumWidth(80);
}

bool YearSpinner::may_leave(Leave /*how*/) {
    if (value() == 0 || (value() >= first_year && value() <= last_year)) return true;
    passing_notice(QString("El año debe estar entre %1 y %2.").arg(first_year).arg(last_year));
    selectAll();
    return false;
}

QValidator::State YearSpinner::validate(QString& text, int& /*cursor*/) const {
    const bool digits =
        std::ranges::all_of(std::as_const(text), [](QChar c) { return c >= '0' && c <= '9'; });
    return digits && text.size() <= 4 ? QValidator::Acceptable : QValidator::Invalid;
}

void YearSpinner::stepBy(int steps) {
    setValue(std::clamp(value() + steps, first_year, last_year));
    selectAll();
}

void YearSpinner::keyPressEvent(QKeyEvent* key) {
    QSpinBox::keyPressEvent(key);
    const bool digit = key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9;
    if (digit && lineEdit()->cursorPosition() == 4) move_on(this, Leave::filled);
}
