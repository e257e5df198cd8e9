#pragma once

#include "platform/desktop/drive.h"
#include "platform/sheet/cell.h"

/// Copies the full-movement table of `year_folder` to the XLS file of the same name in the drive's folder
/// of spreadsheets.
void write_full_movement_xls(const QString& year_folder, const Drive& drive, const sheet::Progress& progress);
