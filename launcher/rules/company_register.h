#pragma once

// Reading the register of companies and fiscal years, which is the table EMPRESAS of the root folder.

#include "common/data/company_tables.h"
#include "common/data/tables.h"

using Records = std::vector<Stored<EMPRESAS>>;

inline constexpr int highest_company_code = 99;

Tables open_register(const QString& root_folder, dbf::OnBusy on_busy);

/// The title records of the companies that were not deleted, by code.
Records live_companies(const Tables& root);
/// Every record of the company that is not marked as deleted, as they were registered.
Records live_records(const Tables& root, const QString& code);
std::optional<EMPRESAS> title_record(const Tables& root, const QString& code);
/// Its live fiscal years, from the first to the last.
Records fiscal_years(const Tables& root, const QString& code);
/// The start years that the chooser offers. A company deleted since it was listed still has them.
QStringList listed_years(const Tables& root, const QString& code);
/// Deleted companies count, so a code is never given twice.
int next_company_code(const Tables& root);

QString company_folder_name(const QString& code);

/// The line under which a company is listed, and by any part of which it is found.
QString company_line(const EMPRESAS& company);
Records companies_named(Records companies, const QString& part);
Records companies_with_nit(Records companies, const QString& digits);

struct ChosenYear {
    QString sdir1x; ///< company folder
    QString sdir2x; ///< fiscal-year folder
};

/// `year` is the highlighted one, if any.
Outcome<ChosenYear> choose_year(const QString& code, const QString* year);
/// The inventory program's file in the folder of that year: the mark that the year may be opened. It is
/// never run; the installation's own program is. `DIR1` of the register's first record must name the root.
Outcome<QString> program_of(const Tables& root, const ChosenYear& year);
