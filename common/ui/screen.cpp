/*
 * Gives each screen its own tables and sends reports to preview or printer under a letterhead
 * built from the global values. The tables are handed `show_busy_notice` for the time they wait on
 * a lock.
 */
#include "common/ui/screen.h"

#include "platform/desktop/calculator.h"
#include "platform/print/output/printing.h"

namespace {

print::Letterhead letterhead_of(const Globals& globals) {
    return {.company = globals.diario.diario1.trimmed(),
            .place = globals.diario.diario2,
            .period = globals.diario.diario3,
            .printed = globals.clock()};
}

} // namespace

Screen::Screen(Globals& globals, QWidget* main_window, const Look& look)
    : Form(main_window, look), globals(globals), tables(globals.folder, show_busy_notice) {}

// A passing notice stays until a key or click, so it is taken down before the preview opens.
void preview(const Context& context, const print::Report& report) {
    clear_notice();
    print::preview(report, letterhead_of(context.globals), context.form);
}

void preview_then_print(const Context& context, const print::Report& report) {
    preview(context, report);
    print::offer_to_printer(report, letterhead_of(context.globals), context.form);
}

void open_calculator(QWidget* parent) {
    if (!start_calculator()) {
        tell(parent, "No se encontró una calculadora en este equipo.", "Calculadora", Icon::information);
    }
}
