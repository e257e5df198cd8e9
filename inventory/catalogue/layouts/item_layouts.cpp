/*
 * Makes the three printed item lists from one pattern. Each function describes only the columns
 * and titles of its own, `of_items` adds the shared columns and the grouping, and `over` then
 * takes the items. Nothing here sorts, so the groups rely on the order in which the items arrive.
 */
#include "inventory/catalogue/layouts/item_layouts.h"

#include "common/data/figure_formats.h"
#include "platform/print/layout.h"

namespace {

using Item = PrintedItems::value_type;
using Layout = print::Layout<Item>;

constexpr print::Format quantity = print::masked(quantity_mask);
constexpr print::Format unit_cost = print::masked(unit_cost_mask);

/// Puts the columns that identify an item before the layout's own, and groups the rows.
Layout of_items(Layout layout) {
    // The shared columns take 30 + 66 + 21 + 22 = 139 of the width. The price list adds 25 + 26
    // and comes to 190, so a wider column has to be paid for by another.
    layout.columns.insert(layout.columns.begin(), {{"Código", 30, &Item::cod_prod},
                                                   {"Descripción", 66, &Item::nom_prod},
                                                   {"Unidad", 21, &Item::nom_unid},
                                                   {"Cantidad", 22, &Item::cantidad, quantity}});
    // The category is the outer group and the sub-category the inner one, as in the order of the
    // items.
    layout.groups = {print::numbered_group<Item>("Categoría", &Item::no_cate, &Item::nom_cate),
                     print::numbered_group<Item>("Sub-categoría", &Item::no_scate, &Item::nom_scate)};
    // The last column alone decides, so a summed figure must stand last. The stock list ends in a
    // summed amount and keeps its subtotals; the price list ends in a price that is only masked
    // and loses them. After the insertion there are at least four columns, so `back()` is valid.
    if (!layout.columns.back().format.summed)
        for (auto& group : layout.groups) group = group.without_subtotal();
    return layout;
}

} // namespace

print::Report stock_list(PrintedItems items) {
    const Layout layout = of_items({
        .name = "in_items",
        .title = "LISTADO DE ITEMS",
        .subtitles = {in_bolivianos},
        .columns = {{"Costo unitario", 25, &Item::costo_bs, unit_cost},
                    {"Importe", 26, &Item::importe_bs, print::summed(value_mask)}},
    });
    return layout.over(std::move(items));
}

print::Report price_list(PrintedItems items) {
    const Layout layout = of_items({
        .name = "IN_pvta",
        .title = "PRECIOS DE VENTA",
        .subtitles = {in_bolivianos},
        .columns = {{"Costo unitario", 25, &Item::costo_bs, unit_cost},
                    {"Precio de venta", 26, &Item::pvta_bs, print::masked(cents_mask)}},
    });
    return layout.over(std::move(items));
}

print::Report limit_list(PrintedItems items) {
    const Layout layout = of_items({
        .name = "IN_MINMX",
        .title = "CANTIDADES MÍNIMAS Y MÁXIMAS",
        .columns = {{"Mínima", 25, &Item::can_min, quantity}, {"Máxima", 25, &Item::can_max, quantity}},
    });
    return layout.over(std::move(items));
}
