#pragma once

#include <QString>

/// Creates in `folder` every table of an empty fiscal year, with the rows that a first document needs and
/// one account, ADMIN, that has every right. A table that is already there is left alone. EMPRESAS is not
/// among them: the launcher writes it for each year.
void lay_down_year_tables(const QString& folder, const QString& admin_password_hash);

/// Whether `lay_down_year_tables` ever ran to its end there.
bool has_year_tables(const QString& folder);
