#pragma once

#include "common/data/dictionary.h"
#include "common/data/masters.h"

/// The current name without outer blanks; empty when there is no such record.
QString category_name(Tables& tables, Whole no_cate);
QString sub_category_name(Tables& tables, Whole no_cate, Whole no_scate);

/// Refuses a panel that shows no category, and sends the user to its category button.
Verdict check_category(Whole no_cate, const QString& nom_cate, const QString& title, Icon icon);

/// Sub-categories are numbered within their category.
MasterRules<IN_SCATE> sub_category_rules();

/// Every item under the current names of its category and sub-category, in the order of their numbers.
std::vector<Stored<IN_ITEMS>> items_by_category(Tables& tables);
