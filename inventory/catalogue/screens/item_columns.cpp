/*
 * Puts together the column sets of the item lists from a few small column makers, so that lists
 * showing the same field agree on its width. Both costed sets pass through up_to_cost_and, which
 * fixes their common beginning. Every set starts with the code and then the description, and the
 * item look-ups count on those two positions.
 */
#include "inventory/catalogue/screens/item_columns.h"

#include "base/text.h"
#include "common/data/figure_formats.h"

namespace {

using Column = GridColumn<ListedItem>;

// The lambda keeps the member pointer, not a text, so the stored bytes are decoded from code page
// 1252 whenever a cell is read.
Column text(const QString& heading, int width, std::string ListedItem::*field) {
    return {heading, width, [field](const ListedItem& item) -> Value { return decode_1252(item.*field); }};
}

Column code() {
    return text("Código", 25, &ListedItem::cod_prod);
}

Column description() {
    return text("Descripción", 52, &ListedItem::nom_prod);
}

Column unit() {
    return text("Unidad", 12, &ListedItem::nom_unid);
}

Column quantity(std::optional<Mask> mask = {}) {
    return {"Cantidad", 13, &ListedItem::cantidad, mask};
}

Column amount(Cell<ListedItem> cell, std::optional<Mask> mask = {}) {
    return {"Importe (Bs)", 15, std::move(cell), mask};
}

// `further` goes after the unit cost, so the columns before it keep their positions, 0 to 4.
ItemColumns up_to_cost_and(const ItemColumns& further) {
    ItemColumns columns{code(),
                        description(),
                        unit(),
                        quantity(quantity_mask),
                        {"Costo U. (Bs)", 15, &ListedItem::costo_bs, unit_cost_mask}};
    columns.insert(columns.end(), further.begin(), further.end());
    return columns;
}

} // namespace

ItemColumns stock_columns() {
    return up_to_cost_and({amount(&ListedItem::importe_bs, value_mask)});
}

ItemColumns sale_columns() {
    return up_to_cost_and(
        {{"Precio U. (Bs)", 13, &ListedItem::pvta_bs, value_mask}, amount(&ListedItem::imp_vta_bs)});
}

ItemColumns price_columns() {
    return {
        code(), description(), unit(), quantity(), {"Precio de Venta", 15, &ListedItem::pvta_bs, value_mask}};
}

// The quantity comes before the unit here, unlike in the other sets. The look-up for modifications
// relies on the unit being column 3.
ItemColumns quantity_columns() {
    return {code(), description(), quantity(), unit()};
}

ItemColumns naming_columns() {
    return {text("Codigo", 25, &ListedItem::cod_prod), description(), unit()};
}
