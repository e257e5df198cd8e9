#pragma once

#include "common/ui/screen.h"

/// Chooses between typed and automatic item codes.
ScreenMaker item_code_screen();
