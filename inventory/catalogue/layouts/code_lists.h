#pragma once

#include "common/data/dictionary.h"
#include "platform/print/report.h"

print::Report category_list(std::vector<IN_CATE> categories);
print::Report unit_list(std::vector<IN_UNID> units);
