/*
 * Builds the kardex of one item from its movement lines. The lines are read once, whatever their
 * date: those before the period are summed into the opening row, and those inside it move a
 * running balance from which the rows are filled. `kardex` does this work; the printed and
 * controlled variants call it and then alter its finished rows, so a change to it reaches both.
 * `quantity_by_lines` shares the reading of the lines but makes no rows.
 */
#include "inventory/reports/rules/kardex.h"

#include "base/text.h"
#include "inventory/reports/rules/no_movements.h"

#include <map>

namespace {

/// The fields of a line that a kardex needs.
struct ItemLine {
    Date fecha;
    Whole e_s = 0;
    QString ref;
    Whole no_orden = 0;
    Whole no_corre = 0;
    Decimal<6> costo_bs;
    Decimal<2> cantidad;
    Decimal<3> importe_bs;
    QString nom_unid;
};

// Quantity and value move together. Neither is held at 0, so an overdrawn stock goes negative and
// later entries are set against the shortfall.
struct Amount {
    Decimal<2> quantity;
    Decimal<3> value;

    void add(const ItemLine& line) { *this = {quantity + line.cantidad, value + line.importe_bs}; }
    void take(const ItemLine& line) { *this = {quantity - line.cantidad, value - line.importe_bs}; }
};

/// In stored order.
std::vector<ItemLine> movements_of(Tables& tables, const IN_ITEMS& item) {
    const std::string code = encode_1252(item.cod_prod.trimmed());
    std::vector<ItemLine> lines;
    tables.table<IN_TRANS>().scan([&](const Record<IN_TRANS>& line) {
        // Dates are not filtered here, because the opening row needs the lines before the period
        // and `quantity_by_lines` needs them all.
        if (line.key<&IN_TRANS::cod_prod>() != code) return;
        lines.push_back({line.get<&IN_TRANS::fecha>(), line.get<&IN_TRANS::e_s>(), line.get<&IN_TRANS::ref>(),
                         line.get<&IN_TRANS::no_orden>(), line.get<&IN_TRANS::no_corre>(),
                         line.get<&IN_TRANS::costo_bs>(), line.get<&IN_TRANS::cantidad>(),
                         line.get<&IN_TRANS::importe_bs>(), line.get<&IN_TRANS::nom_unid>().trimmed()});
    });
    return lines;
}

QString balance_text(Date day) {
    return "S A L D O    A L   " + date_text(day);
}

KardexRow opening_row(const std::vector<ItemLine>& lines, const IN_ITEMS& item, Date first) {
    Amount entered;
    Amount issued;
    for (const ItemLine& line : lines) {
        // Tests each date instead of stopping at the first late one, as lines sorted by sequence
        // need not be in date order.
        if (line.fecha >= first) continue;
        if (line.e_s == e_s_entry) entered.add(line);
        if (line.e_s == e_s_exit) issued.add(line);
    }
    const Date eve = first.addDays(-1);
    // Earlier entries of 10 worth 50 and exits of 4 worth 20 give an opening balance of 6 worth
    // 30, with both sides still shown.
    return {.fecha = eve,
            .ref = balance_text(eve),
            .can_e = entered.quantity,
            .imp_e = entered.value,
            .can_s = issued.quantity,
            .imp_s = issued.value,
            .can_sal = entered.quantity - issued.quantity,
            .imp_sal = entered.value - issued.value,
            .nom_unid = item.nom_unid.trimmed()};
}

/// Moves `balance` on by the line, whether or not the row shows it.
KardexRow movement_row(const ItemLine& line, Amount& balance) {
    KardexRow row{line.fecha, line.e_s, line.ref, line.no_orden, line.no_corre, line.costo_bs};
    row.nom_unid = line.nom_unid;
    if (line.e_s == e_s_entry) {
        row.can_e = line.cantidad;
        row.imp_e = line.importe_bs;
        balance.add(line);
    } else {
        row.can_s = line.cantidad;
        row.imp_s = line.importe_bs;
        balance.take(line);
    }
    // The row may show less than `balance` holds. If 5 worth 10.001 are in stock and an exit takes
    // 5 worth 10.000, the row shows a value of 0 and no quantity, while `balance` keeps 0.001. A
    // following entry of 2 worth 4.000 then shows 2 worth 4.001. An entry shows its balance even
    // when that is below 0.
    if (line.e_s == e_s_entry || balance.quantity > 0) {
        row.can_sal = balance.quantity;
        row.imp_sal = balance.value;
    } else if (balance.quantity == 0) {
        row.imp_sal = 0;
    }
    return row;
}

/// Where a document or a client is stored twice, the first counts.
void name_clients(Tables& tables, std::vector<KardexRow>& rows) {
    std::map<std::pair<Whole, Whole>, Whole> client_of_document;
    tables.table<IN_GLOSA>().scan([&](const Record<IN_GLOSA>& header) {
        client_of_document.try_emplace({header.get<&IN_GLOSA::e_s>(), header.get<&IN_GLOSA::no_orden>()},
                                       header.get<&IN_GLOSA::no_clie>());
    });
    std::unordered_map<Whole, QString> names;
    tables.table<IN_CLIE>().scan([&](const Record<IN_CLIE>& client) {
        names.try_emplace(client.get<&IN_CLIE::no_clie>(), client.get<&IN_CLIE::nom_clie>().trimmed());
    });
    for (KardexRow& row : rows) {
        const auto document = client_of_document.find({row.e_s, row.no_orden});
        // Only rows with a quantity issued are named, which passes over entries, and the opening
        // row once its `can_s` has been cleared.
        if (!row.can_s || document == client_of_document.end()) continue;
        row.no_clie = document->second;
        // An unknown client number gets a blank name here, while `no_clie` keeps the number.
        row.nom_clie = names[row.no_clie].left(50);
    }
}

} // namespace

