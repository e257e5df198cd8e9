/*
 * Lays a year on a scratch drive, runs the inventory program over it through the clerk, and
 * reaches screens from the main window, where open can log in first but choose_option needs that
 * done.
 */
#include "tests/driver/inventory_test.h"

#include "inventory/shell/screens/program.h"

#include <QAction>

InventoryTest::InventoryTest(Period year) : folder(year_folder_in(drive.path(), year)), tables(folder) {
    lay_down_empty_year(drive.path(), year);
}

void InventoryTest::start(const ScreenTable& screens) {
    // The clock reads `now` at each call, so a test can move the time while the program runs.
    clerk.start([this, screens] { return run_inventory(folder, screens, [this] { return now; }); });
}

void InventoryTest::log_in(const QString& user, const QString& password) {
    clerk.fill("txtusuario", user + "\n");
    clerk.fill("txtclave", password);
    clerk.click("CMD_ACEPTAR");
}

void InventoryTest::open(const ScreenMaker& screen) {
    if (!main_window()) {
        start();
        log_in();
    }
    ASSERT_EQ(clerk.window(), "main");
    // Opened on the program's stack, where a modal screen can be suspended; on the test's own it
    // would block.
    clerk.act([this, screen] { main_window()->open(screen); });
}

void InventoryTest::choose_option(const QString& screen) {
    ASSERT_EQ(clerk.window(), "main");
    auto* option = main_window()->findChild<QAction*>(screen);
    // Checked first, because trigger does nothing on a disabled action.
    ASSERT_TRUE(option && option->isEnabled()) << screen.toStdString();
    clerk.act([option] { option->trigger(); });
}

MainWindow* InventoryTest::main_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = dynamic_cast<MainWindow*>(window)) return main;
    }
    return nullptr;
}
