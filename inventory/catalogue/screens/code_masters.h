#pragma once

#include "common/data/dictionary.h"
#include "common/ui/screen.h"

ScreenMaker category_screen();
ScreenMaker unit_screen();

/// The category look-up, which its callers know as `in_bcatei` or `in_bcate`.
std::optional<IN_CATE> choose_category(const Context& caller, const QString& name);
