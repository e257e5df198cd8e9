/*
 * Breaks a report into pages and sets any of them again on demand. fill() does both jobs: without
 * a page to draw on it only measures, and reach() keeps the place where it stopped as the start of
 * the next page; page() runs it again from such a start and draws. Each start carries the open
 * groups and the totals so far, so a later page need not add up the rows before it. Starts can
 * only be found in order, each from the one before.
 */
#include "platform/print/output/pages.h"

#include "platform/print/output/blocks.h"

#include <climits>

namespace print {
namespace {

constexpr QSizeF letter{612, 792};
constexpr double side_margin = 36;
constexpr double top_margin = 32;
constexpr double foot_margin = 46;

/// Up to this many rows, counting the pages takes no noticeable time and each one says how many there are.
constexpr std::size_t few_rows = 5000;

/// The outermost level at which two rows belong to different groups; the number of levels if at none.
std::size_t first_difference(const Report::Line& a, const Report::Line& b) {
    return static_cast<std::size_t>(std::ranges::mismatch(a.keys, b.keys).in1 - a.keys.begin());
}

} // namespace

// `report_` has to be initialised before `table_`, because across() reads its paper.
Pages::Pages(Report report, Letterhead letterhead)
    : report_(std::move(report)), letterhead_(std::move(letterhead)), table_(report_, across()) {
    const Totals zeros(report_.columns.size());
    starts_.push_back({.groups = {report_.groups.size(), {0, zeros}}, .totals = zeros});
    // No report has that many pages, so this finds every break and known() is the final count.
    if (report_.row_count <= few_rows) reach(INT_MAX);
}

QSizeF Pages::paper() const {
    return report_.paper == Paper::portrait ? letter : letter.transposed();
}

Span Pages::across() const {
    return {side_margin, paper().width() - side_margin};
}

double Pages::bottom() const {
    return paper().height() - foot_margin;
}

bool Pages::reach(int index) {
    while (!complete_ && index >= known()) {
        Galley galley(nullptr, top_margin);
        Position next = fill(galley, starts_.back());
        // No start is kept for the end of the report, so each one kept is a real page. A report
        // without rows is complete after its first page.
        complete_ = next.row == report_.row_count;
        if (!complete_) starts_.push_back(std::move(next));
    }
    return index < known();
}

Page Pages::page(int index) const {
    Page page{.size = paper()};
    Galley galley(&page, top_margin);
    fill(galley, starts_.at(index));

    galley.y = std::max(galley.y, bottom());
    // A page that runs over is made taller than the paper, and painting reduces it. On portrait
    // letter bottom() is 746, so one that ends at 800 grows by 54 points.
    page.size.rheight() += galley.y - bottom();
    QString number = QString("Página %1").arg(index + 1);
    if (report_.row_count <= few_rows) number += QString(" de %1").arg(known());
    set_page_foot(galley, across(), letterhead_, number);
    return page;
}

/// Sets one page from `at` on, and returns where the next one starts.
Pages::Position Pages::fill(Galley& galley, Position at) const {
    set_page_head(galley, across(), report_, letterhead_);
    if (at.row == 0) set_fields(galley, across(), report_.fields);
    table_.set_headings(galley);
    if (report_.row_count == 0) {
        table_.set_no_rows(galley);
        set_closing(galley, across(), report_.closing);
        return at;
    }
    // Only the groups that were already open before this page; those that begin with the row are
    // set in set_step().
    set_group_headings(galley, at, 0, at.opening);

    Report::Line line;
    Report::Line next;
    report_.read(at.row, line);
    for (const std::size_t first = at.row; at.row < report_.row_count; std::swap(line, next)) {
        const bool last = at.row + 1 == report_.row_count;
        if (!last) report_.read(at.row + 1, next);
        // The last row ends the groups of every level.
        const std::size_t ending = last ? 0 : first_difference(line, next);

        Galley trial = galley.trial();
        set_step(trial, at, line, ending);
        // A step goes on the page whole or not at all. The first one goes on even if it is too
        // tall; otherwise the page would hold no row and reach() would never get to the end.
        if (at.row > first && trial.y > bottom()) break;

        // Added before drawing, so that the subtotals set below this row include it.
        add(at, line);
        if (galley.draws()) set_step(galley, at, line, ending);
        galley.y = trial.y;
        advance(at, ending);
    }
    return at;
}

void Pages::set_group_headings(Galley& galley, const Position& at, std::size_t from, std::size_t to) const {
    for (std::size_t level = from; level < to; ++level) {
        const QString heading = report_.groups[level].heading(at.groups[level].first_row).trimmed();
        if (heading.isEmpty()) continue;
        table_.set_group_heading(galley, level, level < at.opening ? heading + " (continuación)" : heading);
    }
}

/// A row with all that must share its page. The groups of level `ending` and deeper end with it.
void Pages::set_step(Galley& galley, const Position& at, const Report::Line& line, std::size_t ending) const {
    set_group_headings(galley, at, at.opening, at.groups.size());
    table_.set_row(galley, line.cells);
    // Innermost first: with three levels and `ending` 1, level 2 is closed and then level 1.
    for (std::size_t level = at.groups.size(); level-- > ending;) {
        if (const auto& label = report_.groups[level].subtotal)
            table_.set_subtotals(galley, level, label(at.groups[level].first_row), at.groups[level].totals);
    }
    if (at.row + 1 == report_.row_count) {
        table_.set_grand_totals(galley, at.totals);
        table_.set_foot(galley, report_.foot);
        set_closing(galley, across(), report_.closing);
    }
}

void Pages::add(Position& at, const Report::Line& line) const {
    if (!line.in_totals) return;
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        const auto* number = std::get_if<Number>(&line.cells[i]);
        if (!number || !report_.columns[i].format.summed) continue;
        at.totals[i] += *number;
        for (auto& group : at.groups) group.totals[i] += *number;
    }
}

void Pages::advance(Position& at, std::size_t ending) const {
    ++at.row;
    at.opening = ending;
    // Groups outside `ending` go on with their totals. The others start again from zero at the
    // next row.
    for (std::size_t level = ending; level < report_.groups.size(); ++level) {
        at.groups[level].first_row = at.row;
        std::ranges::fill(at.groups[level].totals, Number{});
    }
}

} // namespace print
