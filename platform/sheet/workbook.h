#pragma once

// A formatted export is a declaration and its rows:
//
//     const auto book = sheet::workbook<Total>(
//         {.titles = {title, period},
//          .columns = {{.heading = "Codigo", .cell = &Total::cod_prod, .width = 20},
//                      {.over = "ENTRADA", .heading = "Cantidad", .cell = &Total::can_e, .width = 12,
//                       .format = sheet::amount_format}}},
//         totals);
//     sheet::write_xlsx(book, path, progress);
//
// From the top: an empty row, the titles, the captions, the headings in their band, the framed rows.
//
// Every cell follows one rule. A text is trimmed and stays text, whatever it looks like; a number is
// rounded to its column's decimals; a date is a date. Nothing, in a column with a number format, is zero.

#include "platform/sheet/cell.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace sheet {

inline constexpr char amount_format[] = "#,##0.00";

template <class Row>
struct Column {
    QString over; ///< the upper heading, merged with neighbours that have the same
    QString heading;
    Cell<Row> cell;
    int width = 0;  ///< in characters; 0 leaves the program's own
    QString format; ///< of its numbers
    int decimals = 2;
};

/// A label in the title colour and, in the row below, its text.
struct Caption {
    char column = 'A';
    QString label;
    QString text;
};

/// A heading row, with number and name, before each row whose number is not that of the last heading.
/// Before any heading, and under a new heading of a higher rank, the last number counts as 0.
template <class Row>
struct Group {
    std::function<Whole(const Row&)> number;
    std::function<QString(const Row&)> name;
};

/// Makes the sheet a diary: no band and no frame, but a block for each date, which opens with the title
/// followed by the date, and the column headings.
template <class Row>
struct Days {
    QString title;
    std::function<Date(const Row&)> date;
};

template <class Row>
struct Declaration {
    QStringList titles;
    std::vector<Caption> captions;
    std::vector<Column<Row>> columns;
    std::vector<int> further_widths; ///< of the empty columns after the last
    bool bold_rows = false;
    Days<Row> days;
    Group<Row> category;
    Group<Row> sub_category;
};

/// A declaration over rows known only by their index, and how many there are. Made by `workbook`.
struct Workbook {
    Declaration<std::size_t> declaration;
    std::size_t rows = 0;
};

namespace detail {

/// Turns functions of a row into functions of its index.
template <class Row>
struct ByIndex {
    std::function<const Row&(std::size_t)> row_at;

    template <class Result>
    std::function<Result(const std::size_t&)> operator()(std::function<Result(const Row&)> of_row) const {
        if (!of_row) return {};
        return [of_row = std::move(of_row), at = row_at](std::size_t index) { return of_row(at(index)); };
    }

    Declaration<std::size_t> operator()(const Declaration<Row>& typed) const {
        const ByIndex& by_index = *this;
        Declaration<std::size_t> result{
            .titles = typed.titles,
            .captions = typed.captions,
            .further_widths = typed.further_widths,
            .bold_rows = typed.bold_rows,
            .days = {typed.days.title, by_index(typed.days.date)},
            .category = {by_index(typed.category.number), by_index(typed.category.name)},
            .sub_category = {by_index(typed.sub_category.number), by_index(typed.sub_category.name)}};
        for (const auto& [over, heading, cell, width, format, decimals] : typed.columns)
            result.columns.push_back({over, heading, by_index(cell), width, format, decimals});
        return result;
    }
};

} // namespace detail

/// Over rows that are made when asked for: once each, in ascending order.
template <class Row>
Workbook workbook(const Declaration<Row>& declaration, std::size_t count,
                  std::function<Row(std::size_t)> fetch) {
    const auto last = std::make_shared<std::optional<std::pair<std::size_t, Row>>>();
    const detail::ByIndex<Row> by_index{[last, fetch = std::move(fetch)](std::size_t index) -> const Row& {
        if (!*last || (*last)->first != index) last->emplace(index, fetch(index));
        return (*last)->second;
    }};
    return {by_index(declaration), count};
}

/// Over rows that outlive the workbook.
template <class Row>
Workbook workbook(const Declaration<Row>& declaration, const std::vector<Row>& rows) {
    const detail::ByIndex<Row> by_index{[&rows](std::size_t index) -> const Row& { return rows[index]; }};
    return {by_index(declaration), rows.size()};
}

/// Over rows that the workbook keeps.
template <class Row>
Workbook workbook(const Declaration<Row>& declaration, std::vector<Row>&& rows) {
    const auto kept = std::make_shared<const std::vector<Row>>(std::move(rows));
    const detail::ByIndex<Row> by_index{[kept](std::size_t index) -> const Row& { return (*kept)[index]; }};
    return {by_index(declaration), kept->size()};
}

/// Rows that one sheet cannot hold go on to the next, under the titles and headings again. A file that
/// cannot be written is a Failure with its path, and leaves an earlier one whole.
void write_xlsx(const Workbook& workbook, const QString& path, const Progress& progress = {});

} // namespace sheet
