/*
 * Brings the stock to current values through the UFV index. Each item's movements are replayed for
 * its balance, and the index of its last entry's day is compared with the closing one to update
 * the unit cost. All refusals come before the single write, so a refused revaluation changes no
 * item. The result also lists the items whose exits exceeded their stock.
 */
#include "inventory/utilities/rules/revaluation.h"

#include "base/text.h"
#include "common/data/category_names.h"
#include "common/data/dictionary.h"
#include "common/data/globals.h"
#include "common/data/stock_balance.h"
#include "inventory/utilities/rules/long_scan.h"

#include <QHash>
#include <map>

namespace {

using Items = std::vector<Stored<IN_ITEMS>>;
using UfvByDay = QHash<Date, Decimal<6>>;

const QString ufv_title = QStringLiteral("Indice UFV");

Refusal no_ufv_on(Date date) {
    return {"ERROR!!! No Existe el Indice UFV en fecha ---> " + date_text(date), ufv_title,
            Icon::information};
}

UfvByDay ufv_by_day(const Tables& tables) {
    UfvByDay days;
    for (const CN_UFV& day : tables.table<CN_UFV>().all()) {
        // Should a day appear twice, its first record counts.
        if (!days.contains(day.fecha)) days.insert(day.fecha, day.ufv);
    }
    return days;
}

/// Every line that moves something counts, not only the last entries.
Verdict check_movement_days(const Tables& tables, const UfvByDay& ufv, const dbf::Progress& progress) {
    Verdict verdict;
    long_scan(tables.table<IN_TRANS>(), progress, [&](const Record<IN_TRANS>& line) {
        const Date date = line.get<&IN_TRANS::fecha>();
        // Lines of quantity 0 need no index. The scan ends at the first day without one, so that
        // is the day reported.
        if (!ufv.contains(date) && line.get<&IN_TRANS::cantidad>() != 0) verdict = no_ufv_on(date);
        return !verdict;
    });
    return verdict;
}

/// Exits take out the value that they were stored with. One that finds too little stock clears the balance
/// and marks the item.
void replay(ItemHistory& history) {
    StockBalance balance;
    history.item.marca = 0;
    for (const ReplayedLine& line : history.movements) {
        if (line.e_s == e_s_entry) {
            balance.receive<2>(line.cantidad, line.importe_bs);
        } else if (balance.covers(line.cantidad)) {
            balance.issue(line.cantidad, line.importe_bs);
        } else {
            // Any line that is not an entry is handled as an exit. After a shortfall the replay
            // goes on from an empty balance, so later entries build up new stock.
            balance = {};
            // A later shortfall overwrites an earlier one; 0 means that there was none.
            history.item.marca = line.no_corre;
        }
    }
    balance.store_in(history.item);
}

// Searches from the end, so it finds the latest entry in sequence order, which need not have the
// latest date. The full row is read because a replayed line lacks the date, cost and invoice
// number that revalue uses.
Table<IN_TRANS>::Found last_entry(const Tables& tables, const std::vector<ReplayedLine>& movements) {
    const auto last = std::find_if(movements.rbegin(), movements.rend(), [](const ReplayedLine& line) {
        return line.e_s == e_s_entry && line.cantidad > 0;
    });
    return last == movements.rend() ? std::nullopt : tables.table<IN_TRANS>().read(last->record);
}

/// Without an entry, all the fields of the revaluation are empty.
Verdict revalue(IN_ITEMS& item, const Table<IN_TRANS>::Found& entry, const UfvByDay& ufv,
                Decimal<6> closing_ufv) {
    // A day that is not in the hash yields 0, so this one test covers both a missing and a useless
    // index, and it keeps the division below from having a zero divisor.
    if (entry && ufv.value(entry->fecha) <= 0) return no_ufv_on(entry->fecha);
    item.fe_ul_comp = entry ? entry->fecha : Date{};
    item.ulcosto_bs = entry ? entry->costo_bs : 0;
    item.no_fact = entry ? entry->no_fact : 0;
    // With a closing index of 2.5 and 2.0 on the entry's day, the factor is 1.25. A last cost of 8
    // becomes 10, 3 units are worth 30.000, and against a book value of 24.000 the adjustment is
    // 6.000.
    item.factor = entry ? divide<6>(closing_ufv, ufv.value(entry->fecha)) : 0;
    item.cost_u_rep = multiply<6>(item.ulcosto_bs, item.factor);
    item.actual_bs = multiply<3>(item.cantidad, item.cost_u_rep);
    // Without an entry the current value is 0, and the plain difference would write off the whole
    // book value.
    item.ajuste_bs = entry ? item.actual_bs - item.importe_bs : 0;
    return {};
}

void name_groups(const Tables& tables, Items& items) {
    const CategoryNames names(tables);
    for (IN_ITEMS& item : items) names.bring_up_to_date(item);
}

std::vector<ItemHistory> histories_by_code(const Tables& tables, const dbf::Progress& progress) {
    auto histories = item_histories(tables, progress);
    // Items with an empty code are left out of the revaluation altogether.
    std::erase_if(histories, [](const ItemHistory& history) { return history.item.cod_prod.isEmpty(); });
    std::ranges::stable_sort(histories, [](const ItemHistory& a, const ItemHistory& b) {
        return compare_codes(a.item.cod_prod, b.item.cod_prod) < 0;
    });
    return histories;
}

// Stores two fields by the record number each item was read with, which exclusive access keeps
// valid. The other results go back to the caller without being stored here.
void store_current_values(Tables& tables, const Items& items, const dbf::Progress& progress) {
    tables.write<IN_ITEMS>([&](Write& write) {
        for (const auto& item : items) {
            write.set<&IN_ITEMS::cost_u_rep, &IN_ITEMS::actual_bs>(item.record, item.cost_u_rep,
                                                                   item.actual_bs);
            progress();
        }
    });
}

} // namespace

