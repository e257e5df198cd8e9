#pragma once

#include "common/data/dictionary.h"
#include "common/ui/screen.h"

ScreenMaker sub_category_screen();

/// `in_bscatei`: the sub-categories of one category.
std::optional<IN_SCATE> choose_sub_category(const Context& caller, const IN_CATE& category);
