#pragma once

// How a printed report is declared:
//
//     return print::Layout<Line>{
//         .name = "IN_ORDEN",
//         .title = "INGRESO A ALMACÉN",
//         .number = print::Field{"Nº", entry.no_orden},
//         .fields = {{"Fecha", entry.fecha}, {"Concepto", entry.ref}},
//         .columns = {{"Código", 30, &Line::cod_prod},
//                     {"Costo|Unitario", 25, &Line::costo_bs, print::masked(unit_cost_mask)},
//                     {"Costo|Total", 25, &Line::importe_bs, print::summed(value_mask).unless_zero()}},
//         .groups = {{.key = &Line::no_cate, .heading = &Line::nom_cate, .subtotal = "Total categoría"}},
//         .closing = {.signatures = {{"Recibido por", receiver}}},
//     }.over(std::move(lines));

#include "platform/print/report.h"

#include <memory>

namespace print {

/// Where a value comes from: a member of the row, a function of the row, or a fixed text. Member and
/// function give anything that converts to a Value, or a std::optional of it.
template <class Row>
class Cell {
public:
    Cell() = default;
    Cell(const char* text) : Cell(QString(text)) {}
    Cell(const QString& text) : get_([text](const Row&) { return Value{text}; }) {}
    template <std::invocable<const Row&> Getter>
    Cell(Getter getter) : get_([getter](const Row& row) { return value_of(std::invoke(getter, row)); }) {}

    explicit operator bool() const { return static_cast<bool>(get_); }
    Value of(const Row& row) const { return get_(row); }

private:
    static Value value_of(Value value) { return value; }
    template <class T>
    static Value value_of(const std::optional<T>& value) {
        return value ? Value{*value} : Value{};
    }

    std::function<Value(const Row&)> get_;
};

template <class Row>
struct Column {
    /// In "Entradas|Cantidad" the first part is an upper heading, shared with neighbours that have the same.
    QString heading;
    /// Millimetres, of about 190 across a portrait page and 250 across a landscape one; a digit takes 1.6.
    /// The columns are stretched to fill the page. If they ask for more than it has, the type shrinks too.
    double width = 0;
    Cell<Row> cell;
    Format format;
};

/// A run of neighbouring rows with the same key. The rows must come sorted.
template <class Row>
struct Group {
    Cell<Row> key;
    Cell<Row> heading;  ///< of the group's first row; the key when not given; no line when blank
    Cell<Row> subtotal; ///< the label of the subtotal line; no line when not given

    Group without_subtotal() const { return {key, heading}; }
};

/// A group headed "Categoría 3  PINTURAS" and closed by "Total categoría 3".
template <class Row, std::invocable<const Row&> Name>
Group<Row> numbered_group(const QString& label, Whole Row::*number, Name name) {
    const auto heading = [=](const Row& row) {
        return QString("%1 %2  %3").arg(label, QString::number(row.*number), std::invoke(name, row));
    };
    const auto subtotal = [=](const Row& row) {
        return QString("Total %1 %2").arg(label.toLower()).arg(row.*number);
    };
    return {.key = number, .heading = heading, .subtotal = subtotal};
}

template <class Row>
struct Layout {
    QString name;
    QString title;
    QStringList subtitles; ///< under the title, on every page
    Paper paper = Paper::portrait;
    std::optional<Field> number; ///< boxed at the top right of every page
    std::vector<Field> fields;   ///< on the first page, side by side; a long one gets a line to itself
    std::vector<Column<Row>> columns;
    std::vector<Group<Row>> groups; ///< the outermost first
    QString total = "TOTALES";      ///< labels the grand totals, if any column has one; blank leaves them out
    /// Whether a row's figures count in the subtotals and totals; all rows count when not given.
    std::function<bool(const Row&)> in_totals;
    std::vector<Row> foot; ///< under the grand totals, counted in none, such as a balance carried forward
    bool grid = false;     ///< rules between the columns too, as in a calendar
    Closing closing;

    Report over(std::vector<Row> rows) const {
        const auto kept = std::make_shared<const std::vector<Row>>(std::move(rows));
        return over(kept->size(), [kept](std::size_t index) -> const Row& { return (*kept)[index]; });
    }

    /// `fetch(index)` gives a Row or a reference to one. It is called for as long as the report lives.
    template <std::invocable<std::size_t> Fetch>
    Report over(std::size_t count, Fetch fetch) const {
        const auto source = std::make_shared<Fetch>(std::move(fetch));
        const auto text_of = [&](const Cell<Row>& cell) -> std::function<QString(std::size_t)> {
            if (!cell) return {};
            return [source, cell](std::size_t index) { return shown(cell.of((*source)(index))); };
        };

        Report report{name, title, subtitles, paper, number, fields, {}, {}, total, grid, closing, {}, count};
        for (const auto& column : columns)
            report.columns.push_back({column.heading, column.width, column.format});
        for (const Row& row : foot) {
            auto& cells = report.foot.emplace_back();
            for (const auto& column : columns) cells.push_back(column.cell.of(row));
        }
        for (const auto& group : groups)
            report.groups.push_back(
                {text_of(group.heading ? group.heading : group.key), text_of(group.subtotal)});
        report.read = [source, columns = columns, groups = groups,
                       in_totals = in_totals](std::size_t index, Report::Line& line) {
            const Row& row = (*source)(index);
            line.cells.clear();
            line.keys.clear();
            for (const auto& column : columns) line.cells.push_back(column.cell.of(row));
            for (const auto& group : groups) line.keys.push_back(group.key.of(row));
            line.in_totals = !in_totals || in_totals(row);
        };
        return report;
    }
};

} // namespace print
