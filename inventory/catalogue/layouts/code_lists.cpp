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

print::Report sub_category_list(std::vector<IN_SCATE> sub_categories) {
    const auto heading = [](const IN_SCATE& row) { return category_heading(row.no_cate, row.nom_cate); };
    return print::Layout<IN_SCATE>{
        .name = "IN_SCATE",
        .title = "SUB-CATEGORÍAS",
        .columns = {{"Código", 20, &IN_SCATE::no_scate}, {"Nombre", 170, &IN_SCATE::nom_scate}},
        .groups = {{.key = &IN_SCATE::no_cate, .heading = heading}},
    }
        .over(std::move(sub_categories));
}

QString category_heading(Whole no_cate, const QString& nom_cate) {
    return QString("Categoría %1   %2").arg(no_cate).arg(nom_cate);
}
