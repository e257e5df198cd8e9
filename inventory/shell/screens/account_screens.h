/*
 * Gives callers the makers of account screens without exposing their classes.
 */
#pragma once

#include "common/ui/screen.h"

ScreenMaker new_user_screen();
ScreenMaker rights_screen();
