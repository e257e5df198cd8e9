/*
 * Works out again what one item's movements cost after its lines have changed. The item's lines
 * are copied into short steps and sorted, then a single running balance passes through them:
 * entries feed it, exits are checked against it, recosted and taken out. What remains becomes the
 * item's stored balance.
 */
#include "inventory/modification/rules/replay.h"

#include "common/data/costing.h"
#include "common/data/document_checks.h"
#include "common/data/stock_balance.h"

namespace {

// `record` leads back to the full line, to rewrite it or to report it in a stop.
struct Step {
    RecordNumber record;
    Whole no_corre;
    Whole e_s;
    Decimal<2> cantidad;
    Decimal<6> costo_bs;
    Decimal<3> importe_bs;
};

/// Lines with the same sequence number stay in stored order.
std::vector<Step> history_of(const Table<IN_TRANS>& lines, const QString& code) {
    std::vector<Step> steps;
    const auto collect = [&](const Record<IN_TRANS>& line) {
        steps.push_back({line.number(), line.get<&IN_TRANS::no_corre>(), line.get<&IN_TRANS::e_s>(),
                         line.get<&IN_TRANS::cantidad>(), line.get<&IN_TRANS::costo_bs>(),
                         line.get<&IN_TRANS::importe_bs>()});
    };
    lines.scan_matches<&IN_TRANS::cod_prod>(collect, code);
    std::ranges::stable_sort(steps, {}, &Step::no_corre);
    return steps;
}

} // namespace

std::optional<ReplayStop> replay_history(Write& write, Stored<IN_ITEMS> item) {
    const auto& lines = write.table<IN_TRANS>();
    StockBalance balance;
    for (const Step& step : history_of(lines, item.cod_prod)) {
        if (step.e_s == e_s_entry) {
            balance.receive(step.cantidad, step.importe_bs);
            continue;
        }
        // Only earlier steps count: an exit of 5 placed before the entry that brings 5 is a
        // shortage.
        if (!balance.covers(step.cantidad))
            return Shortage{lines.read(step.record).value().no_orden, step.cantidad, balance.cantidad};
        if (auto refusal = first_refusal({
                [&] { return check_fits<&IN_TRANS::costo_bs>(balance.costo_bs, unit_cost); },
                [&] { return check_worth<&IN_TRANS::importe_bs>(balance.costo_bs, step.cantidad); },
            }))
            return Unfit{*refusal, lines.read(step.record).value()};
        // After entries of 10 for 100 and 10 for 200 the average is 15, so an exit of 4 is worth
        // 60.
        const Decimal<3> value = value_at(balance.costo_bs, step.cantidad);
        if (step.costo_bs != balance.costo_bs || step.importe_bs != value) {
            write.set<&IN_TRANS::costo_bs, &IN_TRANS::importe_bs>(step.record, balance.costo_bs, value);
        }
        balance.issue_at_average(step.cantidad);
        balance.clear_if_empty();
    }
    // Reached only when no exit stopped the replay; an item without lines gets the starting
    // balance.
    balance.store_in(item);
    if (auto refusal = check_stock_fits(item)) return *refusal;
    write.update(item);
    return std::nullopt;
}
