#include "inventory/menu_screens.h"
#include "inventory/shell/screens/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    return run_inventory(QDir::currentPath(), menu_screens());
}
