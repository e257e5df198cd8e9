#pragma once

#include "inventory/documents/rules/names.h"
#include "platform/print/report.h"

/// `IN_ORDEN`.
print::Report entry_voucher(const Document& entry, const HeaderNames& names);
