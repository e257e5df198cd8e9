#pragma once

#include <QPageRanges>

class QPrintDialog;
class QPrinter;

namespace print {

/// Lets the dialog take a list of pages such as "2,5-6". Call it before the dialog is shown.
void allow_page_lists(QPrintDialog& dialog);

/// The pages chosen in the printer dialog; empty for all of them. Picking them out is from then on the
/// caller's job alone: the print system is told to print whatever it is sent.
QPageRanges take_page_choice(QPrinter& printer);

} // namespace print
