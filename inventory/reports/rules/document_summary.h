#pragma once

// The entries or the exits of a period, one row for each document.

#include "common/data/dictionary.h"
#include "common/data/refusal.h"
#include "common/data/tables.h"

struct DocumentTotal {
    Whole no_orden = 0;
    Date fecha;
    QString ref;
    QString f_r;
    Whole no_fact = 0;
    Decimal<2> imp_fac_bs; ///< entries only
    Decimal<3> imp_iva_bs; ///< entries only
    Decimal<3> importe_bs;
};

struct DocumentSummary {
    Whole e_s = e_s_entry;
    QString TITE;
    Period period;
    std::vector<DocumentTotal> documents; ///< by number
};

/// Reads the lines alone, so it also lists a document whose header is lost.
Outcome<DocumentSummary> document_summary(Tables& tables, Whole e_s, Period period);
