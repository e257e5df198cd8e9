#pragma once

#include "inventory/pending/rules/pending_document.h"
#include "platform/print/report.h"

/// `IN_OC`, which goes to the supplier.
print::Report order_report(const PendingDocument& order, const IN_PROV& supplier, const EMPRESAS& company);

/// `FC_P`, which goes to the client. Its costs are not printed.
print::Report proforma_report(const PendingDocument& proforma, const EMPRESAS& company);
