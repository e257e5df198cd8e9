/*
 * Rebuilds stock and exit costs by replaying each item's lines in sequence. The replay changes no
 * table: it gathers balances by item position and costs by record number, and the write then
 * applies both. Safety copies come before everything else, and the work tables are filled along
 * the way.
 */
#include "inventory/utilities/rules/recomputation.h"

#include "common/data/costing.h"
#include "common/data/stock_balance.h"

namespace {

const QString items_work_table = QStringLiteral("IN_ITEMZ");
const QString lines_work_table = QStringLiteral("in_en_sa");
const QString sorting_work_table = QStringLiteral("borrar");

/// What the replay of the whole year comes to.
struct Replay {
    std::vector<StockBalance> balances;                ///< of the items, in stored order
    std::vector<std::optional<Decimal<6>>> exit_costs; ///< by record number
    QStringList notices;
    // Cleared for each item, so that after the replay it holds the lines of the last one.
    std::vector<RecordNumber> lines_of_last_item;

    void add(const ItemHistory& history) {
        // Added even for an item without lines, because set_balances pairs balances and items by
        // position.
        StockBalance& balance = balances.emplace_back();
        const auto notice = [&](const char* text) {
            notices << "Código (" + history.item.cod_prod.trimmed() + ")" + text;
        };
        lines_of_last_item.clear();
        for (const ReplayedLine& line : history.movements) {
            if (line.cantidad == 0) continue;
            lines_of_last_item.push_back(line.record);
            if (line.e_s == e_s_entry) {
                balance.receive(line.cantidad, line.importe_bs);
            } else if (line.e_s != e_s_exit) {
                // The line moves no stock and gets no new cost; it stays in the table as it was.
                notice(" no fue encontrado...en ...(IN_PED_I.DBF    IN_TRANS.DBF)...Presione una tecla");
            } else if (balance.covers(line.cantidad)) {
                // The cost is noted before the issue, since clearing an emptied balance may change
                // it. After entries of 10 for 100.000 and 10 for 140.000, an exit of 5 is costed
                // at 12 and takes out 60.000.
                exit_costs[line.record] = balance.costo_bs;
                balance.issue(line.cantidad, value_at(balance.costo_bs, line.cantidad));
                balance.clear_if_empty();
            } else {
                // An exit that the stock does not cover is skipped whole: the balance stays, and
                // the line keeps its stored cost.
                notice(" NO Existe la Cantidad suficiente...en (ITEMS.DBF)...Presione una tecla");
            }
        }
    }
};

Replay replay_year(const Tables& tables, const ReplayProgress& progress) {
    Replay replay;
    // Record numbers start at 1, so one more place lets them serve as indexes directly.
    replay.exit_costs.resize(tables.table<IN_TRANS>().record_count() + 1);
    for (const ItemHistory& history : item_histories(tables, progress)) {
        progress(history.item.cod_prod);
        replay.add(history);
    }
    return replay;
}

// Takes one balance per record without comparing codes. The items must be as many, and in the same
// order, as when they were replayed.
void set_balances(Write& write, const std::vector<StockBalance>& balances) {
    auto balance = balances.begin();
    write.rewrite<IN_ITEMS>([&](EditedRecord<IN_ITEMS>& item) {
        const auto& [cantidad, importe_bs, costo_bs] = *balance++;
        item.set<&IN_ITEMS::cantidad, &IN_ITEMS::importe_bs, &IN_ITEMS::costo_bs>(cantidad, importe_bs,
                                                                                  costo_bs);
    });
}

void recost_lines(Write& write, const Replay& replay) {
    write.rewrite<IN_TRANS>([&](EditedRecord<IN_TRANS>& line) {
        const auto quantity = line.get<&IN_TRANS::cantidad>();
        // Entries and skipped exits have no cost here and keep their figures.
        if (const auto& cost = replay.exit_costs[line.number()])
            line.set<&IN_TRANS::costo_bs, &IN_TRANS::importe_bs>(*cost, value_at(*cost, quantity));
        // Answering false drops the line from the rewritten table.
        return quantity != 0;
    });
}

} // namespace

void make_work_tables(const Tables& tables) {
    // An empty list of records copies none of them and leaves a bare table.
    tables.table<IN_ITEMS>().copy_records_to(items_work_table, {});
    tables.table<IN_TRANS>().copy_records_to(lines_work_table, {});
}

QStringList recompute_balances(Tables& tables, const QString& stamp, const ReplayProgress& progress) {
    tables.open<IN_ITEMS, IN_TRANS>(Access::exclusive);
    const auto& items = tables.table<IN_ITEMS>();
    const auto& lines = tables.table<IN_TRANS>();
    lines.copy_to("IN_TRANS" + stamp, progress);
    items.copy_to("IN_ITEMS" + stamp, progress);

    const Replay replay = replay_year(tables, progress);
    // Must precede the write: the list holds record numbers from the replay, and removing lines
    // would shift them.
    lines.copy_records_to(lines_work_table, replay.lines_of_last_item);
    lines.copy_records_to(sorting_work_table, replay.lines_of_last_item);

    tables.write<IN_ITEMS, IN_TRANS>([&](Write& write) {
        write.on_progress(progress);
        // Zero balances are set for the copy to IN_ITEMZ; the replayed ones follow after it.
        set_balances(write, std::vector<StockBalance>(replay.balances.size()));
        items.copy_to(items_work_table, progress);
        set_balances(write, replay.balances);
        recost_lines(write, replay);
    });
    return replay.notices;
}
