/*
 * Turns a value into the text that a screen gives it, and finds changes by comparing two such
 * texts, so decimals or letters that the box hides never count as a change.
 */
#include "common/data/showing.h"

#include "base/text.h"

QString as_shown(const Value& value, const Showing& showing) {
    if (showing.named && std::holds_alternative<Number>(value)) return showing.named(value).trimmed();
    if (const auto* number = std::get_if<Number>(&value); number && showing.blank_zero) {
        // Rounding comes before the test: with two decimals 0.004 becomes 0 and shows blank too.
        if (number->rounded(showing.mask ? showing.mask->decimals : number->decimals) == Number{}) return {};
    }
    QString text = shown(value, showing.mask);
    if (std::holds_alternative<QString>(value)) {
        if (showing.limit > 0) text = text.left(showing.limit);
        if (showing.capitals) text = upper(text);
    }
    return text.trimmed();
}

bool left_otherwise(const Value& shown, const Value& left, const Showing& showing) {
    // Two codes differ even where they stand for names alike.
    Showing by_code = showing;
    by_code.named = {};
    return as_shown(left, by_code) != as_shown(shown, by_code);
}
