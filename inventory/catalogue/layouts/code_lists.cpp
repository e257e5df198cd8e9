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
