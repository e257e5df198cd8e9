#pragma once

#include "base/date.h"

#include <QDateTime>

/// What tells backup archives and safety copies apart: the company's code, the year and month in which the
/// fiscal year begins, and the moment, as in 031610_050317_140709.
inline QString file_stamp(const QString& company_code, Date first_day, const QDateTime& now) {
    return company_code.trimmed() + first_day.toString("yyMM") + now.toString("_ddMMyy_HHmmss");
}
