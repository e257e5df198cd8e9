#pragma once

// A fiscal year starts from the closing stock of the one before, recorded as entry number 1.

#include "common/data/company_tables.h"
#include "common/data/tables.h"

inline const QString opening_title = QStringLiteral("Inventario Inicial");
inline const QString initialisation_title = QStringLiteral("Inicialización del Inventario");

struct Opening {
    Date fecha;
    Decimal<2> tc;
    std::optional<Whole> no_tent;
    /// Items open at the value that the previous year's revaluation left on them.
    bool at_current_values = false;
};

Verdict check_opening(const Opening& opening);

/// Whether any line belongs to a document numbered 1, be it an entry or an exit.
bool is_initialised(const Tables& tables);

/// The folder of the fiscal year before `year` beside `year_folder`, provided it holds an item table.
Outcome<QString> previous_year_folder(const QString& year_folder, const EMPRESAS& year);

/// Replaces the items by the previous year's and every movement by the opening entry: all of it or nothing.
/// Returns how many items were to open at current values but, never having been revalued, kept their book
/// value.
int initialise_inventory(Tables& tables, const QString& previous_year, const Opening& opening,
                         const dbf::Progress& progress = {});
