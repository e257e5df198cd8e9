// bench [--lines N] [ROW...]: see docs/benchmark.md.

#include "bench/memory_rows.h"
#include "bench/timed_rows.h"
#include "tests/support/offscreen.h"
#include "tests/support/support.h"

#include <QApplication>
#include <iostream>

namespace {

// The least that --lines accepts.
constexpr int fewest_lines = 2'000;
constexpr int small_year_lines = 10'000;

// One line of the benchmark. The measuring is held back in a function, so building the list costs
// nothing and only the chosen rows run.
struct Row {
    QString name;
    double limit; ///< of ours over the yardstick
    std::function<Measurement()> measure;
};

/// Prints the row, and answers whether it is within its limit.
bool report(const Row& row) {
    const auto [ours, yardstick, unit] = row.measure();
    // With a limit of 1.5 and a yardstick of 10, ours may take up to 15; a limit below 1 demands
    // that ours beat the yardstick.
    const bool within = ours <= row.limit * yardstick;
    std::printf("%-14s %9.2f%s %9.2f%s %6.2f %5g %s\n", qPrintable(row.name), ours, unit, yardstick, unit,
                ours / yardstick, row.limit, within ? "ok" : "SHORT");
    // Shows each result as soon as it is known, even when the output goes to a file or a pipe.
    std::fflush(stdout);
    return within;
}

/// The rows named, or all when none is.
bool run_rows(YearSize size, const QStringList& names) {
    // Declared first and so destroyed last, after the year and the SQLite copy that lie in it.
    const ScratchFolder scratch;
    const Year year{scratch.filePath("large")};
    // Filled from the year's tables by the first row that needs it and shared by the later ones;
    // runs without such a row never build it.
    std::optional<SqliteYear> sqlite;
    const auto with_sqlite = [&](Measurement (*measure)(const Year&, SqliteYear&)) {
        // The function pointer is captured by value because the parameter is gone when the row
        // runs; the rest are locals of run_rows, which outlive the rows.
        return [&, measure] {
            if (!sqlite) sqlite.emplace(scratch.filePath("year.sqlite"), Tables(year.folder()));
            return measure(year, *sqlite);
        };
    };
    const auto save_growth = [&] {
        // The small year lasts only as long as this row's measurement.
        const Year small_year{scratch.filePath("small")};
        small_year.lay_down({small_year_lines});
        return time_save_growth(year, small_year);
    };
    const std::vector<Row> rows{
        {"save", 1, with_sqlite(time_save)},
        {"save_growth", 1.5, save_growth},
        {"open_documents", 6, [&] { return time_open_documents(year); }},
        {"search", 1, with_sqlite(time_search)},
        {"kardex", 4, [&] { return time_kardex(year); }},
        {"summary", 0.33, with_sqlite(time_summary)},
        {"balance", 0.4, with_sqlite(time_balance)},
        {"listing", 30, [&] { return time_listing(year); }},
        {"modify", 15, [&] { return time_modify(year); }},
        {"recompute", 10, [&] { return time_recompute(year); }},
        {"report_memory", 1,
         [&] {
             // The yardstick here is a fixed amount, so with a limit of 1 the row passes up to 300
             // MB.
             return Measurement{report_memory(year), 300, "MB"};
         }},
        {"bulk_memory", 1,
         [&] {
             return Measurement{bulk_memory(year), 600, "MB"};
         }},
    };
    // Names are checked before the year is laid down, so a mistyped one fails before the long
    // work.
    for (const QString& name : names)
        require(std::ranges::count(rows, name, &Row::name) > 0, "There is no row " + name);

    year.lay_down(size);
    bool all_within = true;
    for (const Row& row : rows) {
        // The report stands left of the &&, so a row is still measured after an earlier one has
        // missed its limit. Rows run in the order of the list, not of the arguments.
        if (names.isEmpty() || names.contains(row.name)) all_within = report(row) && all_within;
    }
    return all_within;
}

int run(QStringList arguments) {
    // With this option the process does a single job, prints its result and ends without running
    // any rows.
    if (arguments.value(0) == job_option) {
        std::cout << do_job({arguments.value(1)}, arguments.value(2)) << '\n';
        return 0;
    }
    YearSize size;
    if (arguments.value(0) == "--lines") {
        // A missing or unreadable number gives 0, which the next check refuses.
        size.lines = arguments.value(1).toInt();
        require(size.lines >= fewest_lines, QString("A year takes %1 lines or more").arg(fewest_lines));
        arguments = arguments.mid(2);
    }
    // Limits decide the exit code only at the default size; with another the rows still print
    // their verdicts, but the answer is 0.
    const bool limits_count = size.lines == YearSize{}.lines;
    return run_rows(size, arguments) || !limits_count ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before the application is built, since that is when Qt chooses its platform plugin.
    go_offscreen();
    const QApplication application(argc, argv);
    try {
        return run(QApplication::arguments().mid(1));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        // Tells a run that broke off from one that finished with a row over its limit, which gives
        // 1.
        return 2;
    }
}
