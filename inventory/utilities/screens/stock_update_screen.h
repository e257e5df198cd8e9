/*
 * Declares the function that gives callers a ScreenMaker for one screen.
 */
#pragma once

#include "common/ui/screen.h"

ScreenMaker stock_update_screen();
