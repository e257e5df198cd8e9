/*
 * Sets the table of a report on a galley, one band for each call. The constructor works out the
 * type size and each column's span, inner span and alignment; the other methods read these and
 * change nothing but the galley, so the order of calls is the order on the page.
 * set_upper_headings and set_totals return the bottom they reached instead of moving galley.y,
 * because their callers still need the old position for shading and rules.
 */
#include "platform/print/output/table.h"

namespace print {
namespace {

constexpr double points_per_millimetre = 72 / 25.4;
constexpr double side_padding = 3;
constexpr double gutter = 8; ///< keeps a text off the figures to its left
constexpr double row_padding = 1.8;
constexpr double band_padding = 3;

/// For each column, whether one of the first rows has a number in it.
std::vector<bool> numeric_columns(const Report& report) {
    // A column whose first number comes after row 40 counts as text, and goes to the left unless
    // its format has a mask or an alignment. Whatever a read throws leaves the constructor too.
    std::vector<bool> numeric(report.columns.size());
    Report::Line line;
    for (std::size_t row = 0; row < std::min<std::size_t>(report.row_count, 40); ++row) {
        report.read(row, line);
        for (std::size_t i = 0; i < numeric.size(); ++i)
            if (std::holds_alternative<Number>(line.cells[i])) numeric[i] = true;
    }
    return numeric;
}

bool is_zero(const Value& value) {
    // Zero at any number of decimals counts; a text or a date does not, so blank_zero leaves those
    // cells alone.
    const auto* number = std::get_if<Number>(&value);
    return number && number->units == 0;
}

} // namespace

Table::Table(const Report& report, Span page) : report_(report), page_(page) {
    double asked = 0;
    for (const auto& column : report.columns) asked += column.width;
    const double points_per_unit = page.width() / asked;
    // Widths are shares of the page, but the type takes them for millimetres: columns asking for
    // 200 in all on 540 points get 2.7 points a unit, 0.95 of a millimetre, so the type shrinks
    // from 8 to about 7.6. It stops at 6.
    plain_.size *= std::clamp(points_per_unit / points_per_millimetre, 0.75, 1.0);
    strong_ = {.size = plain_.size, .bold = true};

    const std::vector<bool> numeric = numeric_columns(report);
    double left = page.left;
    for (auto [heading, width, format] : report.columns) {
        // `format` is a copy, so the report keeps its `natural`. columns_ grows by one in each
        // pass, so its size is the index of this column.
        if (format.align == Align::natural)
            format.align = format.mask || numeric[columns_.size()] ? Align::right : Align::left;
        const Span span{left, left + width * points_per_unit};
        // "Ventas|Enero" has its bar at 6 and gives "Ventas" above "Enero". Without a bar, the -1
        // leaves the upper heading empty and the heading whole.
        const qsizetype bar = heading.indexOf('|');
        Span inside = span.inset(std::min(side_padding, span.width() / 4));
        const bool after_figures = !columns_.empty() && columns_.back().format.align == Align::right;
        if (after_figures && format.align == Align::left) inside.left += std::min(gutter, span.width() / 12);
        columns_.push_back(
            {heading.left(std::max<qsizetype>(bar, 0)), heading.mid(bar + 1), format, span, inside});
        left = span.right;
    }
}

double Table::set_upper_headings(Galley& galley) const {
    double bottom = galley.y;
    // Each pass takes a run of neighbours with the same upper heading and sets it once, centred
    // over them. `first` matches itself, so a run has at least one column and the loop moves on.
    for (auto first = columns_.begin(); first != columns_.end();) {
        const auto next = std::find_if(first, columns_.end(), [&](const Column& column) {
            return column.upper_heading != first->upper_heading;
        });
        if (!first->upper_heading.isEmpty()) {
            const Span span = Span{first->span.left, std::prev(next)->span.right}.inset(side_padding);
            const double end =
                galley.text(span, galley.y + band_padding, first->upper_heading, strong_, Align::centre) +
                1.5;
            galley.rule(span, end, Stroke::firm);
            bottom = std::max(bottom, end);
        }
        first = next;
    }
    return bottom;
}

void Table::set_headings(Galley& galley) const {
    const double top = set_upper_headings(galley) + band_padding;
    const auto height_of = [&](const Column& column) {
        // Set from 0, a text ends at its own height. The tallest heading fixes the baseline and
        // the others start lower to end on it: with heights of 10 and 20, the shorter starts 10
        // further down.
        return galley.trial().text(column.inside, 0, column.heading, strong_);
    };
    double baseline = top;
    for (const Column& column : columns_) baseline = std::max(baseline, top + height_of(column));
    for (const Column& column : columns_)
        galley.text(column.inside, baseline - height_of(column), column.heading, strong_,
                    column.format.align);

    const double bottom = baseline + band_padding;
    galley.shade(page_, galley.y, bottom, deep_shade);
    // The uprights start under the upper headings, which they would otherwise cut through.
    set_uprights(galley, top - band_padding, bottom);
    galley.rule(page_, galley.y, Stroke::firm);
    galley.rule(page_, bottom, Stroke::firm);
    galley.y = bottom;
}

void Table::set_group_heading(Galley& galley, std::size_t level, const QString& heading) const {
    const double top = galley.y + (level == 0 ? 4 : 1);
    const double indent = side_padding + 8 * static_cast<double>(level);
    const Type type{.size = plain_.size + (level == 0 ? 0.5 : 0), .bold = true, .muted = level > 0};
    galley.y = galley.text({page_.left + indent, page_.right - side_padding}, top + 2.5, heading, type) + 2.5;
    if (level == 0) galley.shade(page_, top, galley.y, light_shade);
    galley.rule(page_, galley.y, Stroke::faint);
}

void Table::set_row(Galley& galley, const std::vector<Value>& cells) const {
    const double top = galley.y + row_padding;
    // One line is the least height, so a row of blanked zeros still takes its place. `cells` is
    // walked along with the columns and must have a value for each.
    double end = top + plain_.line_height();
    auto cell = cells.begin();
    for (const Column& column : columns_) {
        const Format& format = column.format;
        if (!format.blank_zero || !is_zero(*cell))
            end = std::max(end, galley.value(column.inside, top, *cell, format.mask, plain_, format.align));
        ++cell;
    }
    set_uprights(galley, galley.y, end + row_padding);
    galley.y = end + row_padding;
    galley.rule(page_, galley.y, Stroke::faint);
}

/// The label stands to the left of the first total or, where that leaves no room, on a line above.
double Table::set_totals(Galley& galley, const QString& label, const Totals& totals) const {
    // Totals are matched to columns by position. If the first summed column starts 45 points or
    // more from the left edge, label and figures share a line; otherwise the figures start where
    // the label ends. With no summed column the label has the whole width.
    const auto first = std::ranges::find_if(columns_, &Column::summed);
    const Span before{page_.left, first == columns_.end() ? page_.right : first->span.left};
    const bool beside = before.width() >= 45;
    const double label_end =
        galley.text((beside ? before : page_).inset(side_padding), galley.y + band_padding, label, strong_,
                    beside ? Align::right : Align::left);
    const double top = beside ? galley.y + band_padding : label_end;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        if (column.summed())
            galley.value(column.inside, top, totals[i], column.format.mask, strong_, column.format.align);
    }
    return std::max(label_end, top + strong_.line_height()) + band_padding;
}

