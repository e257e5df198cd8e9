#pragma once

#include "base/decimal.h"

#include <vector>

/// The sums of a document's lines. They are never stored, and never rounded again.
struct DocumentTotals {
    Decimal<2> imp_fac_bs;
    Decimal<3> importe_bs;
    Decimal<3> imp_vta_bs;
    Decimal<3> imp_iva_bs;

    /// Of a purchase: no rounding stands between the invoice and its cost plus its credit.
    bool balanced() const { return imp_fac_bs == importe_bs + imp_iva_bs; }
};

/// Of the lines of a movement or of a purchase order, which has no sale amounts.
template <class Line>
DocumentTotals totals_of(const std::vector<Line>& lines) {
    DocumentTotals totals;
    for (const Line& line : lines) {
        totals.imp_fac_bs += line.imp_fac_bs;
        totals.importe_bs += line.importe_bs;
        totals.imp_iva_bs += line.imp_iva_bs;
        if constexpr (requires { line.imp_vta_bs; }) totals.imp_vta_bs += line.imp_vta_bs;
    }
    return totals;
}