Verdict check_adjustment(const Adjustment& adjustment, Period year) {
    if (!adjustment.date.isValid())
        return Refusal{"ERROR !!! No existe Fecha de ajuste", "Fecha de ajuste", Icon::information};
    // The shared check supplies the refusal; just its icon is replaced.
    if (auto outside = check_in_year(year, adjustment.date, "Actualizacion", "txtFe_ajuste")) {
        outside->icon = Icon::exclamation;
        return outside;
    }
    if (adjustment.ufv <= 0)
        return Refusal{"ERROR !!! No existe el indice UFV ", ufv_title, Icon::information};
    return {};
}

Outcome<Revaluation> revalue_stock(Tables& tables, const Adjustment& adjustment,
                                   const ReplayProgress& progress) {
    tables.open<IN_ITEMS, IN_TRANS>(Access::exclusive);
    const UfvByDay ufv = ufv_by_day(tables);
    // Runs before the replay, so a missing day is reported without the longer work.
    if (auto refusal = check_movement_days(tables, ufv, progress)) return *refusal;

    Revaluation result{adjustment};
    Items in_stock;
    for (ItemHistory& history : histories_by_code(tables, progress)) {
        auto& item = history.item;
        progress(item.cod_prod);
        replay(history);
        // Comes before the stock test, so that an item that ran short and ended empty is still
        // listed.
        if (item.marca > 0) result.ran_short.push_back(item);
        if (item.cantidad <= 0) continue;
        if (auto refusal = revalue(item, last_entry(tables, history.movements), ufv, adjustment.ufv))
            return *refusal;
        // The item is moved from here, so nothing may use it after this line.
        in_stock.push_back(std::move(item));
    }
    name_groups(tables, in_stock);
    store_current_values(tables, in_stock, progress);

    result.in_stock.assign(in_stock.begin(), in_stock.end());
    // The list arrives in code order, and a stable sort keeps that order among items with equal
    // group and no_corre.
    std::ranges::stable_sort(result.in_stock, {}, [](const IN_ITEMS& item) {
        return std::tuple(item.no_cate, item.no_scate, item.no_corre);
    });
    return result;
}
