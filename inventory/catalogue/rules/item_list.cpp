/*
 * Lists items by scanning the whole item table, copying the records that pass a test and sorting
 * the copies. Each search brings its own test and sort key to items_where and sorted. Texts are
 * compared as stored bytes, so the search text is encoded once instead of every record being
 * decoded.
 */
#include "inventory/catalogue/rules/item_list.h"

#include "base/text.h"

namespace {

using Item = Record<IN_ITEMS>;

/// Finds a text in capitals within stored bytes of either case, by Horspool's method: the byte under the
/// text's last place says how far the text can move on.
class Sought {
public:
    // Both tables are indexed by byte, so upper and the conversions must keep one character for
    // each. A step is the distance from a capital's last place, the final one aside, to the end:
    // for PAN, P gives 2, A gives 1, N and the rest 3.
    explicit Sought(const QString& capitals) : text_(encode_1252(capitals)) {
        std::string codes;
        for (int code = 0; code < 256; ++code) codes += static_cast<char>(code);
        capital_of_ = encode_1252(upper(decode_1252(codes)));
        const std::string_view but_last = std::string_view(text_).substr(0, text_.size() - 1);
        for (const char capital : capital_of_) {
            const std::size_t place = but_last.rfind(capital);
            steps_.push_back(place == std::string_view::npos ? text_.size() : but_last.size() - place);
        }
    }

    // PAN in Empanada: the first window ends at p, moves on 2 and matches. An empty text matches
    // at once, before its step of 0 counts.
    bool is_in(std::string_view bytes) const {
        const auto same = [this](char capital, unsigned char code) { return capital == capital_of_[code]; };
        for (std::size_t end = text_.size(); end <= bytes.size();
             end += steps_[static_cast<unsigned char>(bytes[end - 1])]) {
            if (std::equal(text_.begin(), text_.end(), bytes.begin() + (end - text_.size()), same))
                return true;
        }
        return false;
    }

private:
    std::string text_;
    std::string capital_of_;
    std::vector<std::size_t> steps_;
};

// Filled by position: the order must be that of ListedItem's fields, since two neighbours of one
// type would swap unnoticed.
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
    // Keys may be views into the rows, and the pointers lead to them, so items must neither grow
    // nor move until the sort is done.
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

// Binary search by bytes, so the list must be sorted as items_coded does. Among A1 and A3, A2
// gives 1 and A4 gives 2, the size of the list and no row in it.
int place_of(const ItemList& items, const QString& code) {
    return static_cast<int>(std::ranges::lower_bound(items, encode_1252(code), {}, &ListedItem::cod_prod) -
                            items.begin());
}

ItemList items_named(Tables& tables, const QString& capitals) {
    // Sought finds an empty text everywhere, so it is turned away here.
    if (capitals.isEmpty()) return {};
    const Sought sought(capitals);
    const auto wanted = [&](const Item& item) { return sought.is_in(item.bytes<&IN_ITEMS::nom_prod>()); };
    return sorted(items_where(tables, wanted),
                  [](const ListedItem& item) -> std::string_view { return item.nom_prod; });
}

ItemList items_coded(Tables& tables, const QString& text) {
    const std::string typed = encode_1252(text);
    // Typed 12 finds 1, 12 and 125 but not 13. Case counts here, unlike in Sought.
    const auto wanted = [&](const Item& item) {
        const std::string_view code = item.key<&IN_ITEMS::cod_prod>();
        return code.starts_with(typed) || typed.starts_with(code);
    };
    return sorted(items_where(tables, wanted),
                  [](const ListedItem& item) -> std::string_view { return item.cod_prod; });
}

ItemList items_in_catalogue_order(Tables& tables, Searched field, const QString& capitals) {
    const Sought sought(capitals);
    const auto wanted = [&](const Item& item) {
        return sought.is_in(field == Searched::name ? item.bytes<&IN_ITEMS::nom_prod>()
                                                    : item.bytes<&IN_ITEMS::cod_prod>());
    };
    // Arrays compare from the first number on, so the sequence decides only within one
    // sub-category.
    return sorted(items_where(tables, wanted), [](const ListedItem& item) {
        return std::array{item.no_cate, item.no_scate, item.no_corre};
    });
}
