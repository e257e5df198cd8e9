#include "inventory/catalogue/rules/item_list.h"

#include "base/text.h"

namespace {

using Item = Record<IN_ITEMS>;

char capital_of(char code) {
    static const std::string capitals = [] {
        std::string codes;
        for (int each = 0; each < 256; ++each) codes += static_cast<char>(each);
        return encode_1252(upper(decode_1252(codes)));
    }();
    return capitals[static_cast<unsigned char>(code)];
}

bool holds(std::string_view text, std::string_view capitals) {
    return std::search(text.begin(), text.end(), capitals.begin(), capitals.end(),
                       [](char code, char capital) { return capital_of(code) == capital; }) != text.end();
}

ListedItem listed(const Item& item) {
    return {std::string(item.bytes<&IN_ITEMS::cod_prod>()),
            std::string(item.bytes<&IN_ITEMS::nom_prod>()),
            std::string(item.bytes<&IN_ITEMS::nom_unid>()),
            item.get<&IN_ITEMS::cantidad>(),
            item.get<&IN_ITEMS::costo_bs>(),
            item.get<&IN_ITEMS::importe_bs>(),
            item.get<&IN_ITEMS::pvta_bs>(),
            item.get<&IN_ITEMS::imp_vta_bs>(),
            item.get<&IN_ITEMS::no_cate>(),
            item.get<&IN_ITEMS::no_scate>(),
            item.get<&IN_ITEMS::no_corre>()};
}

/// Ties stay in stored order. The keys are sorted apart from the rows, each of which then moves only once.
template <class KeyOf>
ItemList sorted(ItemList items, KeyOf key_of) {
    std::vector<std::pair<std::invoke_result_t<KeyOf, ListedItem&>, ListedItem*>> keys;
    keys.reserve(items.size());
    for (ListedItem& item : items) keys.emplace_back(key_of(item), &item);
    std::ranges::stable_sort(keys, [](const auto& a, const auto& b) { return a.first < b.first; });

    ItemList in_order;
    in_order.reserve(items.size());
    for (const auto& key : keys) in_order.push_back(std::move(*key.second));
    return in_order;
}

template <class Wanted>
ItemList items_where(Tables& tables, Wanted wanted) {
    const auto& table = tables.table<IN_ITEMS>();
    ItemList items;
    items.reserve(table.record_count());
    table.scan([&](const Item& item) {
        if (wanted(item)) items.push_back(listed(item));
    });
    return items;
}

} // namespace

QString ListedItem::code() const {
    return decode_1252(cod_prod).trimmed();
}

ItemList all_items(Tables& tables) {
    return items_coded(tables, {});
}

int place_of(const ItemList& items, const QString& code) {
    return static_cast<int>(std::ranges::lower_bound(items, encode_1252(code), {}, &ListedItem::cod_prod) -
                            items.begin());
}

ItemList items_named(Tables& tables, const QString& capitals) {
    if (capitals.isEmpty()) return {};
    const std::string typed = encode_1252(capitals);
    const auto wanted = [&](const Item& item) { return holds(item.key<&IN_ITEMS::nom_prod>(), typed); };
    return sorted(items_where(tables, wanted),
                  [](const ListedItem& item) -> std::string_view { return item.nom_prod; });
}

ItemList items_coded(Tables& tables, const QString& text) {
    const std::string typed = encode_1252(text);
    const auto wanted = [&](const Item& item) {
        const std::string_view code = item.key<&IN_ITEMS::cod_prod>();
        return code.starts_with(typed) || typed.starts_with(code);
    };
    return sorted(items_where(tables, wanted),
                  [](const ListedItem& item) -> std::string_view { return item.cod_prod; });
}

ItemList items_in_catalogue_order(Tables& tables, Searched field, const QString& capitals) {
    const std::string typed = encode_1252(capitals);
    const auto wanted = [&](const Item& item) {
        return typed.empty() || holds(field == Searched::name ? item.key<&IN_ITEMS::nom_prod>()
                                                              : item.key<&IN_ITEMS::cod_prod>(),
                                      typed);
    };
    return sorted(items_where(tables, wanted), [](const ListedItem& item) {
        return std::array{item.no_cate, item.no_scate, item.no_corre};
    });
}
