#include "inventory/catalogue/rules/item_list.h"

#include "base/text.h"

namespace {

using Item = Record<IN_ITEMS>;

template <class Wanted>
std::vector<ListedItem> listed(Tables& tables, QString ListedItem::*order, Wanted wanted) {
    std::vector<ListedItem> items;
    tables.table<IN_ITEMS>().scan([&](const Item& item) {
        if (!wanted(item)) return;
        items.push_back({item.get<&IN_ITEMS::cod_prod>(), item.get<&IN_ITEMS::nom_prod>(),
                         item.get<&IN_ITEMS::nom_unid>(), item.get<&IN_ITEMS::cantidad>(),
                         item.get<&IN_ITEMS::costo_bs>(), item.get<&IN_ITEMS::importe_bs>()});
    });
    std::ranges::stable_sort(
        items, [](const QString& a, const QString& b) { return compare_codes(a, b) < 0; }, order);
    return items;
}

} // namespace

std::vector<ListedItem> all_items(Tables& tables) {
    return items_coded(tables, {});
}

std::vector<ListedItem> items_named(Tables& tables, const QString& capitals) {
    if (capitals.isEmpty()) return {};
    return listed(tables, &ListedItem::nom_prod, [&](const Item& item) {
        return upper(item.get<&IN_ITEMS::nom_prod>()).contains(capitals);
    });
}

std::vector<ListedItem> items_coded(Tables& tables, const QString& text) {
    const std::string typed = encode_1252(text);
    return listed(tables, &ListedItem::cod_prod, [&](const Item& item) {
        const std::string_view code = item.key<&IN_ITEMS::cod_prod>();
        return code.starts_with(typed) || typed.starts_with(code);
    });
}
