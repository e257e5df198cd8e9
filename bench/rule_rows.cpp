/*
 * Times the inventory rules on the tables themselves, with no screen between, against SQLite,
 * plain file work or a smaller year. The timing functions wrap our work and its yardstick as
 * trials for compare. ExitTypist supplies the exits for the saves, and time_balances runs a report
 * on both sides and checks that the figures agree. The saves and the modification change the year
 * they run on.
 */
#include "bench/masters.h"
#include "bench/timed_rows.h"
#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/saving.h"
#include "inventory/modification/rules/modification.h"
#include "inventory/reports/rules/balances.h"
#include "inventory/reports/rules/kardex.h"
#include "inventory/utilities/rules/recomputation.h"

#include <QRandomGenerator>

namespace {

constexpr int save_rounds = 101;

/// It leaves two months for the balance brought forward. The timed saves, which differ between our tables
/// and SQLite's, are dated the day after.
const Period report_period{{2016, 3, 1}, fiscal_year.last.addDays(-1)};

/// Types and saves one exit after another, each of ten items picked at random, with its tables open as a
/// screen has them.
class ExitTypist {
public:
    explicit ExitTypist(const Year& year) : tables_(year.folder()), items_(tables_.table<IN_ITEMS>().all()) {
        globals_.fecha_inie = fiscal_year.first;
        globals_.fecha_fine = fiscal_year.last;
    }

    Document type() {
        Document exit{{.e_s = e_s_exit,
                       .no_orden = number_preview(tables_, e_s_exit),
                       .no_fact = 1,
                       .fecha = fiscal_year.last,
                       .tc = exchange_rate,
                       .ref = "ENTREGA PARA OBRA",
                       .no_fuente = 1,
                       .no_tmov = 1,
                       .no_clie = 1,
                       .no_empa = 1,
                       .no_empe = 2}};
        // The whole list is shuffled and its first ten taken, so no row of it comes twice in a
        // document.
        std::ranges::shuffle(items_, random_);
        for (const IN_ITEMS& item : items_ | std::views::take(10)) {
            // So small a quantity hardly touches the stock: a hundred exits of the same item take
            // 1.00 of it.
            IN_TRANS& line = exit.lines.emplace_back(IN_TRANS{.cod_prod = item.cod_prod, .cantidad = 0.01_d});
            // The lookup comes first, because subtotal is given the line and no item.
            require_accepted(cod_seek(tables_, Movement::exit, line));
            subtotal(Movement::exit, line, 0);
        }
        return exit;
    }

    // The trial holds a pointer to this typist, which must outlive it. Typing is left out of the
    // time.
    Trial saving() {
        return [this] {
            Document exit = type();
            return milliseconds_of([&] { accepted(save_document(tables_, globals_, Movement::exit, exit)); });
        };
    }

private:
    // Must stay declared before items_, which the constructor reads from it.
    Tables tables_;
    Globals globals_;
    Table<IN_ITEMS>::Rows items_;
    QRandomGenerator random_{3};
};

using Query = SqliteYear::Digest (SqliteYear::*)(Period, SqliteYear::Plan);

Measurement time_balances(const Year& year, const std::function<Outcome<Balances>(Tables&)>& rule,
                          SqliteYear& sqlite, Query query) {
    // Done before the clock starts. The plan by index names this index and fails without it.
    sqlite.index_the_figures();
    SqliteYear::Digest ours;
    SqliteYear::Digest theirs;
    const auto run_rule = [&] {
        Tables tables(year.folder());
        const Balances balances = accepted(rule(tables));
        // A new digest also puts the quantity back to zero; otherwise the rounds would add up.
        ours = {balances.rows.size()};
        for (const BalanceRow& row : balances.rows) ours.quantity += row.can_sal;
    };
    const auto planned = [&](SqliteYear::Plan plan) {
        // The plan is copied, for the trial runs after planned has returned.
        return timing([&, plan] { theirs = (sqlite.*query)(report_period, plan); });
    };
    const Measurement times = compare(
        5, timing(run_rule), {planned(SqliteYear::Plan::by_index), planned(SqliteYear::Plan::by_scan)});
    // Compares what the last run on each side left behind: the number of rows and the stock over
    // all of them.
    require(ours == theirs, "SQLite's figures differ from ours");
    return times;
}

} // namespace

Measurement time_save(const Year& year, SqliteYear& sqlite) {
    ExitTypist typist(year);
    // One typist serves both sides, so their documents are alike in kind. SQLite puts its own
    // number in place of the previewed one.
    const Trial in_sqlite = [&] {
        const Document exit = typist.type();
        return milliseconds_of([&] { sqlite.save_exit(exit); });
    };
    return compare(save_rounds, typist.saving(), {in_sqlite});
}

Measurement time_save_growth(const Year& year, const Year& small_year) {
    ExitTypist typist(year);
    ExitTypist small_typist(small_year);
    return compare(save_rounds, typist.saving(), {small_typist.saving()});
}

Measurement time_summary(const Year& year, SqliteYear& sqlite) {
    const auto rule = [](Tables& tables) { return kardex_summary(tables, report_period); };
    return time_balances(year, rule, sqlite, &SqliteYear::summary);
}

Measurement time_balance(const Year& year, SqliteYear& sqlite) {
    const auto rule = [](Tables& tables) {
        return period_balance(tables, report_period, all_categories, Grouping::category);
    };
    return time_balances(year, rule, sqlite, &SqliteYear::balance_by_category);
}

Measurement time_kardex(const Year& year) {
    const auto run = [&] {
        Tables tables(year.folder());
        accepted(printed_kardex(tables, accepted(item_to_report(tables, busy_item)), fiscal_year,
                                KardexOrder::by_sequence));
    };
    return compare(9, timing(run), reading(year.lines_file()));
}

Measurement time_modify(const Year& year) {
    const Trial modify = [&] {
        Tables earlier(year.folder());
        // Entry 1 is the opening entry that brings in the busy item, so the search below finds its
        // line. It is loaded anew for each trial, since the one before has changed it.
        const Document shown = load_document(earlier, e_s_entry, 1, {});
        Document entry = shown;
        // Another amount is another average, and so another cost for every later exit.
        std::ranges::find(entry.lines, busy_item, &IN_TRANS::cod_prod)->imp_fac_bs += 1'000;
        return milliseconds_of([&] {
            Tables tables(year.folder());
            require_accepted(modify_document(tables, shown, entry, iva_percentage));
        });
    };
    return compare(7, modify, reading(year.lines_file()));
}

Measurement time_recompute(const Year& year) {
    const QString stamp = "_COPIA";
    const Trial recompute = [&] {
        const double time = milliseconds_of([&] {
            Tables tables(year.folder());
            require(recompute_balances(tables, stamp).isEmpty(), "The recomputation passed over some lines");
        });
        // The recomputation leaves copies named with the stamp, such as IN_TRANS_COPIA. Clearing
        // them away and flushing the folder come after the time is taken, and so do not count.
        for (const QString table : {"IN_TRANS", "IN_ITEMS"})
            dbf::remove_file(dbf::table_path(year.folder(), table + stamp));
        dbf::flush_folder(year.folder());
        return time;
    };
    return compare(3, recompute, {copying(year.lines_file())});
}
