/*
 * Lays out the kardex of one item as two printed reports and a workbook. The reports share
 * `kardex_layout`, which sets their own columns between date and document on the left and entries,
 * exits and balances on the right. Rows of opening and closing balances are known by their missing
 * unit cost, and stay out of the printed totals. Each function owns its kardex and moves the rows
 * out last, after the item, period and closing text have been used.
 */
#include "inventory/reports/layouts/kardex_layouts.h"

#include "common/data/figure_formats.h"
#include "inventory/reports/layouts/period_texts.h"
#include "platform/print/layout.h"

namespace {

using Row = KardexRow;

const QString title = QStringLiteral("KARDEX FISICO VALORADO");

// Whatever is not an exit reads as an entry.
QString kind_name(const Row& row) {
    return row.e_s == e_s_exit ? "Salida" : "Entrada";
}

/// The opening and closing balances are of no document, and count in no total.
bool is_movement(const Row& row) {
    // A movement has a unit cost, even if it is zero; a balance row has none. Giving a balance row
    // a cost would therefore put it in the totals and print a document for it.
    return row.costo_bs.has_value();
}

// Exit 45 reads "Salida 45"; a balance row leaves the cell empty.
QString document_of(const Row& row) {
    return is_movement(row) ? kind_name(row) + ' ' + QString::number(row.no_orden) : QString{};
}

// Number 0 stands for no numbered client, so the name is printed alone. Number 12 gives "12 -
// Taller", or just "12" when the name is empty, without a dangling dash.
QString client_of(const Row& row) {
    if (row.no_clie == 0) return row.nom_clie;
    return QString::number(row.no_clie) + (row.nom_clie.isEmpty() ? "" : " - " + row.nom_clie);
}

/// The item stands in the head of every page, since the pages of a kardex are filed loose.
print::Layout<Row> kardex_layout(const Kardex& kardex, std::vector<print::Column<Row>> columns) {
    const IN_ITEMS& item = kardex.item;
    // Inserted at the front, so the caller's columns follow date and document.
    columns.insert(columns.begin(), {{"Fecha", 18, &Row::fecha}, {"Documento", 22, document_of}});
    // These six take 20 + 22 three times, 126 in all. Balances are masked and not summed: each is
    // the stock after its row, and adding them would count the same stock again and again.
    columns.insert(columns.end(), {{"Entradas|Cantidad", 20, &Row::can_e, print::summed(quantity_mask)},
                                   {"Entradas|Valor", 22, &Row::imp_e, print::summed(value_mask)},
                                   {"Salidas|Cantidad", 20, &Row::can_s, print::summed(quantity_mask)},
                                   {"Salidas|Valor", 22, &Row::imp_s, print::summed(value_mask)},
                                   {"Saldos|Cantidad", 20, &Row::can_sal, print::masked(quantity_mask)},
                                   {"Saldos|Valor", 22, &Row::imp_sal, print::masked(value_mask)}});
    return {.subtitles = {QString("Código: %1   ·   Artículo: %2   ·   Unidad: %3")
                              .arg(item.cod_prod.trimmed(), item.nom_prod.trimmed(), item.nom_unid.trimmed()),
                          movement_span(kardex.period), in_bolivianos},
            .paper = print::Paper::landscape,
            .columns = std::move(columns),
            .in_totals = is_movement,
            .foot = {kardex.closing}};
}

// A missing amount counts as zero. The balance is not looked at, so a row that carries only a
// balance has no amount here.
bool has_no_amount(const Row& row) {
    return row.can_e.value_or(0) == 0 && row.imp_e.value_or(0) == 0 && row.can_s.value_or(0) == 0 &&
           row.imp_s.value_or(0) == 0;
}

// `N` is deduced from the field, so the one function serves quantities of two decimals and values
// of three. The pointer to the field is captured by value because the cell function outlives this
// call. A missing amount becomes 0.
template <int N>
sheet::Column<Row> amount_column(const QString& over, const QString& heading,
                                 std::optional<Decimal<N>> Row::*amount) {
    return {over, heading, [amount](const Row& row) { return Number{(row.*amount).value_or(0)}; }, 12,
            sheet::amount_format};
}

} // namespace

print::Report kardex_report(Kardex kardex) {
    // The layout has to be made before the rows are moved, as it reads the kardex.
    auto layout =
        kardex_layout(kardex, {{"Referencia", 62, &Row::ref},
                               {"Costo unitario", 26, &Row::costo_bs, print::masked(unit_cost_mask)}});
    layout.name = "in_karde";
    layout.title = title;
    return layout.over(std::move(kardex.rows));
}

print::Report controlled_report(Kardex kardex) {
    // Client and unit take the place of the unit cost, so that cost is not printed here, though it
    // still decides which rows count in the totals.
    auto layout = kardex_layout(
        kardex, {{"Referencia", 46, &Row::ref}, {"Cliente", 44, client_of}, {"Unidad", 18, &Row::nom_unid}});
    layout.name = "IN_SCONTROLADA";
    layout.title = title + " DE SUBSTANCIAS CONTROLADAS";
    return layout.over(std::move(kardex.rows));
}

sheet::Workbook kardex_workbook(Kardex kardex) {
    // Needs at least one row. A first row with neither entry nor exit is left out of the sheet,
    // while the printed reports keep it.
    if (has_no_amount(kardex.rows.front())) kardex.rows.erase(kardex.rows.begin());
    // Stays valid to the end, since only the rows are moved out of the kardex.
    const IN_ITEMS& item = kardex.item;
    // A balance row has no unit cost and shows 0.
    const auto unit_cost = [](const Row& row) { return Number{row.costo_bs.value_or(0)}; };
    return sheet::workbook<Row>(
        {.titles = {title, in_bolivianos},
         .captions = {{'A', "CODIGO", item.cod_prod},
                      {'C', "ARTICULO", item.nom_prod},
                      {'J', "UNIDAD", item.nom_unid}},
         .columns = {{.heading = "Fecha", .cell = &Row::fecha, .width = 10},
                     {.heading = "Entrada/Salida", .cell = kind_name, .width = 13},
                     {.heading = "Referencia", .cell = &Row::ref, .width = 40},
                     {.heading = "No. E/S", .cell = &Row::no_orden, .width = 10, .format = "#,##0"},
                     {.heading = "Costo Unitario",
                      .cell = unit_cost,
                      .width = 16,
                      .format = "#,##0.000000",
                      .decimals = 6},
                     amount_column("ENTRADA", "Cantidad", &Row::can_e),
                     amount_column("ENTRADA", "Valor", &Row::imp_e),
                     amount_column("SALIDA", "Cantidad", &Row::can_s),
                     amount_column("SALIDA", "Valor", &Row::imp_s),
                     amount_column("SALDOS", "Cantidad", &Row::can_sal),
                     amount_column("SALDOS", "Valor", &Row::imp_sal)},
         .bold_rows = true},
        std::move(kardex.rows));
}
