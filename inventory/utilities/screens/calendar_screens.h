/*
 * Makes the two screens that edit a year's daily rates.
 */
#pragma once

#include "common/ui/screen.h"

ScreenMaker rate_calendar_screen();
ScreenMaker ufv_calendar_screen();
