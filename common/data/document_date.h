#pragma once

#include "common/data/globals.h"

/// Every document is dated inside the fiscal year.
inline Verdict check_document_date(Period year, Date date, const QString& box = QStringLiteral("txtFecha")) {
    return check_in_year(year, date, "Fecha del la nota de Entrada", box);
}
