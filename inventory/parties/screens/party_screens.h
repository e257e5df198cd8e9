/*
 * Declares the makers of the party and movement type screens.
 */
#pragma once

#include "common/ui/screen.h"

ScreenMaker client_screen();
ScreenMaker supplier_screen();
ScreenMaker staff_screen();
ScreenMaker entry_type_screen();
ScreenMaker exit_type_screen();
