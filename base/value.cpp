/*
 * Picks the text form by the type the value holds; a mask affects numbers alone.
 */
#include "base/value.h"

QString shown(const Value& value, const std::optional<Mask>& mask) {
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    if (const auto* number = std::get_if<Number>(&value))
        return mask ? mask->format(*number) : number->text();
    // Without the validity test an empty date would show the bare slashes of date_text.
    if (const auto* date = std::get_if<Date>(&value); date && date->isValid()) return date_text(*date);
    return {};
}
