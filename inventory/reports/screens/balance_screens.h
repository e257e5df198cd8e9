#pragma once

#include "common/ui/screen.h"

/// `in_rkard`.
ScreenMaker kardex_summary_screen();

/// `in_catys`.
ScreenMaker period_balance_screen();
