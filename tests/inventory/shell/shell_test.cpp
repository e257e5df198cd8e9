#include "common/data/menu_options.h"
#include "common/data/rates.h"
#include "inventory/shell/rules/start_up.h"
#include "inventory/shell/screens/account_screens.h"
#include "tests/driver/inventory_test.h"

#include <QMenu>
#include <QMessageBox>

namespace {

const QString outside_year = "La fecha no corresponde al periodo   01/01/2016  -  31/12/2016";

class Shell : public InventoryTest {
protected:
    void start() {
        InventoryTest::start(
            {{"cn_llave", new_user_screen()}, {"cn_usuar", rights_screen()}, {"cn_backs", leave_form}});
    }

    void leave() {
        choose_option("padsalir");
        clerk.act([this] { static_cast<Form*>(clerk.front_window())->leave(); });
        ASSERT_EQ(clerk.exit_status(), back_to_chooser);
    }

    /// The menu options, and then the toolbar buttons, that can be used now.
    QStringList usable() {
        QStringList names;
        const bool menu_opens = main_window()->findChild<QMenu*>("inventarios")->isEnabled();
        for (const MenuOption& option : menu_options) {
            if (menu_opens && main_window()->findChild<QAction*>(option.screen)->isEnabled())
                names << option.screen;
        }
        for (const auto* button :
             main_window()->findChild<QWidget*>("otool")->findChildren<QAbstractButton*>()) {
            if (button->objectName().startsWith("CMD_") && button->isEnabled()) names << button->objectName();
        }
        return names;
    }

    const ScreenMaker leave_form = maker<Screen>(Look{.name = "cn_backs"});
};

TEST_F(Shell, StartUpReadsTheYearAndItsSettings) {
    tables.write<CN_CODIG>([](Write& write) {
        auto settings = *write.table<CN_CODIG>().first();
        settings.nom_color = "  rgb(1,2,3)";
        settings.tima_color = "verde";
        settings.nulo_cfijo = 1;
        settings.sw_cfijo = 1;
        write.update(settings);
    });
    const Globals globals = start_up(tables);
    EXPECT_EQ(globals.theme.nom_color_, "rgb(1,2,3)");
    EXPECT_EQ(globals.p_cf_ivae, 13);
    EXPECT_EQ(stored<CN_CODIG>()[0].sw_cfijo, 0);

    Globals loaded{.folder = folder};
    load_diario(loaded);
    EXPECT_EQ(loaded.diario2, "La Paz-Bolivia");
    EXPECT_EQ(loaded.diario3, "01/01/2016  AL  31/12/2016");
    EXPECT_EQ(loaded.fecha_fine, Date(2016, 12, 31));

    tables.open<EMPRESAS>(); // as another user's backup screen holds it
    start();
    EXPECT_EQ(main_window()->windowTitle(), "FERRETERÍA EL CÓNDOR S.R.L." + QString(10, ' ') +
                                                " G  E  S  T  I  O  N  :  2016" + QString(5, ' ') +
                                                "(01/01/2016  AL  31/12/2016)" + QString(16, ' '));
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"});
    clerk.click("CMD_CANCELAR");
    EXPECT_EQ(clerk.exit_status(), back_to_chooser);
}

TEST_F(Shell, LoginRefusals) {
    start();
    clerk.fill("txtFecha", "01012017");
    clerk.expect_message(outside_year, "Fecha del Comprobante", Icon::stop);
    EXPECT_EQ(clerk.focus(), "txtFecha");
    clerk.fill("txtFecha", "02012016");

    clerk.click("CMD_ACEPTAR");
    clerk.expect_message("Ingrese el Nombre del Usuario ", "Usuario");
    clerk.type("nadie");
    clerk.click("CMD_ACEPTAR");
    EXPECT_EQ(clerk.focus(), "txtusuario");
    clerk.type("\n\n\n");
    clerk.expect_message("Ingrese la Clave ", "Clave");
    clerk.type("x\n\n");
    clerk.expect_message("        El usuario no esta registrado                 ", "Error",
                         Icon::information);
    clerk.type("admin\nx\n\n");
    clerk.expect_message("        Contraseña incorrecta                 ", "Error", Icon::information);
    clerk.type(" admin\nsecreto\n\n");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(main_window()->windowTitle(),
              "FERRETERÍA EL CÓNDOR S.R.L.     GESTION: 2016  (01/01/2016 AL 31/12/2016)");
    EXPECT_EQ(usable().size(), 37 + 12);
    EXPECT_TRUE(stored<CN_TC>().empty() && stored<CN_UFV>().empty());
}

TEST_F(Shell, LoginStoresRateAndUfvWithoutRoundingAStoredRate) {
    add<CN_TC>({{{2016, 3, 12}, 6.96321_d}, {{2016, 3, 15}, 0}});
    start();
    EXPECT_EQ(clerk.text("txttasa"), "6.96");
    clerk.fill("TxtUFV", "2.1");
    log_in();
    EXPECT_EQ(rate_of(tables, {2016, 3, 15}), 6.96_d);
    EXPECT_EQ(ufv_of(tables, {2016, 3, 15}), 2.1_d);
    leave();

    start();
    EXPECT_EQ(clerk.text("TxtUFV"), "2.100000");
    clerk.fill("txtFecha", "12032016");
    EXPECT_EQ(clerk.text("TxtUFV"), "0.000000");
    log_in();
    EXPECT_EQ(rate_of(tables, {2016, 3, 12}), 6.96321_d);
    EXPECT_EQ(stored<CN_TC>().size(), 2);
}

TEST_F(Shell, ASaveWaitsUnderItsNoticeWhileAnotherUserWrites) {
    start();
    clerk.fill("txttasa", "7");
    tables.write<CN_TC>([&](Write&) {
        log_in();
        EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");
        clerk.click("CMD_CANCELAR");
    });
    clerk.wait_until([&] { return clerk.window() == "main"; });
    EXPECT_EQ(rate_of(tables, now.date()), 7);
}

TEST_F(Shell, AScrambledPasswordIsAcceptedAndThenStoredHashed) {
    add<USUARIO>({{"Viejo", "BEH", "1", 2}}); // ABC
    start();
    log_in("viejo", "abc");
    EXPECT_EQ(usable(), (QStringList{"in_oc", "CMD_PRINT"}));
    EXPECT_THAT(stored<USUARIO>()[1].clave, HasText("$argon2id$"));
    leave();

    start();
    log_in("VIEJO", " ABC ");
    EXPECT_EQ(clerk.window(), "main");
}

TEST_F(Shell, AnOptionRowThatNamesNoOptionStillTakesItsPlaceInTheRights) {
    tables.write<CN_OPCIO>([](Write& write) {
        auto fifth = write.table<CN_OPCIO>().all().at(4);
        fifth.nom_bar = "";
        write.update(fifth);
    });
    add<USUARIO>({{"Viejo", "BEH", "0000001", 2}});
    start();
    log_in("viejo", "abc");
    EXPECT_EQ(usable(), (QStringList{"in_ped_m", "in_ventas", "CMD_VTAS", "CMD_PRINT"}));
}

TEST_F(Shell, AnAccountTableWithoutRoomForAHashKeepsItsPasswordsAndTakesNoNewOnes) {
    let_go();
    QFile::remove(folder + "/USUARIO.DBF");
    python(R"(
import dbf, sys
table = dbf.Table(sys.argv[1], 'usuario C(12); clave C(12); clave1 C(40); no_usuario N(4,0)')
table.open(dbf.READ_WRITE)
table.append(('ADMIN', 'BEH', '1' * 37, 1))
table.close())",
           {folder + "/USUARIO.DBF"});
    start();
    log_in("admin", "abc");
    EXPECT_EQ(stored<USUARIO>()[0].clave, "BEH");

