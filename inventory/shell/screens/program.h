#pragma once

#include "inventory/shell/screens/main_window.h"

/// The inventory program, from its start-up in a fiscal-year folder until the user leaves it.
ExitStatus run_inventory(const QString& folder, const ScreenTable& screens,
                         const Clock& clock = Globals{}.clock);
