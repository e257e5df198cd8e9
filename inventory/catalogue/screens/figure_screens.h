#pragma once

// The two screens that edit figures of all items in one grid.

#include "common/ui/screen.h"

ScreenMaker price_screen();
ScreenMaker limit_screen();
