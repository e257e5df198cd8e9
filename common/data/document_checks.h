#pragma once

// The checks that movements and pending documents share, one by one: each kind of save runs them in an
// order of its own. A `Line` is an IN_TRANS or an IN_TRANS_POC.

#include "common/data/document_totals.h"
#include "common/data/items.h"

#include <QHash>

using Check = std::function<Verdict()>;

Verdict first_refusal(std::initializer_list<Check> checks);

/// A refusal of a header value, with the title of that kind of document.
Refusal header_refusal(Whole e_s, const QString& text, const QString& field = {});
Verdict check_movement_number(Whole e_s, Whole number);
Verdict check_date_and_rate(Whole e_s, Date date, Decimal<2> rate);
/// No supplier was chosen for an entry or an order, or no client for an exit.
Refusal party_missing(Whole e_s, const QString& field);

inline const QString lines_title = QStringLiteral("Inventarios");

template <class Line>
Refusal at_line(Refusal refusal, const std::vector<Line>& lines, const Line& line) {
    refusal.field = "Grid1";
    refusal.line = static_cast<int>(&line - lines.data());
    return refusal;
}

template <class Line, class Predicate>
Verdict refuse_any(const std::vector<Line>& lines, Predicate faulty, const QString& text) {
    const auto line = std::ranges::find_if(lines, faulty);
    if (line == lines.end()) return {};
    return at_line({text, lines_title}, lines, *line);
}

QString about_code(const QString& code, const QString& fault);

/// What a numeric field holds, from its own width and decimals: one of 15 with 3 holds up to
/// 99,999,999,999.999, and a sign takes the place of a digit.
struct FieldRoom {
    int width = 0;
    int decimals = 0;

    /// Whether a figure of `places` decimals, however large, is stored once rounded to the field's.
    bool holds(exact::Wide units, int places) const;
    template <int N>
    bool holds(Decimal<N> figure) const {
        return holds(figure.units(), N);
    }
    /// Whether a quantity at a unit cost or price is worth what the field holds. The product is taken in
    /// 128 bits, so that it is never too large for the arithmetic itself.
    template <int N>
    bool holds_worth(Decimal<N> unit_value, Decimal<2> quantity) const {
        return holds(exact::Wide{unit_value.units()} * quantity.units(), N + 2);
    }
    /// The largest figure that it holds, to the cent, as the user reads it; or the most negative.
    QString largest_text(bool negative = false) const;
};

template <auto Member>
constexpr FieldRoom room_of() {
    using Row = dbf::RowOf<Member>;
    return {Row::field(dbf::Position<dbf::position_of<Member>>{}).width, dbf::TypeOf<Member>::decimals};
}

/// What a figure too large for its field tells, though its box or cell takes more digits, or one too far
/// below zero. It names no field: the user corrects the figure where it was typed.
Refusal too_large_for(const FieldRoom& room, const QString& figure = QStringLiteral("El importe"),
                      bool negative = false);

inline const QString unit_price = QStringLiteral("El precio unitario");
inline const QString unit_cost = QStringLiteral("El costo unitario");

template <auto Member, int N>
Verdict check_fits(Decimal<N> figure, const QString& what = QStringLiteral("El importe")) {
    constexpr FieldRoom room = room_of<Member>();
    if (room.holds(figure)) return {};
    return too_large_for(room, what, figure < Decimal<N>{});
}

/// Whether a quantity at a unit value is worth what `Member` holds.
template <auto Member, int N>
Verdict check_worth(Decimal<N> unit_value, Decimal<2> quantity) {
    constexpr FieldRoom room = room_of<Member>();
    if (room.holds_worth(unit_value, quantity)) return {};
    return too_large_for(room, QStringLiteral("El importe"),
                         (unit_value < Decimal<N>{}) != (quantity < Decimal<2>{}));
}

/// Whether the stock that an item would be left with fits its fields.
Verdict check_stock_fits(const IN_ITEMS& item);

/// Drops the lines without a code, and the blanks around the others' codes.
template <class Line>
void tidy(std::vector<Line>& lines) {
    for (Line& line : lines) line.cod_prod = line.cod_prod.trimmed();
    std::erase_if(lines, [](const Line& line) { return line.cod_prod.isEmpty(); });
}

