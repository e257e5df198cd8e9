/*
 * Reads both tables once, on construction, into hashes that answer the lookups, so a later
 * renaming shows only in a new object.
 */
#include "common/data/category_names.h"

#include "common/data/catalogue_tables.h"

CategoryNames::CategoryNames(const Tables& tables) {
    for (const IN_CATE& row : tables.table<IN_CATE>().all())
        categories_[row.no_cate] = row.nom_cate.trimmed();
    for (const IN_SCATE& row : tables.table<IN_SCATE>().all())
        sub_categories_[{row.no_cate, row.no_scate}] = row.nom_scate.trimmed();
}

std::optional<QString> CategoryNames::category(Whole no_cate) const {
    // An unknown number yields the hash's default, an empty optional, which differs from a blank
    // name.
    return categories_.value(no_cate);
}

std::optional<QString> CategoryNames::sub_category(Whole no_cate, Whole no_scate) const {
    return sub_categories_.value({no_cate, no_scate});
}
