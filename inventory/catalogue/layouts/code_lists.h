#pragma once

#include "common/data/dictionary.h"
#include "platform/print/report.h"

print::Report category_list(std::vector<IN_CATE> categories);
print::Report unit_list(std::vector<IN_UNID> units);
/// Takes them in the order of category and number.
print::Report sub_category_list(std::vector<IN_SCATE> sub_categories);
