#pragma once

#include <QDate>
#include <QString>

/// A calendar day. `Date{}` is the empty date, which sorts before every other.
using Date = QDate;

/// dd/mm/yyyy; the empty date keeps its slashes.
QString date_text(Date date);

/// "Enero" to "Diciembre"; nothing for the empty date.
QString nom_mesy(Date date);

/// A span of days, both ends included.
struct Period {
    Date first;
    Date last;

    bool contains(Date date) const { return date >= first && date <= last; }
};
