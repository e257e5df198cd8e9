#pragma once

// What was in stock before a period, what came in and went out during it, and what is left: from the lines
// alone, by item or rolled up.

#include "common/data/dictionary.h"
#include "common/data/tables.h"

struct Figures {
    Decimal<2> can_a; ///< on the day before the period
    Decimal<3> imp_a;
    Decimal<2> can_e; ///< entered
    Decimal<3> imp_e;
    Decimal<2> can_s; ///< issued
    Decimal<3> imp_s;
    Decimal<2> can_sal; ///< left
    Decimal<3> imp_sal;

    Figures& operator+=(const Figures& other);
    bool operator==(const Figures&) const = default;
};

/// A rolled-up row has no item; the row of a category has no sub-category either.
struct BalanceRow : Figures {
    QString cod_prod;
    QString nom_prod;
    QString nom_unid;
    Whole no_cate = 0;
    QString nom_cate;
    Whole no_scate = 0;
    QString nom_scate;
};

enum class Grouping { category, sub_category, item };

struct Balances {
    Period period;
    Grouping grouping = Grouping::item;
    std::vector<BalanceRow> rows;
};

/// A row for each code that has a line up to the period's end, in code order, named as on its first such
/// line. Refuses only a year without any line.
Outcome<Balances> kardex_summary(Tables& tables, Period period);

inline constexpr Whole all_categories = 9999;

/// The categories as stored, and last the choice of them all.
std::vector<IN_CATE> category_choices(Tables& tables);

Verdict check_category_chosen(std::optional<Whole> no_cate);

/// The items that have a figure, under their present names, by category, sub-category and code. Each item's
/// closing value is rounded to the cent before it is rolled up.
Outcome<Balances> period_balance(Tables& tables, Period period, std::optional<Whole> no_cate,
                                 Grouping grouping);
