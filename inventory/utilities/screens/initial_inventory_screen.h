/*
 * Makes the screen that generates a fiscal year's opening stock.
 */
#pragma once

#include "common/ui/screen.h"

ScreenMaker initial_inventory_screen();
