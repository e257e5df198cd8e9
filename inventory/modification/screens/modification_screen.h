/*
 * Declares one screen maker for entries and one for exits.
 */
#pragma once

#include "common/ui/screen.h"

ScreenMaker entry_modification_screen();
ScreenMaker exit_modification_screen();
