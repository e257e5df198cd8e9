#pragma once

#include "inventory/shell/screens/main_window.h"

/// Binds each menu option, and the leave option, to its screen. The only place that knows them all.
ScreenTable menu_screens();
