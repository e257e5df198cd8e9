/*
 * Declares the function that gives callers a ScreenMaker for this import.
 */
#pragma once

#include "common/ui/screen.h"

ScreenMaker table_import_screen();
