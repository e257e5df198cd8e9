#pragma once

#include "common/ui/screen.h"

/// `in_kardex`.
ScreenMaker kardex_screen();

/// `in_scontrolada`.
ScreenMaker controlled_kardex_screen();
