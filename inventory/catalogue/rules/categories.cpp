/*
 * Looks up category names, checks that a category was chosen, and supplies items in category order
 * for lists. Names are read from their own tables at each call, so a renamed category shows at
 * once.
 */
#include "inventory/catalogue/rules/categories.h"

#include "common/data/category_names.h"

QString category_name(Tables& tables, Whole no_cate) {
    const auto category = tables.table<IN_CATE>().find<&IN_CATE::no_cate>(no_cate);
    return category ? category->nom_cate.trimmed() : QString();
}

QString sub_category_name(Tables& tables, Whole no_cate, Whole no_scate) {
    const auto sub_category =
        tables.table<IN_SCATE>().find<&IN_SCATE::no_cate, &IN_SCATE::no_scate>(no_cate, no_scate);
    return sub_category ? sub_category->nom_scate.trimmed() : QString();
}

Verdict check_category(Whole no_cate, const QString& nom_cate, const QString& title, Icon icon) {
    // Both parts must be there: number 7 with an empty name is refused just as 0 is.
    if (no_cate != 0 && !nom_cate.isEmpty()) return {};
    return Refusal{"Seleccione Categoria ", title, icon, "cmd_Cate"};
}

MasterRules<IN_SCATE> sub_category_rules() {
    return {.code = &IN_SCATE::no_scate,
            .name = &IN_SCATE::nom_scate,
            .parent = &IN_SCATE::no_cate,
            .first_check = [](const IN_SCATE& row, Operation) {
                return check_category(row.no_cate, row.nom_cate, master_title, Icon::none);
            }};
}

std::vector<Stored<IN_ITEMS>> items_by_category(Tables& tables) {
    const CategoryNames names(tables);
    auto items = tables.table<IN_ITEMS>().ordered<&IN_ITEMS::no_cate, &IN_ITEMS::no_scate>();
    // Only the copies about to be returned get the current names; no write is opened. The order
    // rests on the numbers, which new names leave alone.
    for (IN_ITEMS& item : items) names.bring_up_to_date(item);
    return items;
}
