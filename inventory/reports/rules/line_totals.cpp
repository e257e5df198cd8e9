// Decoding a million lines takes several times as long as reading them, so the stretches are totalled side
// by side. Each has a thread and open tables of its own: they share nothing, and all have ended on return.

#include "inventory/reports/rules/line_totals.h"

#include <future>

namespace {

constexpr std::uint64_t stretch_count = 4;
constexpr std::size_t batch_lines = 2'048;

/// What a line adds to its item's figures.
struct Counted {
    RecordNumber record = 0;
    std::uint32_t code_length = 0;
    Whole e_s = 0;
    bool before_period = false;
    Decimal<2> quantity;
    Decimal<3> value;
};

void count_line(Figures& figures, const Counted& line) {
    if (line.e_s != e_s_entry && line.e_s != e_s_exit) return;
    const bool entry = line.e_s == e_s_entry;
    if (line.before_period) {
        figures.can_a += entry ? line.quantity : -line.quantity;
        figures.imp_a += entry ? line.value : -line.value;
    } else {
        (entry ? figures.can_e : figures.can_s) += line.quantity;
        (entry ? figures.imp_e : figures.imp_s) += line.value;
    }
}

/// Reading the table drives the totals out of the processor's cache. Going to them for many lines at once,
/// and not for each as it is read, halves the time of a large year.
struct Batch {
    std::vector<Counted> lines;
    std::string codes; ///< of those lines, one after another

    void move_into(LineTotals& totals) {
        const char* code = codes.data();
        for (const Counted& line : lines) {
            const std::uint32_t place = totals.codes.place_of({code, line.code_length});
            code += line.code_length;
            if (place == totals.figures.size()) {
                totals.figures.emplace_back();
                totals.first_lines.push_back(line.record);
            }
            count_line(totals.figures[place], line);
        }
        lines.clear();
        codes.clear();
    }
};

LineTotals total_stretch(const QString& folder, Period period, RecordNumber first, RecordNumber last) {
    const Tables tables(folder);
    LineTotals totals;
    Batch batch;
    tables.table<IN_TRANS>().scan_from(first, [&](const Record<IN_TRANS>& line) {
        if (line.number() > last) return false;
        totals.met_a_line = true;
        const Date date = line.get<&IN_TRANS::fecha>();
        if (date > period.last) return true;
        const std::string_view code = line.key<&IN_TRANS::cod_prod>();
        batch.codes += code;
        batch.lines.push_back({line.number(), static_cast<std::uint32_t>(code.size()),
                               line.get<&IN_TRANS::e_s>(), date < period.first,
                               line.get<&IN_TRANS::cantidad>(), line.get<&IN_TRANS::importe_bs>()});
        if (batch.lines.size() == batch_lines) batch.move_into(totals);
        return true;
    });
    batch.move_into(totals);
    return totals;
}

} // namespace

std::vector<LineTotals> total_lines(Tables& tables, Period period) {
    const RecordNumber count = tables.table<IN_TRANS>().record_count();
    const auto end_of = [count](std::uint64_t stretch) {
        return static_cast<RecordNumber>(count * stretch / stretch_count);
    };
    std::array<std::future<LineTotals>, stretch_count> running;
    for (std::uint64_t at = 0; at < stretch_count; ++at) {
        running[at] = std::async(std::launch::async, total_stretch, tables.folder(), period, end_of(at) + 1,
                                 end_of(at + 1));
    }
    std::vector<LineTotals> stretches;
    for (auto& stretch : running) stretches.push_back(stretch.get());
    return stretches;
}
