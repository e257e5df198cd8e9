/*
 * Offers a document summary on paper or as a workbook; each call consumes its own copy.
 */
#pragma once

#include "inventory/reports/rules/document_summary.h"
#include "platform/print/report.h"
#include "platform/sheet/workbook.h"

/// in_ORD_I and in_PED_I.
print::Report document_summary_report(DocumentSummary summary);

sheet::Workbook document_summary_workbook(DocumentSummary summary);
