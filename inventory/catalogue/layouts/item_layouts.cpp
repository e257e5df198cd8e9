#include "inventory/catalogue/layouts/item_layouts.h"

#include "inventory/catalogue/layouts/code_lists.h"
#include "platform/print/layout.h"

namespace {

using Item = PrintedItems::value_type;
using Layout = print::Layout<Item>;

const QString in_bolivianos = QStringLiteral("(Expresado en Bolivianos)");
constexpr print::Format two_decimals = print::masked("999,999,999.99");
constexpr print::Format unit_cost = print::masked("999,999,999.999999");

QString category_of(const Item& item) {
    return category_heading(item.no_cate, item.nom_cate);
}

QString sub_category_of(const Item& item) {
    return QString("Sub-categoría %1   %2").arg(item.no_scate).arg(item.nom_scate);
}

/// Puts the columns that identify an item before the layout's own, and groups the rows.
Layout of_items(Layout layout) {
    layout.columns.insert(layout.columns.begin(), {{"Código", 30, &Item::cod_prod},
                                                   {"Descripción", 66, &Item::nom_prod},
                                                   {"Unidad", 21, &Item::nom_unid},
                                                   {"Cantidad", 22, &Item::cantidad, two_decimals}});
    layout.groups = {{.key = &Item::no_cate, .heading = category_of},
                     {.key = &Item::no_scate, .heading = sub_category_of}};
    return layout;
}

} // namespace

print::Report stock_list(PrintedItems items) {
    Layout layout = of_items({
        .name = "in_items",
        .title = "LISTADO DE ITEMS",
        .subtitles = {in_bolivianos},
        .columns = {{"Costo unitario", 25, &Item::costo_bs, unit_cost},
                    {"Importe", 26, &Item::importe_bs, print::summed("999,999,999.999")}},
    });
    layout.groups.front().subtotal = [](const Item& item) {
        return QString("Total categoría %1").arg(item.no_cate);
    };
    layout.groups.back().subtotal = [](const Item& item) {
        return QString("Total sub-categoría %1").arg(item.no_scate);
    };
    return layout.over(std::move(items));
}

print::Report price_list(PrintedItems items) {
    const Layout layout = of_items({
        .name = "IN_pvta",
        .title = "PRECIOS DE VENTA",
        .subtitles = {in_bolivianos},
        .columns = {{"Costo unitario", 25, &Item::costo_bs, unit_cost},
                    {"Precio de venta", 26, &Item::pvta_bs, two_decimals}},
    });
    return layout.over(std::move(items));
}

print::Report limit_list(PrintedItems items) {
    const Layout layout = of_items({
        .name = "IN_MINMX",
        .title = "CANTIDADES MÍNIMAS Y MÁXIMAS",
        .columns = {{"Mínima", 25, &Item::can_min, two_decimals},
                    {"Máxima", 25, &Item::can_max, two_decimals}},
    });
    return layout.over(std::move(items));
}
