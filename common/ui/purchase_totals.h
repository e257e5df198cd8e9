#pragma once

#include "common/data/document_totals.h"
#include "common/data/figure_formats.h"
#include "common/ui/form.h"

/// The three totals under the lines of an entry or a purchase order.
class PurchaseTotals {
public:
    QLayout* layout(const QString& invoice_label = "Importe Total  Factura") const;
    /// The IVA is grey while it and the value add up to the invoice exactly, and white otherwise.
    void show(const DocumentTotals& totals) const;

private:
    NumberBox* invoice_ = display_only(new NumberBox("txtTimp_fac_bs", cents_mask));
    NumberBox* value_ = display_only(new NumberBox("txtTimporte_bs", value_mask));
    NumberBox* iva_ = display_only(new NumberBox("txtTimp_iva_bs", value_mask));
};
