/*
 * Works out opening stock, entries, exits and closing stock for each item code. `ItemTotals`
 * gathers the figures from the movement lines, after the item records if those are wanted, and
 * closes them in code order. `kardex_summary` returns that result from the lines alone.
 * `period_balance` also brings in the items, renews their names, filters them, and either sorts
 * them by category or rolls them up.
 */
#include "inventory/reports/rules/balances.h"

#include "common/data/category_names.h"
#include "inventory/reports/rules/line_totals.h"
#include "inventory/reports/rules/no_movements.h"

#include <deque>
#include <map>
#include <numeric>

namespace {

using Line = Record<IN_TRANS>;
using Item = Record<IN_ITEMS>;

constexpr int name_length = 50;

/// What rounding left of the value goes with the last unit.
void close(Figures& figures) {
    // The closing figures are derived here and overwrite what was there. With 10 + 5 - 15 = 0
    // units, a value of 0.004 left by rounding becomes 0; with 4 units left, 100 + 50 - 90 gives
    // 60.
    figures.can_sal = figures.can_a + figures.can_e - figures.can_s;
    figures.imp_sal = figures.can_sal == 0 ? Decimal<3>{} : figures.imp_a + figures.imp_e - figures.imp_s;
}

/// One row for each item code, named by whichever record brings the code first.
class ItemTotals {
public:
    // Must run before `add_lines` if it runs at all, so that item records name the rows and lines
    // name only the codes that no item has.
    void add_items(Tables& tables) {
        tables.table<IN_ITEMS>().scan([&](const Item& item) {
            met_a_record_ = true;
            // A new code gets the next free place, equal to the size of `named_`. A lower place
            // means a repeated code, and the first record keeps the row.
            if (codes_.place_of(item.key<&IN_ITEMS::cod_prod>()) < named_.size()) return;
            named_.push_back({{},
                              item.get<&IN_ITEMS::cod_prod>(),
                              item.get<&IN_ITEMS::nom_prod>(),
                              item.get<&IN_ITEMS::nom_unid>(),
                              item.get<&IN_ITEMS::no_cate>(),
                              item.get<&IN_ITEMS::nom_cate>(),
                              item.get<&IN_ITEMS::no_scate>(),
                              item.get<&IN_ITEMS::nom_scate>()});
        });
        // Gives each item its zero figures. `add_lines` knows a new code by its place being the
        // size of `figures_`, so the two must be equally long by then.
        figures_.resize(named_.size());
    }

    void add_lines(Tables& tables, Period period) {
        std::vector<RecordNumber> first_lines; // of the codes that no item brought
        // Each stretch numbers its codes on its own, with `first_lines` and `figures` in the same
        // order. The code's text leads from that number to the shared place.
        for (const LineTotals& stretch : total_lines(tables, period)) {
            met_a_record_ = met_a_record_ || stretch.met_a_line;
            for (std::uint32_t at = 0; at < stretch.codes.size(); ++at) {
                const std::uint32_t place = codes_.place_of(stretch.codes.text(at));
                if (place == figures_.size()) {
                    // Grown before the sum below, which would otherwise reach past the end. Only
                    // the first stretch to bring the code gives its record number.
                    figures_.emplace_back();
                    first_lines.push_back(stretch.first_lines[at]);
                }
                figures_[place] += stretch.figures[at];
            }
        }

        // Makes room for the codes found only in lines, then reads just the one record noted for
        // each. The place is looked up by code, so the order in which the records arrive does not
        // matter. These rows are left with category 0 and sub-category 0.
        named_.resize(figures_.size());
        tables.table<IN_TRANS>().scan_records(std::move(first_lines), [&](const Line& line) {
            named_.at(codes_.place_of(line.key<&IN_TRANS::cod_prod>())) = {{},
                                                                           line.get<&IN_TRANS::cod_prod>(),
                                                                           line.get<&IN_TRANS::nom_prod>(),
                                                                           line.get<&IN_TRANS::nom_unid>()};
        });
    }

    /// Lines dated after the period count here too.
    bool met_a_record() const { return met_a_record_; }

