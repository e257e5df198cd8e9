#pragma once

#include "common/data/globals.h"

/// Before the application object exists: Qt loads plugins from its installation alone, never from the
/// program's own folder, which every user of the company may write.
void use_installed_plugins_only(const char* program);

/// Gives the application its style, font, Spanish stock texts and built-in icons. Once per process.
void prepare_application();

/// Paints every window opened from now on with these colours. A text that is not a colour leaves the
/// built-in one in its place.
void apply_theme(const Theme& theme);
