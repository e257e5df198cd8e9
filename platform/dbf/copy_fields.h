/*
 * Copies between two row types, matching fields by name at compile time. copy_fields walks the
 * target's fields; for each, copy_field looks up the name among the source's and either converts
 * the value or compiles to nothing.
 */
#pragma once

#include "platform/dbf/schema.h"

namespace dbf {
namespace detail {

template <class Row, int... At>
constexpr int find_name(std::string_view name, std::integer_sequence<int, At...>) {
    // A match at position 2 adds 3 and the others 0, so the result is 2, or -1 without a match.
    // Names must be unique within a row, or the positions would add up.
    return ((Row::field(Position<At>{}).name == name ? At + 1 : 0) + ...) - 1;
}

template <class From, class To>
void convert(const From& from, To& to) {
    static_assert(kind_of<From> == kind_of<To>, "fields of one name are of different kinds");
    if constexpr (std::is_same_v<From, To>)
        to = from;
    else if constexpr (std::is_same_v<To, Whole>)
        to = Number{from}.whole();
    else
        to = Number{from}.to<To::decimals>();
}

template <int At, class From, class To>
void copy_field(const From& from, To& to) {
    constexpr auto target = To::field(Position<At>{});
    constexpr int source = find_name<From>(target.name, Positions<From>{});
    if constexpr (source >= 0) convert(from.*From::field(Position<source>{}).member, to.*target.member);
}

template <class From, class To, int... At>
void copy_each(const From& from, To& to, std::integer_sequence<int, At...>) {
    (copy_field<At>(from, to), ...);
}

} // namespace detail

/// Copies the fields that both rows have, rounding to fewer decimals. The others of `to` stay as they are.
template <class From, class To>
void copy_fields(const From& from, To& to) {
    using Target = typename To::Row;
    detail::copy_each<typename From::Row, Target>(from, to, detail::Positions<Target>{});
}

template <class To, class From>
To copy_fields(const From& from) {
    // Fields that `from` lacks keep the values of an empty To.
    To to{};
    copy_fields(from, to);
    return to;
}

} // namespace dbf
