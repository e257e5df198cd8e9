#pragma once

#include <QPageRanges>

class QPrinter;

namespace print {

/// The pages chosen in the printer dialog; empty for all of them. Picking them out is from then on the
/// caller's job alone: the print system is told to print whatever it is sent.
QPageRanges take_page_choice(QPrinter& printer);

} // namespace print
