#pragma once

// A table's row is a plain struct whose fields are declared once:
//
//     struct IN_CATE {
//         DBF_TABLE(IN_CATE);
//         DBF_FIELD(Whole, no_cate, 10);
//         DBF_FIELD(QString, nom_cate, 60);
//         static constexpr std::array orders{dbf::Order{"no_cate"}};
//     };
//
// The member's type gives the field's: QString is C, Whole and Decimal<N> are N, Date is D, bool is L.

#include "base/date.h"
#include "base/decimal.h"

#include <array>
#include <string_view>
#include <type_traits>

namespace dbf {

/// A tag of the table's compound index, named after its one key field.
struct Order {
    std::string_view field;
    bool unique = false;
};

template <class Row, class T>
struct Field {
    T Row::*member;
    std::string_view name;
    int width;
};

template <int>
struct Position {};

/// Calls `visit` with the Field of each member, in the order of declaration.
template <class Row, int At = 0, class Visit>
constexpr void for_each_field(Visit&& visit) {
    if constexpr (requires { Row::field(Position<At>{}); }) {
        visit(Row::field(Position<At>{}));
        for_each_field<Row, At + 1>(visit);
    }
}

/// Whether two rows of one table hold the same value in every declared field.
template <class A, class B>
bool same_fields(const A& a, const B& b) {
    using Row = typename A::Row;
    static_assert(std::is_same_v<Row, typename B::Row>, "rows of different tables");
    bool same = true;
    for_each_field<Row>([&](auto field) { same = same && a.*field.member == b.*field.member; });
    return same;
}

} // namespace dbf

// Positions are told apart by __COUNTER__, and only its differences are used, so every translation unit
// sees the same row.
#define DBF_TABLE(name)                                                                                      \
    using Row = name;                                                                                        \
    static constexpr std::string_view table = #name;                                                         \
    enum : int { first_position = __COUNTER__ + 1 }

#define DBF_FIELD(type, name, width)                                                                         \
    static constexpr auto field(dbf::Position<__COUNTER__ - first_position>) {                               \
        return dbf::Field<Row, type>{&Row::name, #name, width};                                              \
    }                                                                                                        \
    type name {}
