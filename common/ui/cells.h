#pragma once

// How a field of a row and the value of a box or cell turn into each other.

#include "base/value.h"

#include <functional>

template <class T>
T from_value(const Value& value) {
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, Date>) {
        return std::get<T>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::get<Number>(value).whole());
    } else {
        return std::get<Number>(value).to<T::decimals>();
    }
}

/// A member of `Row`, which can be read and set, or a function of it, which can only be read.
template <class Row>
struct Cell {
    std::function<Value(const Row&)> get;
    std::function<void(Row&, const Value&)> set;

    template <class T, class Owner>
    requires(!std::is_function_v<T>) Cell(T Owner::*member)
        : get([member](const Row& row) -> Value { return row.*member; }),
          set([member](Row& row, const Value& value) { row.*member = from_value<T>(value); }) {}

    template <std::invocable<const Row&> Getter>
    requires(!std::is_member_object_pointer_v<Getter>) Cell(Getter getter, decltype(set) setter = {})
        : get(std::move(getter)), set(std::move(setter)) {}
};
