#pragma once

// The import of a previous edition's tables, or of an unpacked backup's, into the fiscal year.

#include "common/data/globals.h"
#include "common/data/tables.h"

/// The folder that the user means by `typed`, provided it holds an item table.
Outcome<QString> import_source(const Globals& globals, const QString& typed);

/// Replaces each table of IN_DBFS that both folders have, and adapts the data to this edition: all of it or
/// nothing. The tables are held exclusively until it returns, so the caller must have none of them open.
void import_tables(const QString& folder, const QString& source, const dbf::OnBusy& on_busy,
                   const dbf::Progress& progress = {});

/// The digits that the last four characters of an item's code begin with, after any blanks; 0 when they
/// begin otherwise.
Whole sequence_in_code(const QString& cod_prod);
