#pragma once

#include "common/ui/screen.h"

/// `in_consulta`.
ScreenMaker stock_query_screen();
