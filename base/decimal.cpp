/*
 * Holds the run-time half of the exact arithmetic: reading, writing, adding and comparing numbers
 * whose decimals are not fixed by a type. Operands are first brought to the larger number of
 * decimals in 128 bits, and a sum goes back to 64 bits only at the end, where one that does not
 * fit throws.
 */
#include "base/decimal.h"

#include "base/failure.h"

namespace {

constexpr int most_decimals = 18;

exact::Wide widened(Number number, int decimals) {
    return exact::times(number.units, exact::power_of_ten(decimals - number.decimals));
}

} // namespace

void exact::overflow() {
    throw Failure("El resultado del cálculo es demasiado grande.");
}

void exact::division_by_zero() {
    throw Failure("El cálculo exige dividir entre cero.");
}

QString Number::text() const {
    // Negating after the cast to unsigned is defined even for the lowest 64-bit value, whose
    // positive counterpart no signed one can hold.
    const auto magnitude = units < 0 ? 0 - static_cast<quint64>(units) : static_cast<quint64>(units);
    // One digit more than the decimals leaves a zero before the point: 5 units with 2 decimals
    // become "005" and then "0.05".
    QString digits = QString::number(magnitude).rightJustified(decimals + 1, '0');
    if (decimals > 0) digits.insert(digits.size() - decimals, '.');
    return units < 0 ? '-' + digits : digits;
}

std::optional<Number> Number::parse(QStringView text) {
    text = text.trimmed();
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+')) text = text.mid(1);

    exact::Wide units = 0;
    int decimals = 0;
    bool after_point = false;
    bool has_digits = false;
    for (const QChar c : text) {
        if (c == '.' && !after_point) {
            after_point = true;
        } else if (c >= '0' && c <= '9') {
            units = units * 10 + (c.unicode() - '0');
            decimals += after_point ? 1 : 0;
            has_digits = true;
            // Tested at each digit, so the 128-bit total cannot overflow however long the text is.
            if (units > INT64_MAX || decimals > most_decimals) return std::nullopt;
        } else if (c != ',' || after_point) {
            return std::nullopt;
        }
    }
    if (!has_digits) return std::nullopt;
    return Number{exact::narrow(negative ? -units : units), decimals};
}

Number& Number::operator+=(Number other) {
    const int places = std::max(decimals, other.decimals);
    return *this = {exact::narrow(widened(*this, places) + widened(other, places)), places};
}

std::strong_ordering operator<=>(Number a, Number b) {
    const int places = std::max(a.decimals, b.decimals);
    return widened(a, places) <=> widened(b, places);
}
