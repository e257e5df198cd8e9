/*
 * Groups the movements by item in two passes: the first gives each item a place in the result, the
 * second appends each line to the place its code leads to.
 */
#include "inventory/utilities/rules/item_histories.h"

#include "common/data/movement_tables.h"
#include "inventory/utilities/rules/long_scan.h"

#include <unordered_map>

std::vector<ItemHistory> item_histories(const Tables& tables, const dbf::Progress& progress) {
    std::vector<ItemHistory> histories;
    std::unordered_map<std::string, std::size_t> places;
    long_scan(tables.table<IN_ITEMS>(), progress, [&](const Record<IN_ITEMS>& item) {
        // The size is the item's own index only before the push below. A repeated code keeps its
        // first place.
        places.emplace(item.key<&IN_ITEMS::cod_prod>(), histories.size());
        histories.push_back({item.row()});
    });

    std::string code;
    long_scan(tables.table<IN_TRANS>(), progress, [&](const Record<IN_TRANS>& line) {
        code = line.key<&IN_TRANS::cod_prod>();
        const auto place = places.find(code);
        if (place == places.end()) return;
        histories[place->second].movements.push_back(
            {line.number(), static_cast<int>(line.get<&IN_TRANS::e_s>()), line.get<&IN_TRANS::no_corre>(),
             line.get<&IN_TRANS::cantidad>(), line.get<&IN_TRANS::importe_bs>()});
    });

    for (auto& [item, movements] : histories) {
        // Lines already in order skip the sort; a stable one keeps equal numbers as stored.
        if (!std::ranges::is_sorted(movements, {}, &ReplayedLine::no_corre))
            std::ranges::stable_sort(movements, {}, &ReplayedLine::no_corre);
    }
    return histories;
}
