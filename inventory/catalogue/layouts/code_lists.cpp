/*
 * Turns rows of the code tables into printable reports: each function describes its columns in a
 * layout, and `over` then takes the rows. The vectors are moved in, and nothing here sorts them,
 * so the order is the caller's.
 */
#include "inventory/catalogue/layouts/code_lists.h"

#include "platform/print/layout.h"

print::Report category_list(std::vector<IN_CATE> categories) {
    return print::Layout<IN_CATE>{
        .name = "IN_CATE",
        .title = "CATEGORÍAS",
        .columns = {{"Código", 20, &IN_CATE::no_cate}, {"Nombre", 170, &IN_CATE::nom_cate}},
    }
        .over(std::move(categories));
}

print::Report unit_list(std::vector<IN_UNID> units) {
    return print::Layout<IN_UNID>{
        .name = "IN_UNID",
        .title = "UNIDADES DE MANEJO",
        .columns = {{"Código", 20, &IN_UNID::no_unid}, {"Nombre", 170, &IN_UNID::nom_unid}},
    }
        .over(std::move(units));
}

// Codes and names leave nothing to add up, so the category groups go without a subtotal.
print::Report sub_category_list(std::vector<IN_SCATE> sub_categories) {
    return print::Layout<IN_SCATE>{
        .name = "IN_SCATE",
        .title = "SUB-CATEGORÍAS",
        .columns = {{"Código", 20, &IN_SCATE::no_scate}, {"Nombre", 170, &IN_SCATE::nom_scate}},
        .groups =
            {print::numbered_group("Categoría", &IN_SCATE::no_cate, &IN_SCATE::nom_cate).without_subtotal()},
    }
        .over(std::move(sub_categories));
}
