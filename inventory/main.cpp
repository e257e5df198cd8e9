/*
 * Limits where libraries and plugins load from before QApplication exists, since building it loads
 * Qt's platform plugin, then runs the inventory program on the current folder.
 */
#include "common/ui/theme.h"
#include "inventory/menu_screens.h"
#include "inventory/shell/screens/program.h"
#include "platform/desktop/libraries.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    load_no_library_from_the_working_folder();
    use_installed_plugins_only(argv[0]);
    const QApplication application(argc, argv);
    return run_inventory(QDir::currentPath(), menu_screens());
}
