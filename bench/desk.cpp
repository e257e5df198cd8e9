/*
 * Works the program through its windows: starts it on the year's folder, logs in, and remembers
 * the main window, whose menu actions later open the screens.
 */
#include "bench/desk.h"

#include "bench/measure.h"
#include "inventory/menu_screens.h"
#include "inventory/shell/screens/program.h"
#include "tests/driver/empty_year.h"

#include <QAction>
#include <QDialog>

Desk::Desk(const Year& year) {
    start([folder = year.folder()] {
        // The time handed to the program is fixed at 17:00 on the last day of the fiscal year,
        // whatever the real date.
        return run_inventory(folder, menu_screens(), [] { return QDateTime(fiscal_year.last, {17, 0}); });
    });
    // Starting writes the settings, and so may have to wait for another desk.
    wait_until([this] { return front_window() != nullptr; });
    fill("txtusuario", "ADMIN\n");
    fill("txtclave", first_password);
    click("CMD_ACEPTAR");
    wait_until([this] { return window() == "main"; });
    // Taken only once "main" stands in front, because open looks for its menu options among this
    // window's children.
    main_window_ = front_window();
}

void Desk::open(const QString& screen) {
    auto* option = main_window_->findChild<QAction*>(screen);
    require(option != nullptr, "No option opens " + screen);
    act([option] { option->trigger(); });
    require(window() == screen, screen + " did not open");
}

void Desk::close_screen() {
    // The front window is asked for anew on each pass, as closing one dialog may bring up another
    // beneath it.
    while (auto* dialog = qobject_cast<QDialog*>(front_window()))
        act([dialog] { dialog->done(QDialog::Rejected); });
}
