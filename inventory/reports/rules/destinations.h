#pragma once

// Whom the exits of one item were handed to.

#include "common/data/dictionary.h"
#include "common/data/tables.h"

inline const QString destinations_title = QStringLiteral("REPORTE DE SALIDAS CON DESTINO");

struct ReceiverTotal {
    Whole no_empe = 0;
    QString nom_empe; ///< empty when nobody has the number, as with group exits
    Decimal<2> cantidad;
    Decimal<3> importe_bs;
};

struct Destinations {
    QString cod_prod;
    QString nom_prod; ///< the item's name of today
    QString nom_unid; ///< as stored on the first exit
    Period period;
    std::vector<ReceiverTotal> receivers; ///< by number
};

/// Any period will do: an empty first day sets no bound, and an empty last day finds nothing.
Outcome<Destinations> exits_per_destination(Tables& tables, const QString& cod_prod, Period period);
