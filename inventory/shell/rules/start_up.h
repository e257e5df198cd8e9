#pragma once

#include "common/data/globals.h"
#include "common/data/tables.h"

/// Reads the company, the fiscal year and the settings of the tables' folder, and writes DIARIO afresh.
Globals start_up(Tables& tables);

/// Loads the report-header values again from the folder's memory file DIARIO.
void load_diario(Globals& globals);

/// The main window's caption before anybody has logged in, and after.
QString starting_caption(const Globals& globals);
QString working_caption(const Globals& globals);
