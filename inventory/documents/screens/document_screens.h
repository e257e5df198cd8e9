/*
 * Gives the makers of the entry, exit and sale screens.
 */
#pragma once

#include "common/ui/screen.h"

ScreenMaker entry_screen();
ScreenMaker exit_screen();
ScreenMaker sale_screen();
