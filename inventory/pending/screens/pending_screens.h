#pragma once

#include "common/ui/screen.h"

/// `in_oc`.
ScreenMaker order_screen();

/// `fc_p`.
ScreenMaker proforma_screen();
