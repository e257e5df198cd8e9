/*
 * Lays the three total boxes out in one row and fills them from a document's totals, setting the
 * IVA box's colour afresh on each call so that it follows the figures.
 */
#include "common/ui/purchase_totals.h"

QLayout* PurchaseTotals::layout(const QString& invoice_label) const {
    return row({invoice_label, invoice_, "Importe Total  IVA", iva_, "Importe Total ", value_});
}

void PurchaseTotals::show(const DocumentTotals& totals) const {
    invoice_->set_value(totals.imp_fac_bs);
    value_->set_value(totals.importe_bs);
    iva_->set_value(totals.imp_iva_bs);
    iva_->setStyleSheet(totals.balanced() ? "background: rgb(192,192,192);"
                                          : "background: rgb(250,252,254);");
}
