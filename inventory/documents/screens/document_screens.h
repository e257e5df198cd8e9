#pragma once

#include "common/ui/screen.h"

ScreenMaker entry_screen();