void Table::set_subtotals(Galley& galley, std::size_t level, const QString& label,
                          const Totals& totals) const {
    galley.rule(page_, galley.y, level == 0 ? Stroke::firm : Stroke::faint);
    galley.y = set_totals(galley, label, totals);
}

void Table::set_grand_totals(Galley& galley, const Totals& totals) const {
    // Without a label or a summed column the table just gets its closing rule, and galley.y stays.
    if (report_.total.isEmpty() || std::ranges::none_of(columns_, &Column::summed)) {
        galley.rule(page_, galley.y, Stroke::firm);
        return;
    }
    const double bottom = set_totals(galley, report_.total, totals);
    galley.shade(page_, galley.y, bottom, deep_shade);
    for (const double at : {galley.y, bottom, bottom + 1.6}) galley.rule(page_, at, Stroke::firm);
    galley.y = bottom + 2;
}

void Table::set_foot(Galley& galley, const std::vector<std::vector<Value>>& rows) const {
    for (const auto& cells : rows) set_row(galley, cells);
    if (!rows.empty()) galley.rule(page_, galley.y, Stroke::firm);
}

void Table::set_no_rows(Galley& galley) const {
    const Type type{.size = 9, .muted = true};
    galley.y =
        galley.text(page_, galley.y + 14, u"No hay datos para este reporte.", type, Align::centre) + 14;
    galley.rule(page_, galley.y, Stroke::firm);
}

void Table::set_uprights(Galley& galley, double top, double bottom) const {
    if (!report_.grid) return;
    galley.upright(page_.left, top, bottom, Stroke::faint);
    // With the left edge, that makes one line more than there are columns.
    for (const Column& column : columns_) galley.upright(column.span.right, top, bottom, Stroke::faint);
}

} // namespace print
