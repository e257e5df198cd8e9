#include "tests/driver/inventory_test.h"

#include "common/data/passwords.h"
#include "inventory/shell/screens/program.h"
#include "setup/template.h"

#include <QAction>

InventoryTest::InventoryTest(Period year)
    : folder(drive.filePath("PEL-VURV/01-EMPRE/" + QString::number(year.first.year()))), tables(folder) {
    QDir().mkpath(folder);
    QDir().mkpath(drive.filePath("PEL-VURW/xls"));
    static const QString hash = hash_password(admin_password);
    lay_down_year_tables(folder, hash);

    EMPRESAS company;
    company.cod_emp = "01";
    company.dir1 = "PEL-VURV";
    company.sdir1 = "01-EMPRE";
    company.sdir2 = company.gestion = QString::number(year.first.year());
    company.empresa = company.razon_s = "FERRETERÍA EL CÓNDOR S.R.L.";
    company.ciudad = "La Paz";
    company.pais = "Bolivia";
    company.no_ruc = 1020304050;
    company.fecha_ini = year.first;
    company.fecha_fin = year.last;
    dbf::create_table<EMPRESAS>(folder, {company});
}

void InventoryTest::start(const ScreenTable& screens) {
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
    clerk.act([this, screen] { main_window()->open(screen); });
}

void InventoryTest::choose_option(const QString& screen) {
    ASSERT_EQ(clerk.window(), "main");
    auto* option = main_window()->findChild<QAction*>(screen);
    ASSERT_TRUE(option && option->isEnabled()) << screen.toStdString();
    clerk.act([option] { option->trigger(); });
}

MainWindow* InventoryTest::main_window() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = dynamic_cast<MainWindow*>(window)) return main;
    }
    return nullptr;
}
