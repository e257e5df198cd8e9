#pragma once

#include "common/data/globals.h"

/// Gives the application its style, font, Spanish stock texts and built-in icons. Once per process.
void prepare_application();

/// Paints every window opened from now on with these colours. A text that is not a colour leaves the
/// built-in one in its place.
void apply_theme(const Theme& theme);
