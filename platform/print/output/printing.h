#pragma once

// The ways out for a report. They break it into the same pages, and pass on to their caller whatever reading
// a row throws.

#include "platform/print/letterhead.h"
#include "platform/print/report.h"

class QWidget;

namespace print {

/// Shows the pages in a modal window and returns when the user has closed it.
void preview(const Report& report, const Letterhead& letterhead, QWidget* parent);

/// Opens the printer dialog and prints the pages chosen there, on paper or into a PDF file. A printer or a
/// file that cannot be written to is a Failure.
void offer_to_printer(const Report& report, const Letterhead& letterhead, QWidget* parent);

/// The file is written whole or left as it was, with a Failure.
void write_pdf(const Report& report, const Letterhead& letterhead, const QString& path);

/// Opens the printer set-up dialog. The paper chosen there serves for the rest of the run.
void set_up_printer(QWidget* parent);

} // namespace print