    std::vector<BalanceRow> closed_in_code_order() const {
        // Sorts places instead of rows: codes C, A, B at places 0, 1, 2 give the order 1, 2, 0.
        std::vector<std::uint32_t> order(codes_.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [this](std::uint32_t place) { return codes_.text(place); });
        std::vector<BalanceRow> rows;
        rows.reserve(order.size());
        // The copied row has zero figures, so adding puts in the gathered ones, and `close` then
        // works on the row already in the list.
        for (const std::uint32_t place : order) close(rows.emplace_back(named_[place]) += figures_[place]);
        return rows;
    }

private:
    // A code's place here is also its index in `figures_` and `named_`; the three must grow
    // together.
    TextPlaces codes_;
    std::vector<Figures> figures_;
    std::deque<BalanceRow> named_;
    bool met_a_record_ = false;
};

/// `items` come in code order, and a group takes its names from the first of them.
std::vector<BalanceRow> rolled_up(const std::vector<BalanceRow>& items, Grouping grouping) {
    // Keyed by category and sub-category number, so the groups come out in that order.
    std::map<std::pair<Whole, Whole>, BalanceRow> groups;
    for (const BalanceRow& item : items) {
        // By category the sub-category stays 0, so items of sub-categories 1 and 3 of category 2
        // both fall under (2, 0). By sub-category they go to (2, 1) and (2, 3).
        BalanceRow group{.no_cate = item.no_cate, .nom_cate = item.nom_cate};
        if (grouping == Grouping::sub_category) {
            group.no_scate = item.no_scate;
            group.nom_scate = item.nom_scate;
        }
        // Inserts only if the key is new, which keeps the first item's names, and adds the figures
        // either way.
        groups.try_emplace({group.no_cate, group.no_scate}, group).first->second += item;
    }
    std::vector<BalanceRow> rows;
    for (auto& [key, group] : groups) rows.push_back(std::move(group));
    return rows;
}

} // namespace

// Takes two loops because quantities and values are different types. Closing figures are added
// too, so a group's balance is the sum of its items' balances and is not derived again.
Figures& Figures::operator+=(const Figures& other) {
    for (const auto quantity : {&Figures::can_a, &Figures::can_e, &Figures::can_s, &Figures::can_sal})
        this->*quantity += other.*quantity;
    for (const auto value : {&Figures::imp_a, &Figures::imp_e, &Figures::imp_s, &Figures::imp_sal})
        this->*value += other.*value;
    return *this;
}

Outcome<Balances> kardex_summary(Tables& tables, Period period) {
    ItemTotals totals;
    totals.add_lines(tables, period);
    // Asks whether a line was met, not whether rows came out, so a period before the first line
    // can give an empty summary.
    if (!totals.met_a_record()) return nothing_to_report();
    return Balances{period, Grouping::item, totals.closed_in_code_order()};
}

std::vector<IN_CATE> category_choices(Tables& tables) {
    const auto stored = tables.table<IN_CATE>().all();
    std::vector<IN_CATE> choices(stored.begin(), stored.end());
    // Its number is the one `period_balance` compares with to skip the filter by category.
    choices.push_back({all_categories, "<<TODO>>"});
    return choices;
}

// Only a missing choice is refused; `all_categories` passes like a stored number.
Verdict check_category_chosen(std::optional<Whole> no_cate) {
    if (no_cate) return {};
    return Refusal{"Seleccione Categoria ", "Inventarios"};
}

Outcome<Balances> period_balance(Tables& tables, Period period, std::optional<Whole> no_cate,
                                 Grouping grouping) {
    if (auto refusal = check_category_chosen(no_cate)) {
        refusal->field = "cmbnom_cate"; // leaving the list itself only warns, but a report waits for it
        return *refusal;
    }
    ItemTotals totals;
    totals.add_items(tables);
    totals.add_lines(tables, period);
    if (!totals.met_a_record()) return nothing_to_report();

    std::vector<BalanceRow> items = totals.closed_in_code_order();
    const CategoryNames names(tables);
    for (BalanceRow& item : items) {
        // Two items left at 10.004 each become 10.00 and add up to 20.00, as printed; rounding
        // their sum of 20.008 would give 20.01.
        item.imp_sal = rounded<2>(item.imp_sal);
        // Renewed before the cut below, so the length limit holds for the names that are finally
        // shown.
        names.bring_up_to_date(item);
        for (QString* name : {&item.nom_prod, &item.nom_cate, &item.nom_scate}) name->truncate(name_length);
    }
    // Compares the figures alone, not the names. An item that came in and went out entirely within
    // the period stays, since its entries and exits are not zero.
    std::erase_if(items, [&](const BalanceRow& item) {
        return (no_cate != all_categories && item.no_cate != no_cate) || item == Figures{};
    });
    // Records were met, but the category or the zero figures left no item, so this is a separate
    // refusal.
    if (items.empty()) return nothing_to_report("Reporte");

    // Has to come before the sort, because the roll-up names each group after its first item in
    // code order.
    if (grouping != Grouping::item) return Balances{period, grouping, rolled_up(items, grouping)};
    // Must be stable: the items are in code order, and that order has to survive within each
    // sub-category.
    std::ranges::stable_sort(items, {}, [](const BalanceRow& item) {
        return std::pair{item.no_cate, item.no_scate};
    });
    return Balances{period, grouping, std::move(items)};
}
