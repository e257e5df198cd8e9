/*
 * Turns computed balances into print reports and spreadsheet workbooks: a summary by item, and
 * movements by category, sub-category or item. Both printed forms start from figures_layout() and
 * both workbooks from figures_sheet(). These two append the pairs of pairs_of() after the naming
 * columns, so paper and workbook show the same figures in the same order. The public functions
 * take the balances by value, read titles and period from them first and move the rows out last.
 */
#include "inventory/reports/layouts/balance_layouts.h"

#include "common/data/figure_formats.h"
#include "inventory/reports/layouts/period_texts.h"
#include "platform/print/layout.h"

namespace {

using Row = BalanceRow;

/// `TITE`, `DEL_AL` and `EXPREE`.
QStringList summary_titles(const Balances& summary) {
    return {"RESUMEN DEL KARDEX FISICO VALORADO", movement_span(summary.period), "(Expresado en Boliviano)"};
}

QStringList balance_titles(const Balances& balance) {
    const auto title = [&] {
        switch (balance.grouping) {
        case Grouping::category: return "REPORTE DE MOVIMIENTOS POR CATEGORIAS";
        case Grouping::sub_category: return "REPORTE DE MOVIMIENTOS POR SUB CATEGORIAS";
        // Leaves the switch for the return below, which also gives a title for a value outside the
        // enumeration.
        case Grouping::item: break;
        }
        return "REPORTE DE MOVIMIENTOS POR ITEMS";
    };
    return {title(), movement_span(balance.period), in_bolivianos};
}

/// A quantity and its value under one heading.
struct Pair {
    QString heading;
    // Points into Figures, not Row. The &Row:: expressions in pairs_of() fit because a pointer to
    // an inherited member has the type of the class that declares it.
    Decimal<2> Figures::*quantity;
    Decimal<3> Figures::*value;
};

// The opening balance is dated the day before the period: for one that starts on 1 March 2023 the
// heading names 28 February 2023. Entries, exits and closing balance follow, and this order fixes
// the order of the columns.
std::array<Pair, 4> pairs_of(Period period) {
    return {{{"SALDO AL " + date_text(period.first.addDays(-1)), &Row::can_a, &Row::imp_a},
             {"ENTRADA", &Row::can_e, &Row::imp_e},
             {"SALIDA", &Row::can_s, &Row::imp_s},
             {"SALDOS", &Row::can_sal, &Row::imp_sal}}};
}

/// Only values are totalled: the quantities of different items are in different units.
print::Layout<Row> figures_layout(const QStringList& titles, Period period,
                                  std::vector<print::Column<Row>> columns) {
    // Adds eight columns, a quantity and a value for each of the four pairs. The value of the
    // closing balance ends up last, which balance_report() relies on.
    for (const auto& [heading, quantity, value] : pairs_of(period)) {
        columns.push_back({heading + "|Cantidad", 20, quantity, print::masked(quantity_mask)});
        columns.push_back({heading + "|Valor", 22, value, print::summed(value_mask)});
    }
    // The first title becomes the main one and the rest become subtitles, so the list must not be
    // empty.
    return {.title = titles.first(),
            .subtitles = titles.mid(1),
            .paper = print::Paper::landscape,
            .columns = std::move(columns)};
}

std::vector<print::Column<Row>> naming_item() {
    return {
        {"Código", 28, &Row::cod_prod}, {"Descripción", 58, &Row::nom_prod}, {"Unidad", 22, &Row::nom_unid}};
}

std::vector<print::Column<Row>> named_columns(Grouping grouping) {
    switch (grouping) {
    case Grouping::category: return {{"Código", 14, &Row::no_cate}, {"Categoría", 70, &Row::nom_cate}};
    case Grouping::sub_category:
        return {{"Código", 14, &Row::no_scate}, {"Sub-categoría", 70, &Row::nom_scate}};
    case Grouping::item: break;
    }
    return naming_item();
}

// Declares the columns for items. balance_workbook() later points the first two at other fields by
// position, so code and description must stay in places 0 and 1.
sheet::Declaration<Row> figures_sheet(const QStringList& titles, Period period, int code_width) {
    sheet::Declaration<Row> declared{
        .titles = titles,
        .columns = {{.heading = "Codigo", .cell = &Row::cod_prod, .width = code_width},
                    {.heading = "Descripción", .cell = &Row::nom_prod, .width = 40},
                    {.heading = "Unidad", .cell = &Row::nom_unid, .width = 10}}};
    for (const auto& [heading, quantity, value] : pairs_of(period)) {
        declared.columns.push_back({heading, "Cantidad", quantity, 12, sheet::amount_format});
        declared.columns.push_back({heading, "Valor", value, 12, sheet::amount_format});
    }
    return declared;
}

} // namespace

print::Report summary_report(Balances summary) {
    // The layout is built while summary is still whole; its rows are moved out only in the last
    // step.
    auto layout = figures_layout(summary_titles(summary), summary.period, naming_item());
    layout.name = "in_Rkard";
    return layout.over(std::move(summary.rows));
}

sheet::Workbook summary_workbook(Balances summary) {
    return sheet::workbook(figures_sheet(summary_titles(summary), summary.period, 20),
                           std::move(summary.rows));
}

print::Report balance_report(Balances balance) {
    auto layout = figures_layout(balance_titles(balance), balance.period, named_columns(balance.grouping));
    // The last column is the value of the closing balance. It alone changes to cents_mask, while
    // the other values keep value_mask.
    layout.columns.back().format = print::summed(cents_mask);
    layout.name = "in_catsC";
    // The groups build up from the outside in: none for categories, the category for
    // sub-categories, and category then sub-category for items. For items the layout name is set
    // twice, and "in_catsI" is the one that stays.
    if (balance.grouping != Grouping::category) {
        layout.name = "in_catsS";
        layout.groups.push_back(print::numbered_group("Categoría", &Row::no_cate, &Row::nom_cate));
    }
    if (balance.grouping == Grouping::item) {
        layout.name = "in_catsI";
        layout.groups.push_back(print::numbered_group("Sub-categoría", &Row::no_scate, &Row::nom_scate));
    }
    return layout.over(std::move(balance.rows));
}

sheet::Workbook balance_workbook(Balances balance) {
    auto declared = figures_sheet(balance_titles(balance), balance.period, 15);
    // Points the code and description columns at the number and name of a group. Items do not call
    // it, since figures_sheet() already names them.
    const auto name_rows_by = [&](Whole Row::*number, QString Row::*name) {
        declared.columns[0].cell = number;
        declared.columns[1].cell = name;
    };
    declared.further_widths = {4, 50};
    switch (balance.grouping) {
    case Grouping::category: name_rows_by(&Row::no_cate, &Row::nom_cate); break;
    case Grouping::sub_category:
        name_rows_by(&Row::no_scate, &Row::nom_scate);
        declared.category = {&Row::no_cate, &Row::nom_cate};
        break;
    case Grouping::item:
        declared.category = {&Row::no_cate, &Row::nom_cate};
        declared.sub_category = {&Row::no_scate, &Row::nom_scate};
        // Items declare two levels above the rows, so two pairs of widths replace the single pair
        // set before the switch.
        declared.further_widths = {4, 50, 4, 50};
        break;
    }
    return sheet::workbook(declared, std::move(balance.rows));
}
