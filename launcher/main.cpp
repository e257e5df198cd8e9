#include "common/ui/theme.h"
#include "launcher/rules/company_register.h"
#include "launcher/screens/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    use_installed_plugins_only(argv[0]);
    const QApplication application(argc, argv);
    return run_launcher(find_root_folder(QDir::currentPath(), QApplication::applicationDirPath()),
                        QApplication::arguments().value(1));
}