    choose_option("cn_llave");
    clerk.type("Ana\nsol\nsol\n\n");
    EXPECT_THAT(clerk.take_message(), HasText("no tiene lugar"));
    EXPECT_EQ(stored<USUARIO>().size(), 1);
}

TEST_F(Shell, AnAccountIsAddedGivenRightsAndUsed) {
    start();
    log_in();
    choose_option("cn_llave");
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"});
    const std::array<QString, 5> refusals[] = {
        {"", "", "", "        Ingrese datos del usaurio                 ", "txtusuario"},
        {"Ana", "", "", "        Ingrese contraseña                ", "txtclave"},
        {"Ana", "sol", "", "        Ingrese confirmar contraseña                 ", "txtrclave"},
        {"Ana", "sol", "SOL", " La confirmación de la contraseña no es igual a la  contraseña    ",
         "txtclave"},
        {" admin", "sol", "sol", "        El usuario ya existe                 ", "txtusuario"},
        {"Ana", "secreto", "secreto", "        Contraseña ya existente                 ", "txtclave"},
    };
    for (const auto& [name, password, again, message, focus] : refusals) {
        clerk.fill("txtusuario", name);
        clerk.fill("txtclave", password);
        clerk.fill("txtrclave", again);
        clerk.click("Cmd_Ok");
        clerk.expect_message(message, "Error", Icon::information);
        EXPECT_EQ(clerk.focus(), focus);
    }
    clerk.type("sol\nsol\n\n");
    clerk.expect_notice("USUARIO  Ana    REGISTRADO");
    EXPECT_EQ(stored<USUARIO>()[1].no_usuario, 2);
    EXPECT_THAT(stored<USUARIO>()[1].clave, HasText("$argon2id$"));

    choose_option("cn_usuar");
    clerk.click("cmd_acepta");
    clerk.expect_message("Seleccione Usuario ", "Usuario");
    focus_on(clerk.find("List1"));
    clerk.type("\n");
    EXPECT_EQ(clerk.column(2).count("x"), 37);
    clerk.click("cmd_conta");
    EXPECT_EQ(clerk.column(2).count("x"), 0);
    clerk.pick("List1", "Ana");
    clerk.click_cell(6, 2);
    clerk.press(Qt::Key_Down);
    clerk.press(Qt::Key_Down);
    clerk.press(Qt::Key_Space);
    clerk.click("cmd_acepta");
    EXPECT_EQ(stored<USUARIO>()[0].clave1, QString(37, '1'));
    leave();

    start();
    log_in("ana", "SOL");
    EXPECT_EQ(usable(), (QStringList{"in_ventas", "in_cate", "CMD_VTAS", "CMD_PRINT"}));
}

