#include "inventory/catalogue/screens/item_lookups.h"

#include "common/ui/lookup.h"
#include "inventory/catalogue/rules/item_list.h"

namespace {

Grid<ListedItem>::Columns stock_columns() {
    return {{"Código", 16, &ListedItem::cod_prod},
            {"Descripción", 52, &ListedItem::nom_prod},
            {"Unidad", 12, &ListedItem::nom_unid},
            {"Cantidad", 13, &ListedItem::cantidad, "999,999,999.99"},
            {"Costo U. (Bs)", 15, &ListedItem::costo_bs, "999,999,999.999999"},
            {"Importe (Bs)", 15, &ListedItem::importe_bs, "999,999,999.999"}};
}

std::optional<QString> code_of(const std::optional<ListedItem>& item) {
    if (!item) return std::nullopt;
    return item->cod_prod.trimmed();
}

} // namespace

std::optional<QString> choose_item_by_stock(const Context& caller) {
    Lookup<ListedItem> lookup(caller.form, {.name = "in_bcta3", .caption = "Items", .frame = Frame::themed},
                              stock_columns());
    TextBox* by_code = nullptr;
    TextBox* by_name = lookup.add_search({"Text1", "Busca por Nombre:", "Ingrese el nombre aproximado", 1},
                                         [&](const QString& text) {
                                             if (!text.isEmpty()) by_code->clear();
                                             lookup.list->set_rows(items_named(caller.tables, text));
                                         });
    by_code = lookup.add_search({"Text2", "Busca por Código:", "Ingrese Código aproximado", 0, 20},
                                [&](const QString& text) {
                                    by_name->clear();
                                    lookup.list->set_rows(items_coded(caller.tables, text));
                                });
    lookup.add_exit("cmd_salir", {"&Salir", "vur_salir_.bmp"});
    lookup.list->set_rows(all_items(caller.tables));
    return code_of(lookup.choose());
}
