/*
 * Reads the master tables into hashes, so that a listing can look up a name by its code without
 * searching a table for each line. For parties and types, the kind of movement decides which
 * master is read.
 */
#include "inventory/reports/rules/master_names.h"

#include "common/data/category_names.h"

Names party_names(Tables& tables, Whole e_s) {
    return e_s == e_s_entry ? names_in(tables, &IN_PROV::no_prov, &IN_PROV::nom_prov)
                            : names_in(tables, &IN_CLIE::no_clie, &IN_CLIE::nom_clie);
}

// Entry and exit types are in separate tables, so a type's code has a meaning only together with
// its `e_s`.
Names type_names(Tables& tables, Whole e_s) {
    return e_s == e_s_entry ? names_in(tables, &IN_TENT::no_tent, &IN_TENT::nom_tent)
                            : names_in(tables, &IN_TSAL::no_tsal, &IN_TSAL::nom_tsal);
}

QHash<Whole, StaffName> staff_names(Tables& tables) {
    QHash<Whole, StaffName> names;
    for (const IN_PERSO& member : tables.table<IN_PERSO>().all())
        names.insert(member.no_emp, StaffName::of(member));
    return names;
}

QHash<QString, FiledItem> filed_items(Tables& tables) {
    // Built once, before the scan, and then asked for both names of each item.
    const CategoryNames names(tables);
    QHash<QString, FiledItem> items;
    tables.table<IN_ITEMS>().scan([&](const Record<IN_ITEMS>& item) {
        const Whole no_cate = item.get<&IN_ITEMS::no_cate>();
        const Whole no_scate = item.get<&IN_ITEMS::no_scate>();
        // Lookups must use a trimmed code as well. If two records trim to the same code, the one
        // scanned later replaces the earlier.
        items.insert(item.get<&IN_ITEMS::cod_prod>().trimmed(),
                     {item.get<&IN_ITEMS::nom_prod>().trimmed(), no_cate, no_scate, names.category(no_cate),
                      names.sub_category(no_cate, no_scate)});
    });
    return items;
}
