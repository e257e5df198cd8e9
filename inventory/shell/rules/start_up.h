#pragma once

#include "common/data/globals.h"
#include "common/data/tables.h"
#include "platform/dbf/disk.h"
#include "platform/dbf/folder_lock.h"

/// The year's folder and its company's, held open for as long as the program works in the year: every file of
/// the year is reached from them, so that a folder renamed, or replaced by a link, meanwhile changes nothing.
std::vector<dbf::HeldFolder> hold_year_folders(const QString& folder);

/// Held for as long as the program works in the year, so that nobody deletes its company meanwhile. Throws
/// while a deletion of the company holds the year.
dbf::FolderHold hold_year(const QString& folder);

/// Reads the company, the fiscal year and the settings of the tables' folder, and writes DIARIO afresh.
Globals start_up(Tables& tables);

/// Loads the report-header values again from the folder's memory file DIARIO; the fiscal year stays as it
/// is. A file that cannot be read, or holds a date outside the fiscal year, is written again from EMPRESAS,
/// and the answer is what the clerk is told about it.
std::optional<QString> load_diario(Tables& tables, Globals& globals);

/// The main window's caption before anybody has logged in, and after.
QString starting_caption(const Globals& globals);
QString working_caption(const Globals& globals);
