/*
 * Restricts where libraries and plugins load from before QApplication, which loads plugins, is
 * built, then runs the launcher with the first argument, empty when absent.
 */
#include "common/ui/theme.h"
#include "launcher/rules/company_register.h"
#include "launcher/screens/program.h"
#include "platform/desktop/libraries.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    load_no_library_from_the_working_folder();
    use_installed_plugins_only(argv[0]);
    const QApplication application(argc, argv);
    return run_launcher(QApplication::applicationDirPath(), QApplication::arguments().value(1));
}
