/*
 * Applies a picture to a number: rounds it, fills up its decimals, and puts in the commas.
 */
#include "base/mask.h"

QString Mask::format(Number number) const {
    // A number with fewer decimals is not scaled up but gets its zeros as text, so it cannot
    // overflow: 12 becomes "12." and then "12.00".
    QString text = number.rounded(std::min(decimals, number.decimals)).text();
    if (decimals > number.decimals) {
        if (number.decimals == 0) text += '.';
        text += QString(decimals - number.decimals, '0');
    }
    if (grouped) {
        const qsizetype first_digit = text.startsWith('-') ? 1 : 0;
        const qsizetype point = decimals > 0 ? text.size() - decimals - 1 : text.size();
        // Going leftwards keeps the positions still to come valid, and stopping above the first
        // digit keeps "-123" from becoming "-,123".
        for (qsizetype at = point - 3; at > first_digit; at -= 3) text.insert(at, ',');
    }
    return text;
}

bool Mask::holds(Number number) const {
    const Number shown = number.rounded(std::min(decimals, number.decimals));
    // For "99.99" the limit is 10000 units: 99.994 rounds to 9999 and fits, 99.995 rounds to 10000
    // and does not.
    const exact::Wide limit = exact::power_of_ten(digits + shown.decimals);
    return shown.units < limit && shown.units > -limit;
}
