#pragma once

#include "base/date.h"

inline constexpr const char* first_password = "SECRETO"; ///< of ADMIN

/// Where the one company of a test installation keeps that year.
QString year_folder_in(const QString& drive, Period year);

/// Makes that folder, with the rows that setup ships and the company's own record.
void lay_down_empty_year(const QString& drive, Period year);
