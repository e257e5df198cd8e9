#pragma once

#include "common/ui/screen.h"

ScreenMaker kardex_screen();
