#pragma once

// What stands above and below the table. Each block starts at the galley's position and moves it on.

#include "platform/print/letterhead.h"
#include "platform/print/output/galley.h"

namespace print {

/// Company, period, boxed number, title and subtitles.
void set_page_head(Galley& galley, Span page, const Report& report, const Letterhead& letterhead);
void set_fields(Galley& galley, Span page, const std::vector<Field>& fields);
void set_closing(Galley& galley, Span page, const Closing& closing);
void set_page_foot(Galley& galley, Span page, const Letterhead& letterhead, const QString& page_number);

} // namespace print