/// Of the lines that a save stores, so that the totals confirmed are those saved.
template <class Line>
DocumentTotals stored_totals(std::vector<Line> lines) {
    tidy(lines);
    return totals_of(lines);
}

/// The first line that holds a figure below 0, which `is_negative` tells.
template <class Line, class Predicate>
Verdict refuse_negative(const std::vector<Line>& lines, Predicate is_negative) {
    return refuse_any(lines, is_negative, "No se admiten cantidades, importes ni precios negativos.");
}

/// No quantity of 0, and nothing negative.
template <class Line>
Verdict check_quantities(const std::vector<Line>& lines) {
    const auto is_zero = [](const Line& line) { return line.cantidad == 0; };
    const auto is_negative = [](const Line& line) {
        return line.cantidad < 0 || line.imp_fac_bs < 0 || line.pvta_bs < 0;
    };
    if (auto refusal = refuse_any(lines, is_zero, "Existe Cantidad = 0 ")) return refusal;
    return refuse_negative(lines, is_negative);
}

/// Which lines the checks of amounts judge: a line that they leave out was judged when it was stored.
struct EveryLine {
    bool operator()(const auto&) const { return true; }
};

/// No line's `amount`, a member or a function of it, is 0, of the lines that `judged` picks.
template <class Line, class Amount, class Which = EveryLine>
Verdict check_amounts(const std::vector<Line>& lines, Amount amount, Which judged = {}) {
    return refuse_any(
        lines, [&](const Line& line) { return judged(line) && std::invoke(amount, line) == 0; },
        "Existe Importe  = 0 ");
}

/// Some line's `value`, a member or a function of it, is above 0, or some line is one that `judged` leaves
/// out.
template <class Line, class Worth, class Which = EveryLine>
Verdict check_has_value(const std::vector<Line>& lines, Worth value, Which judged = {}) {
    const auto counts = [&](const Line& line) { return !judged(line) || std::invoke(value, line) > 0; };
    if (std::ranges::any_of(lines, counts)) return {};
    return Refusal{"Registre items (datos vacios)", lines_title, Icon::none, "Grid1"};
}

template <class Line>
Verdict check_duplicates(const std::vector<Line>& lines, const QString& title = lines_title) {
    QHash<QString, int> counts;
    for (const Line& line : lines) ++counts[line.cod_prod];
    for (const Line& line : lines) {
        if (counts[line.cod_prod] == 1) continue;
        return at_line({"El codigo  --->" + line.cod_prod + "   está duplicado ", title}, lines, line);
    }
    return {};
}

/// What becomes of a line whose item does not exist: on a new document it is cleared; on a stored one it
/// stays as typed, since a stored line leaves its document only when the user deletes it.
enum class UnknownLine { cleared, kept };

template <class Line>
Verdict check_items_exist(const Tables& tables, std::vector<Line>& lines,
                          UnknownLine what = UnknownLine::cleared) {
    for (Line& line : lines) {
        if (item_coded(tables, line.cod_prod)) continue;
        const Refusal refusal = at_line({about_code(line.cod_prod, " No existe"), "Items"}, lines, line);
        if (what == UnknownLine::cleared) line = {};
        return refusal;
    }
    return {};
}

enum class ShortLine { loses_cost, keeps_cost };

/// A line that asks for more than there is, and is not exempt from stock control, loses its quantity and
/// value, and its unit cost as well unless `cost` keeps it.
template <class Line>
Verdict check_stock(const Tables& tables, std::vector<Line>& lines, ShortLine cost = ShortLine::loses_cost) {
    for (Line& line : lines) {
        const auto item = item_coded(tables, line.cod_prod);
        if (!item || line.scontrol != 0 || line.cantidad <= item->cantidad) continue;
        line.cantidad = {};
        if (cost == ShortLine::loses_cost) line.costo_bs = {};
        line.importe_bs = {};
        return at_line({about_code(line.cod_prod, " No Tiene existencias suficientes"), "Items", Icon::stop},
                       lines, line);
    }
    return {};
}
