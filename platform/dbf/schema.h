/*
 * Turns the fields that a row struct declares at compile time into a Schema of names, kinds,
 * widths and byte places that ordinary code can read at run time. Fields are found by trying
 * Row::field with positions from 0 upwards; the same positions index Schema::fields and are what
 * position_of gives for a member pointer. schema_of builds the Schema of a row once and hands out
 * that one object.
 */
#pragma once

// A row's declaration in a form that code without templates can work from.

#include "platform/dbf/row.h"

#include <cstddef>
#include <vector>

namespace dbf {

/// Counted from 1, deleted records included. It stays the same until the table is emptied or packed.
using RecordNumber = std::uint32_t;

enum class Kind { text, number, date, logical, other };

struct FieldSpec {
    std::string_view name;
    Kind kind;
    int width;
    int decimals;
    std::ptrdiff_t place; ///< of the member within the row
};

struct Schema {
    std::string_view table;
    std::vector<FieldSpec> fields;
    std::vector<Order> orders;
};

// A type without a specialisation counts as a number; spec_of then accepts it only if it is as
// large as a 64-bit integer.
template <class T>
inline constexpr Kind kind_of = Kind::number;
template <>
inline constexpr Kind kind_of<QString> = Kind::text;
template <>
inline constexpr Kind kind_of<Date> = Kind::date;
template <>
inline constexpr Kind kind_of<bool> = Kind::logical;

template <class T>
inline constexpr int decimals_of = 0;
template <int N>
inline constexpr int decimals_of<Decimal<N>> = N;

namespace detail {

template <class>
struct MemberTraits;
template <class Row, class T>
struct MemberTraits<T Row::*> {
    using Owner = Row;
    using Type = T;
};

template <class Row, class T>
FieldSpec spec_of(const Row& row, Field<Row, T> field) {
    static_assert(kind_of<T> != Kind::number || sizeof(T) == sizeof(std::int64_t));
    // The place is measured on a real row, so a row's address plus the place reaches the member.
    return {field.name, kind_of<T>, field.width, decimals_of<T>,
            reinterpret_cast<const char*>(&(row.*field.member)) - reinterpret_cast<const char*>(&row)};
}

// Stops at the first position without a field, so a gap in the positions would hide the fields
// after it.
template <class Row, int At = 0>
constexpr int field_count() {
    if constexpr (requires { Row::field(Position<At>{}); })
        return field_count<Row, At + 1>();
    else
        return At;
}

template <class Row, int... At>
Schema make_schema(std::integer_sequence<int, At...>) {
    const Row row;
    Schema schema{Row::table, {spec_of(row, Row::field(Position<At>{}))...}, {}};
    if constexpr (requires { Row::orders; }) schema.orders.assign(Row::orders.begin(), Row::orders.end());
    return schema;
}

template <class Row>
using Positions = std::make_integer_sequence<int, field_count<Row>()>;

// Pointers to members of different types cannot be compared with ==, so differing types simply
// mean another member.
template <class A, class B>
constexpr bool same_member(A a, B b) {
    if constexpr (std::is_same_v<A, B>)
        return a == b;
    else
        return false;
}

template <class Row, class T, int... At>
constexpr int find_member(T Row::*member, std::integer_sequence<int, At...>) {
    // A match adds its position plus one and the others add 0: the third field gives 3 - 1 = 2,
    // and a member that is no field gives -1.
    return ((same_member(Row::field(Position<At>{}).member, member) ? At + 1 : 0) + ...) - 1;
}

} // namespace detail

template <auto Member>
using RowOf = typename detail::MemberTraits<decltype(Member)>::Owner;
template <auto Member>
using TypeOf = typename detail::MemberTraits<decltype(Member)>::Type;

template <auto Member, class Row>
concept FieldOf = std::is_same_v<RowOf<Member>, Row>;

/// Where the member stands among its row's fields.
template <auto Member>
inline constexpr int position_of = [] {
    constexpr int position = detail::find_member(Member, detail::Positions<RowOf<Member>>{});
    static_assert(position >= 0, "the member is not a stored field");
    return position;
}();

template <class Row>
const Schema& schema_of() {
    // BoundTable keeps a reference to this object, so it must not be a temporary.
    static const Schema schema = detail::make_schema<Row>(detail::Positions<Row>{});
    return schema;
}

} // namespace dbf
