/*
 * Hands out the maker of the item screen, so callers need not know its class.
 */
#pragma once

#include "common/ui/screen.h"

ScreenMaker item_screen();
