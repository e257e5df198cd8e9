#pragma once

#include "common/data/tables.h"

#include <QHash>

/// The names of the categories and sub-categories as they are now, without outer blanks. A number that has
/// no record has no name.
class CategoryNames {
public:
    explicit CategoryNames(const Tables& tables);

    std::optional<QString> category(Whole no_cate) const;
    std::optional<QString> sub_category(Whole no_cate, Whole no_scate) const;

    /// An item holds copies of the two names, which a renaming leaves behind. They stay where there is no
    /// record to say better.
    template <class Row>
    void bring_up_to_date(Row& row) const {
        row.nom_cate = category(row.no_cate).value_or(row.nom_cate);
        row.nom_scate = sub_category(row.no_cate, row.no_scate).value_or(row.nom_scate);
    }

private:
    QHash<Whole, std::optional<QString>> categories_;
    QHash<std::pair<Whole, Whole>, std::optional<QString>> sub_categories_;
};
