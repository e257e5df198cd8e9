#pragma once

#include "common/ui/screen.h"

/// Offers a backup on the way out. The shell ends the program when it closes.
ScreenMaker leave_screen();
/// A backup on demand, which can also go to floppies.
ScreenMaker backup_screen();