TEST_F(Shell, OfTwoClerksAddingOneNameOnlyTheFirstStoresIt) {
    open(new_user_screen());
    clerk.fill("txtusuario", "Ana");
    clerk.fill("txtclave", "sol");
    clerk.fill("txtrclave", "sol");
    tables.write<USUARIO>([&](Write& write) {
        clerk.click("Cmd_Ok");
        EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");
        write.append(USUARIO{.usuario = "ANA", .clave = "TVO", .no_usuario = 2});
    });
    clerk.wait_until([&] { return clerk.notice() != "Registro ucupado por otro usuario... "; });
    clerk.expect_message("        El usuario ya existe                 ", "Error", Icon::information);
    EXPECT_EQ(clerk.focus(), "txtusuario");
    EXPECT_EQ(clerk.text("txtusuario"), "");
    ASSERT_EQ(stored<USUARIO>().size(), 2);
    EXPECT_EQ(stored<USUARIO>()[1].clave, "TVO");
}

TEST_F(Shell, WithoutOptionRowsTheRightsAreEmpty) {
    tables.write<CN_OPCIO>([](Write& write) { write.empty<CN_OPCIO>(); });
    open(rights_screen());
    clerk.pick("List1", "ADMIN");
    clerk.expect_notice("No existen Datos");
    EXPECT_FALSE(clerk.enabled("cmd_conta"));
    clerk.click("cmd_acepta");
    EXPECT_EQ(stored<USUARIO>()[0].clave1, "");
}

TEST_F(Shell, AnyAccountButTheLastCanBeDeleted) {
    add<USUARIO>({{"Viejo", "BEH", "", 2}});
    for (const QString name : {"ADMIN", "Viejo"}) {
        open(rights_screen());
        clerk.pick("List1", name);
        clerk.click("Command1");
        clerk.answer_yes("El Usuario " + name + " Será Borrado \n\n   Desea Realmente Eliminar ? ",
                         "Borrado de Usuario ");
        EXPECT_THAT(clerk.take_message(), HasText(name == "ADMIN" ? "Fue Borrado" : "único usuario"));
        EXPECT_EQ(stored<USUARIO>().size(), 1);
    }
}

TEST_F(Shell, AScreenThatFailsToOpenGivesTheMenuBack) {
    start();
    log_in();
    QFile::remove(folder + "/CN_OPCIO.DBF");
    choose_option("cn_usuar");
    EXPECT_THAT(clerk.take_message(), HasText("CN_OPCIO"));
    EXPECT_EQ(usable().size(), 37 + 12);
}

TEST_F(Shell, NoOtherScreenCanBeOpenedWhileOneIsBeingMade) {
    open([](Globals& globals, QWidget* main_window) {
        waiting_notice("Espere");
        return new_user_screen()(globals, main_window);
    });
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"});
    clerk.expect_notice("Espere");
    EXPECT_EQ(clerk.window(), "cn_llave");
}

TEST_F(Shell, AStartUpErrorCanBeRetriedOrAborted) {
    QFile::remove(folder + "/USUARIO.DBF");
    start();
    clerk.act([this] { static_cast<QDialog*>(clerk.front_window())->done(QMessageBox::Retry); });
    const QString report = clerk.take_message();
    EXPECT_THAT(report, HasText("USUARIO"));
    EXPECT_THAT(report, HasText("Línea de código con error: cn_pwytc2"));
    EXPECT_EQ(clerk.exit_status(), end_whole_run);
}

TEST_F(Shell, TheAboutWindowOpensDuringTheLogin) {
    start();
    clerk.press(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(clerk.window(), "cn_acerc");
    clerk.type("\n");
    log_in();
    EXPECT_EQ(clerk.window(), "main");
}

class ShellOfAnOddYear : public InventoryTest {
protected:
    ShellOfAnOddYear() : InventoryTest({{2016, 2, 1}, {2017, 1, 31}}) {}
};

TEST_F(ShellOfAnOddYear, EndsTheWholeRunOnlyWhileTheYearIsCurrent) {
    start();
    clerk.expect_message("ERROR!!! En Gestion  ", "Gestion");
    EXPECT_EQ(clerk.exit_status(), end_whole_run);

    now = now.addYears(2);
    start();
    EXPECT_EQ(clerk.text("txtFecha"), "01/02/2016");
}

} // namespace