Outcome<IN_ITEMS> item_to_report(Tables& tables, const QString& typed) {
    const QString title = "código";
    if (typed.trimmed().isEmpty()) return Refusal{"Ingrese Código del item", title};
    if (auto item = item_coded(tables, typed)) return *std::move(item);
    return Refusal{"Código Inexistente", title, Icon::none, "txtcod_prod"};
}

Decimal<2> quantity_by_lines(Tables& tables, const IN_ITEMS& item) {
    Amount stock;
    // Entries of 10 and 5 and an exit of 4 give 11. The order of the lines does not matter for a
    // sum.
    for (const ItemLine& line : movements_of(tables, item)) {
        if (line.e_s == e_s_entry) stock.add(line);
        if (line.e_s == e_s_exit) stock.take(line);
    }
    return stock.quantity;
}

Outcome<Kardex> kardex(Tables& tables, const IN_ITEMS& item, Period period, KardexOrder order) {
    std::vector<ItemLine> lines = movements_of(tables, item);
    if (lines.empty()) return nothing_to_report();
    // Both sorts are stable, so ties keep their stored order. The choice changes the balances
    // along the way but not the final one, since the same lines are added and taken.
    if (order == KardexOrder::by_date)
        std::ranges::stable_sort(lines, {}, &ItemLine::fecha);
    else
        std::ranges::stable_sort(lines, {}, &ItemLine::no_corre);

    // With this row in place `rows` is never empty, even when no line falls in the period, so
    // `front()` and `back()` can be used on it.
    std::vector rows{opening_row(lines, item, period.first)};
    // `opening_row` fills both balance fields, which these dereferences rely on.
    Amount balance{*rows.front().can_sal, *rows.front().imp_sal};
    for (const ItemLine& line : lines)
        if (period.contains(line.fecha)) rows.push_back(movement_row(line, balance));
    // The closing row repeats the balance that the last row shows: an exit that empties the stock shows it
    // worth nothing, whatever rounding left of the running value, and one that overdraws it shows no balance.
    KardexRow closing{.fecha = period.last,
                      .ref = balance_text(period.last),
                      .can_sal = balance.quantity,
                      .imp_sal = rows.back().imp_sal.value_or(balance.value),
                      .nom_unid = item.nom_unid.trimmed()};
    // This also replaces the fallback of `value_or` above, which is reached only after an
    // overdrawing exit. If the last row is an entry that still leaves -2, the closing row shows -2
    // as well.
    if (balance.quantity < 0)
        std::tie(closing.can_sal, closing.imp_sal) = std::tie(rows.back().can_sal, rows.back().imp_sal);
    return Kardex{item, period, std::move(rows), std::move(closing)};
}

Outcome<Kardex> printed_kardex(Tables& tables, const IN_ITEMS& item, Period period, KardexOrder order) {
    auto made = kardex(tables, item, period, order);
    if (made.refusal()) return made;
    // A missing quantity counts as 0 here, so exits that empty the stock and exits that overdraw
    // it both print a value of 0.
    for (KardexRow& row : made->rows)
        if (row.can_sal.value_or(0) == 0) row.imp_sal = 0;
    if (made->closing.can_sal.value_or(0) == 0) made->closing.imp_sal = 0;
    return made;
}

Outcome<Kardex> controlled_kardex(Tables& tables, const IN_ITEMS& item, Period period, KardexOrder order) {
    auto made = kardex(tables, item, period, order);
    if (made.refusal()) return made;
    KardexRow& opening = made->rows.front();
    opening.ref = "SALDO AL " + date_text(opening.fecha);
    made->closing.ref = "SALDO AL " + date_text(made->closing.fecha);
    // Entries of 10 and exits of 4 before the period thus stand as 6 entered.
    opening.can_e = opening.can_sal;
    opening.imp_e = opening.imp_s = std::nullopt;
    // Must precede `name_clients`, which takes a row with `can_s` for an exit.
    opening.can_s = std::nullopt;
    name_clients(tables, made->rows);
    return made;
}
