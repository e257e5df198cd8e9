#pragma once

#include "base/date.h"
#include "base/mask.h"

#include <variant>

/// What one cell of a grid, a printed page or a sheet holds: nothing, a text, a number or a date.
using Value = std::variant<std::monostate, QString, Number, Date>;

/// The value as the user reads it. Without a mask a number keeps its own decimals; the empty date is blank.
QString shown(const Value& value, const std::optional<Mask>& mask = std::nullopt);
