#include "platform/print/output/page_choice.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>

namespace print {
namespace {

/// Where Qt keeps the options of a CUPS job, as names and values by turns. Other engines ignore it.
constexpr auto cups_options = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xfe00);

} // namespace

// The dialog of Qt 6.4 judges the list by the printer's ranges before it has set them, and so refuses every
// list. Native dialogs have no such box.
void allow_page_lists(QPrintDialog& dialog) {
    auto* list = dialog.findChild<QLineEdit*>("pagesLineEdit");
    if (!list) return;
    QObject::connect(list, &QLineEdit::textChanged, &dialog, [&dialog](const QString& text) {
        dialog.printer()->setPageRanges(QPageRanges::fromString(text));
    });
}

// The dialog hands a list such as "2,5-6" both to the program and to CUPS, which would then look for pages
// 2, 5 and 6 among the three that it gets.
QPageRanges take_page_choice(QPrinter& printer) {
    QStringList options = printer.printEngine()->property(cups_options).toStringList();
    if (const qsizetype at = options.indexOf("page-ranges"); at >= 0) {
        options.remove(at, 2);
        printer.printEngine()->setProperty(cups_options, options);
    }
    return printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges{};
}

} // namespace print
