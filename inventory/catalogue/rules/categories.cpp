#include "inventory/catalogue/rules/categories.h"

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
    std::map<Whole, QString> categories;
    for (const IN_CATE& row : tables.table<IN_CATE>().all()) categories[row.no_cate] = row.nom_cate.trimmed();
    std::map<std::pair<Whole, Whole>, QString> sub_categories;
    for (const IN_SCATE& row : tables.table<IN_SCATE>().all())
        sub_categories[{row.no_cate, row.no_scate}] = row.nom_scate.trimmed();

    auto items = tables.table<IN_ITEMS>().ordered<&IN_ITEMS::no_cate, &IN_ITEMS::no_scate>();
    for (IN_ITEMS& item : items) {
        if (const auto found = categories.find(item.no_cate); found != categories.end())
            item.nom_cate = found->second;
        if (const auto found = sub_categories.find({item.no_cate, item.no_scate});
            found != sub_categories.end())
            item.nom_scate = found->second;
    }
    return items;
}
