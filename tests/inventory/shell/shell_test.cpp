/*
 * Runs the program's shell from start-up to exit over the tables of one year: the checks on the
 * fiscal year, the login with its exchange rate and UFV, the menu and toolbar that an account's
 * rights allow, and the screens for accounts and rights. A scripted clerk types, clicks and reads
 * windows, while tables.write plays a second user and stored reads back what was saved. A typical
 * test calls start, log_in and then leave before it starts again. Rights are read at login, so a
 * changed rights string shows only after such a restart.
 */
#include "common/data/menu_options.h"
#include "common/data/rates.h"
#include "inventory/shell/rules/start_up.h"
#include "inventory/shell/screens/account_screens.h"
#include "tests/driver/inventory_test.h"
#include "tests/support/bare_desktop.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QtTest/QTest>

namespace {

const QString outside_year = "La fecha no corresponde al periodo   01/01/2016  -  31/12/2016";

class Shell : public InventoryTest {
protected:
    // Hides the base start() and gives the maker for three screens by name, so that choosing
    // cn_llave, cn_usuar or the way out in these tests opens a window.
    void start() {
        InventoryTest::start(
            {{"cn_llave", new_user_screen()}, {"cn_usuar", rights_screen()}, {"cn_backs", leave_form}});
    }

    // Ends a run from the menu. The front window must be a Form once padsalir is chosen, since the
    // cast is unchecked. A failed ASSERT here returns from this helper only, and the calling test
    // goes on.
    void leave() {
        choose_option("padsalir");
        clerk.act([this] { static_cast<Form*>(clerk.front_window())->leave(); });
        ASSERT_EQ(clerk.exit_status(), back_to_chooser);
    }

    /// The menu options, and then the toolbar buttons, that can be used now.
    QStringList usable() {
        QStringList names;
        // The menu is asked as well as the action, because an action can count as enabled while
        // the menu that holds it is disabled.
        const bool menu_opens = main_window()->findChild<QMenu*>("inventarios")->isEnabled();
        for (const MenuOption& option : menu_options) {
            if (menu_opens && main_window()->findChild<QAction*>(option.screen)->isEnabled())
                names << option.screen;
        }
        for (const auto* button :
             main_window()->findChild<QWidget*>("otool")->findChildren<QAbstractButton*>()) {
            // Only buttons with the CMD_ prefix are listed. They follow the options in toolbar
            // order, and the tests compare the whole list, so order matters.
            if (button->objectName().startsWith("CMD_") && button->isEnabled()) names << button->objectName();
        }
        return names;
    }

    // A plain Screen with nothing but its name, enough for leave() to have a form to close.
    const ScreenMaker leave_form = maker<Screen>(Look{.name = "cn_backs"});
};

TEST_F(Shell, StartUpReadsTheYearAndItsSettings) {
    tables.write<CN_CODIG>([](Write& write) {
        auto settings = *write.table<CN_CODIG>().first();
        // The leading blanks must be dropped when the colour is read. It is kept although
        // tima_color holds no colour, since nom_color decides whether the stored theme is used.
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

    // Only the folder and the dates are given, so the diario values checked below are filled in by
    // load_diario. No value returned means that it had nothing to report.
    Globals loaded{.folder = folder, .fecha_inie = {2016, 1, 1}, .fecha_fine = {2016, 12, 31}};
    EXPECT_EQ(load_diario(tables, loaded), std::nullopt);
    EXPECT_EQ(loaded.diario.diario2, "La Paz-Bolivia");
    EXPECT_EQ(loaded.diario.diario3, "01/01/2016  AL  31/12/2016");
    EXPECT_EQ(loaded.diario.fecha_fine, Date(2016, 12, 31));

    tables.open<EMPRESAS>(); // as another user's backup screen holds it
    start();
    EXPECT_EQ(main_window()->windowTitle(), "FERRETERÍA EL CÓNDOR S.R.L." + QString(10, ' ') +
                                                " G  E  S  T  I  O  N  :  2016" + QString(5, ' ') +
                                                "(01/01/2016  AL  31/12/2016)" + QString(16, ' '));
    // Before a login no option and no other button can be used; CMD_PRINT, which starts the
    // calculator, is the exception.
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"});
    clerk.click("CMD_CANCELAR");
    EXPECT_EQ(clerk.exit_status(), back_to_chooser);
}

TEST_F(Shell, StartUpTakesTheStoredThemeAndFlagAndRewritesDiario) {
    struct Case {
        QString nom_color;
        Whole nulo_cfijo;
        QString theme_nom, theme_tima;
        Whole sw_cfijo;
    };
    // An empty or unreadable nom_color replaces both colours with the defaults, even though the
    // stored tima_color is valid. The flag becomes 0 when nulo_cfijo is 1, and 1 for the values 0
    // and 2.
    const Case cases[] = {
        {"rgb(10,20,30)", 0, "rgb(10,20,30)", "RGB(9,9,9)", 1},
        {"   RGB(1,2,3)", 2, "RGB(1,2,3)", "RGB(9,9,9)", 1},
        {"", 1, "RGB(236,233,216)", "RGB(0,0,128)", 0},
        {"verde", 0, "RGB(236,233,216)", "RGB(0,0,128)", 1},
    };
    tables.write<IN_CODIG>([](Write& write) { write.empty<IN_CODIG>(); });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.nom_color.toStdString());
        tables.write<CN_CODIG>([&](Write& write) {
            auto settings = *write.table<CN_CODIG>().first();
            settings.nom_color = each.nom_color;
            settings.tima_color = "RGB(9,9,9)";
            settings.nulo_cfijo = each.nulo_cfijo;
            // The opposite flag is stored first, so the check below passes only if start_up wrote
            // the flag: where 1 is expected, 0 is stored here.
            settings.sw_cfijo = 1 - each.sw_cfijo;
            write.update(settings);
        });
        // This file has another company name and a key of its own. The key list below shows that
        // start_up replaces the file instead of merging into it.
        write_file(folder + "/DIARIO.MEM", R"({"diario1": "OTRA", "ajeno": 1})");
        const Globals globals = start_up(tables);
        EXPECT_EQ(std::pair(globals.theme.nom_color_, globals.theme.tima_color_),
                  std::pair(each.theme_nom, each.theme_tima));
        EXPECT_EQ(stored<CN_CODIG>()[0].sw_cfijo, each.sw_cfijo);
        EXPECT_FALSE(globals.cod_prod_m_) << "a coding table without a record gives automatic codes";

        const QJsonObject diario = QJsonDocument::fromJson(read_file(folder + "/DIARIO.MEM")).object();
        // QJsonObject returns its keys sorted, so the expected list is alphabetical and not in the
        // order of writing.
        EXPECT_EQ(diario.keys(), (QStringList{"ciudade", "diario1", "diario2", "diario3", "fecha_fine",
                                              "fecha_inie", "gestione"}));
        EXPECT_EQ(diario["diario1"].toString(), "FERRETERÍA EL CÓNDOR S.R.L.");
    }
}

TEST_F(Shell, AFiscalYearThatTheFolderDoesNotHoldRefusesTheStart) {
    struct Case {
        const char* fault;
        Date first, last;
        QString gestion;
        QString field;
    };
    // Each row breaks one rule and must name the field concerned. The 2025 row agrees with its own
    // label, yet the folder is that of 2016. The last row shows the limit: from 01/04/2016 to
    // 01/04/2017 is one day more than a year.
    const Case cases[] = {
        {"an end far past a year", {2016, 1, 1}, {2030, 12, 31}, "2016", "FECHA_FIN"},
        {"another year", {2025, 1, 1}, {2025, 12, 31}, "2025", "FECHA_INI"},
        {"another year's label", {2016, 1, 1}, {2016, 12, 31}, "2025", "GESTION"},
        {"an end before the start", {2016, 1, 1}, {2015, 12, 31}, "2016", "FECHA_FIN"},
        {"no start", {}, {2016, 12, 31}, "2016", "FECHA_INI"},
        {"no end", {2016, 1, 1}, {}, "2016", "FECHA_FIN"},
        {"a day past a year", {2016, 4, 1}, {2017, 4, 1}, "2016", "FECHA_FIN"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fault);
        tables.write<EMPRESAS>([&](Write& write) {
            auto year = *write.table<EMPRESAS>().first();
            year.fecha_ini = each.first;
            year.fecha_fin = each.last;
            year.gestion = each.gestion;
            write.update(year);
        });
        let_go();
        start();
        EXPECT_THAT(clerk.take_message(),
                    testing::AllOf(HasText("EMPRESAS"), HasText("campo " + each.field)));
        EXPECT_EQ(clerk.exit_status(), back_to_chooser);
        // A refused start must not have put any document into the year.
        EXPECT_TRUE(stored<IN_GLOSA>().empty());
    }

    tables.write<EMPRESAS>([&](Write& write) {
        auto year = *write.table<EMPRESAS>().first();
        year.fecha_ini = {2016, 4, 1};
        // Exactly twelve months from 01/04/2016, one day shorter than the last refused case. The
        // label is the year of the start.
        year.fecha_fin = {2017, 3, 31};
        year.gestion = "2016";
        write.update(year);
    });
    let_go();
    start(); // an industrial year, as the launcher makes it
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"});
    clerk.click("CMD_CANCELAR");
    EXPECT_EQ(clerk.exit_status(), back_to_chooser);
}

TEST_F(Shell, TheProgramHoldsItsYearUntilItEndsAndDoesNotStartInAYearBeingRemoved) {
    using dbf::FolderHold;
    // Tries to take the folder for removal and reports whether that worked. The hold is a
    // temporary that ends with the expression, so asking does not block the folder for what
    // follows.
    const auto removable = [&] { return FolderHold::take(folder, FolderHold::Use::removing).has_value(); };
    {
        // Held to the end of the block. The start inside it is refused, and the one after it
        // succeeds because the hold has been given up.
        const auto removal = FolderHold::take(folder, FolderHold::Use::removing);
        ASSERT_TRUE(removal);
        start();
        EXPECT_THAT(clerk.take_message(),
                    testing::AllOf(HasText("se está borrando su empresa"), HasText(folder)));
        EXPECT_EQ(clerk.exit_status(), back_to_chooser);
    }
    start();
    EXPECT_FALSE(removable());
    log_in();
    ASSERT_EQ(clerk.window(), "main");
    EXPECT_FALSE(removable()) << "idle at the menu, with no table open";
    leave();
    EXPECT_TRUE(removable());
}

TEST_F(Shell, LoginRefusals) {
    start();
    // One day past the year. The refusal must leave the clerk in the date box.
    clerk.fill("txtFecha", "01012017");
    clerk.expect_message(outside_year, "Fecha del Comprobante", Icon::stop);
    EXPECT_EQ(clerk.focus(), "txtFecha");
    clerk.fill("txtFecha", "");
    clerk.press(Qt::Key_Tab);
    clerk.expect_message(outside_year, "Fecha del Comprobante", Icon::stop);
    // Escape must neither close the login nor let the clerk out of the date box while it has no
    // valid date.
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(std::pair(clerk.window(), clerk.focus()), std::pair(QString("cn_pwytc2"), QString("txtFecha")));
    clerk.fill("txtFecha", "02012016");

    clerk.click("CMD_ACEPTAR");
    clerk.expect_message("Ingrese el Nombre del Usuario ", "Usuario");
    // Typed without choosing a box: the refusal for the missing name has put the focus in
    // txtusuario. The typing further down relies on each refusal in the same way.
    clerk.type("nadie");
    clerk.click("CMD_ACEPTAR");
    EXPECT_EQ(clerk.focus(), "txtusuario");
    clerk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(clerk.focus(), "txtusuario");
    // With the name already there, the Enters lead through the empty password to the accept
    // button, which then asks for the password.
    clerk.type("\n\n\n");
    clerk.expect_message("Ingrese la Clave ", "Clave");
    clerk.type("x\n\n");
    clerk.expect_message("        El usuario no esta registrado                 ", "Error",
                         Icon::information);
    clerk.type("admin\nx\n\n");
    clerk.expect_message("        Contraseña incorrecta                 ", "Error", Icon::information);
    // The blank before the name is ignored, and so is the difference between admin and the stored
    // ADMIN.
    clerk.type(" admin\nsecreto\n\n");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(main_window()->windowTitle(),
              "FERRETERÍA EL CÓNDOR S.R.L.     GESTION: 2016  (01/01/2016 AL 31/12/2016)");
    // All 37 menu options and 12 toolbar buttons, CMD_PRINT among them. Later tests use the same
    // sum for full rights.
    EXPECT_EQ(usable().size(), 37 + 12);
    // The login left rate and UFV at zero, and a zero is not stored as a rate of the day.
    EXPECT_TRUE(stored<CN_TC>().empty() && stored<CN_UFV>().empty());
}

TEST_F(Shell, LoginStoresRateAndUfvWithoutRoundingAStoredRate) {
    // The record of 15/03 holds 0, which counts as no rate, so the login proposes the 6.96321 of
    // 12/03, shown with two decimals.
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
    // The UFV of 15/03 is not offered for 12/03, because a UFV is proposed only for its own day.
    EXPECT_EQ(clerk.text("TxtUFV"), "0.000000");
    log_in();
    // The box shows 6.96, but it was not edited, so the stored 6.96321 must survive the login. The
    // count of 2 shows that the zero of 15/03 was filled in and no third record added.
    EXPECT_EQ(rate_of(tables, {2016, 3, 12}), 6.96321_d);
    EXPECT_EQ(stored<CN_TC>().size(), 2);
}

TEST_F(Shell, TheEnterOrTabAfterAFullDateOrRateIsThatBoxsOwnMove) {
    start();
    // The date is complete before the Enter comes. If the full box moved on and the Enter moved
    // again, the focus would skip txttasa.
    clerk.type("15032016\n");
    EXPECT_EQ(clerk.focus(), "txttasa");
    clerk.type("6.90\t");
    EXPECT_EQ(clerk.focus(), "TxtUFV");
    clerk.type("2.1\nadmin\n" + QString(admin_password) + "\n\n");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(rate_of(tables, {2016, 3, 15}), 6.90_d);
    EXPECT_EQ(ufv_of(tables, {2016, 3, 15}), 2.1_d);
}

TEST_F(Shell, TheLoginKeepsTheRateOrUfvThatAnotherUserStoredMeanwhile) {
    add<CN_TC>({{{2016, 3, 15}, 6.96_d}});
    add<CN_UFV>({{.fecha = {2016, 3, 15}, .ufv = 2.1_d}});
    using Day = std::pair<Decimal<5>, Decimal<6>>;
    const auto stored_day = [this] {
        return Day(rate_of(tables, {2016, 3, 15}), ufv_of(tables, {2016, 3, 15}));
    };
    // Plays the other user: stores rate and UFV of the day in one finished write while the login
    // window is open.
    const auto store_elsewhere = [this](Decimal<5> rate, Decimal<6> ufv) {
        tables.write<CN_TC, CN_UFV>([&](Write& write) {
            store_rate(write, {2016, 3, 15}, rate);
            store_ufv(write, {2016, 3, 15}, ufv);
        });
    };
    // The message names the value concerned and shows what is stored now. It is the same for rate
    // and UFV, so both conflicts are checked through here.
    const auto expect_overtaken = [this](const QString& value, const QString& now) {
        clerk.expect_message(
            "Otro usuario cambió «" + value + " del 15/03/2016» mientras usted lo editaba.\n" +
                "Ahora dice: " + now +
                "\nNo se grabó nada. Se muestra como está guardado: vuelva a hacer su cambio.",
            "Inventarios", Icon::exclamation);
    };
    // A value left as proposed takes nothing from what another user stored.
    start();
    ASSERT_EQ(clerk.text("txttasa"), "6.96");
    store_elsewhere(6.97123_d, 2.15_d);
    log_in();
    // The boxes proposed 6.96 and 2.1, and neither was edited. Writing them back would have undone
    // the other user's 6.97123 and 2.15.
    EXPECT_EQ(stored_day(), Day(6.97123_d, 2.15_d));
    leave();

    // A value typed over one that another user changed since it was proposed is refused, and the boxes show
    // what is stored; typed again, it is stored.
    start();
    clerk.fill("TxtUFV", "2.2");
    store_elsewhere(6.98_d, 2.16_d);
    log_in();
    expect_overtaken("UFV", "2.160000");
    // Nothing of the login is stored when one value is refused, so both values are still the other
    // user's.
    EXPECT_EQ(stored_day(), Day(6.98_d, 2.16_d));
    EXPECT_EQ(std::pair(clerk.text("txttasa"), clerk.text("TxtUFV")),
              std::pair(QString("6.98"), QString("2.160000")));
    // The refusal made 2.16 the value to compare with, so the same 2.2 now counts as a change of
    // what is stored and is accepted.
    clerk.fill("TxtUFV", "2.2");
    clerk.click("CMD_ACEPTAR");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(stored_day(), Day(6.98_d, 2.2_d));
    leave();

    start();
    // The same conflict for the rate: 6.98 was proposed, 7 is typed, and 6.99 is stored before the
    // login, so the typed rate is refused.
    clerk.fill("txttasa", "7");
    store_elsewhere(6.99_d, 2.25_d);
    log_in();
    expect_overtaken("Tipo de Cambio", "6.99");
    EXPECT_EQ(stored_day(), Day(6.99_d, 2.25_d));
}

TEST_F(Shell, TheLoginProposesTheDayByTheTypeOfFiscalYear) {
    struct Case {
        Date first, last;
        QString proposed; ///< empty: the run ends
    };
    // Today is 15/03/2016. Years that start in April, July or October contain it and propose it,
    // while the year from November ends the run. The year from May 2014 is already over, so its
    // first day is proposed instead. The last row has no start and is refused before the login.
    const Case cases[] = {
        {{2015, 4, 1}, {2016, 3, 31}, "15/03/2016"},  {{2015, 7, 1}, {2016, 6, 30}, "15/03/2016"},
        {{2015, 10, 1}, {2016, 9, 30}, "15/03/2016"}, {{2015, 11, 1}, {2016, 10, 31}, ""},
        {{2014, 5, 1}, {2015, 4, 30}, "01/05/2014"},  {{}, {2016, 12, 31}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(date_text(each.first).toStdString());
        // Each year in its own folder, as the launcher files it.
        const Period period{each.first.isValid() ? each.first : Date(2016, 1, 1), each.last};
        folder = year_folder_in(drive.path(), period);
        if (!QDir(folder).exists()) lay_down_empty_year(drive.path(), period);
        // Moves the reads and writes of the test to the same folder that the program is about to
        // start in.
        tables = Tables(folder);
        tables.write<EMPRESAS>([&](Write& write) {
            auto year = *write.table<EMPRESAS>().first();
            year.fecha_ini = each.first;
            year.fecha_fin = each.last;
            write.update(year);
        });
        start();
        if (!each.first.isValid()) {
            EXPECT_THAT(clerk.take_message(),
                        testing::AllOf(HasText("EMPRESAS"), HasText("campo FECHA_INI")));
            EXPECT_EQ(clerk.exit_status(), back_to_chooser);
            continue;
        }
        if (each.proposed.isEmpty()) {
            clerk.expect_message("ERROR!!! En Gestion  ", "Gestion");
            // An unsuitable type of year ends the whole run, whereas a bad record or a cancelled
            // login goes back to the chooser.
            EXPECT_EQ(clerk.exit_status(), end_whole_run);
            continue;
        }
        EXPECT_EQ(clerk.text("txtFecha"), each.proposed);
        clerk.click("CMD_CANCELAR");
        EXPECT_EQ(clerk.exit_status(), back_to_chooser);
    }
}

TEST_F(Shell, TheLoginProposesOnlyWhatThePastOrTheDayItselfHolds) {
    // Both rates lie after 15/03 and the UFV belongs to the day before. An earlier rate would be
    // carried forward, but a later one is not, and a UFV is not carried at all, so both boxes show
    // zero.
    add<CN_TC>({{{2016, 3, 16}, 7}, {{2016, 3, 20}, 7.1_d}});
    add<CN_UFV>({{.fecha = {2016, 3, 14}, .ufv = 2.05_d}});
    start();
    EXPECT_EQ(std::pair(clerk.text("txttasa"), clerk.text("TxtUFV")),
              std::pair(QString("0.00"), QString("0.000000")));
    clerk.fill("txttasa", "6.9");
    clerk.fill("txtFecha", "20032016\t");
    EXPECT_EQ(clerk.text("txttasa"), "7.10") << "a typed rate gives way to the new day's";
    // Going back to 15/03 looks the rate up again: neither the typed 6.9 nor the 7.10 of the other
    // day stays behind.
    clerk.fill("txtFecha", "15032016\t");
    EXPECT_EQ(clerk.text("txttasa"), "0.00");
    log_in();
    EXPECT_EQ(clerk.window(), "main");
    // The login went through with zeros, so the tables hold just the records added above.
    EXPECT_EQ(stored<CN_TC>().size(), 2);
    EXPECT_EQ(stored<CN_UFV>().size(), 1);
    leave();

    start();
    clerk.fill("txttasa", "6.9");
    clerk.fill("TxtUFV", "2.1");
    // Cancelling drops the typed values; rate and UFV are stored only when the login is accepted.
    clerk.click("CMD_CANCELAR");
    EXPECT_EQ(clerk.exit_status(), back_to_chooser);
    EXPECT_EQ(stored<CN_TC>().size(), 2);
    EXPECT_EQ(stored<CN_UFV>().size(), 1);
}

TEST_F(Shell, TheAboutWindowLeavesTheLoginItsTables) {
    add<CN_TC>({{{2016, 3, 12}, 6.96_d}});
    add<CN_UFV>({{.fecha = {2016, 3, 15}, .ufv = 2.1_d}});
    start();
    clerk.press(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(clerk.window(), "cn_acerc");
    clerk.click("CMD_ACEPTAR");
    EXPECT_EQ(clerk.window(), "cn_pwytc2");
    // Typing the date again makes the login look up rate and UFV after the other window has
    // closed, which needs its tables still open.
    clerk.fill("txtFecha", "15032016\t");
    EXPECT_EQ(std::pair(clerk.text("txttasa"), clerk.text("TxtUFV")),
              std::pair(QString("6.96"), QString("2.100000")));
    clerk.fill("TxtUFV", "2.2");
    log_in();
    EXPECT_EQ(clerk.window(), "main");
    // The rate proposed from 12/03 is now stored for 15/03 as well, so CN_TC has two records
    // before the second login.
    EXPECT_EQ(rate_of(tables, {2016, 3, 15}), 6.96_d);
    EXPECT_EQ(ufv_of(tables, {2016, 3, 15}), 2.2_d);
    leave();

    start();
    clerk.fill("txttasa", "7");
    clerk.fill("TxtUFV", "2.3");
    log_in();
    EXPECT_EQ(rate_of(tables, {2016, 3, 15}), 7);
    EXPECT_EQ(ufv_of(tables, {2016, 3, 15}), 2.3_d);
    EXPECT_EQ(std::pair(stored<CN_TC>().size(), stored<CN_UFV>().size()), std::pair(size_t{2}, size_t{1}))
        << "a second login of the day changes the day's records";
}

TEST_F(Shell, ASaveWaitsUnderItsNoticeWhileAnotherUserWrites) {
    start();
    clerk.fill("txttasa", "7");
    // CN_TC is being written, so the login cannot store its rate and waits under the notice. The
    // click on cancel meanwhile has no effect: the login completes once the write ends.
    tables.write<CN_TC>([&](Write&) {
        log_in();
        EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");
        clerk.click("CMD_CANCELAR");
    });
    clerk.wait_until([&] { return clerk.window() == "main"; });
    EXPECT_EQ(rate_of(tables, now.date()), 7);
}

TEST_F(Shell, StartUpAndTheRightsWaitForAnotherUsersWrite) {
    const QString busy = "Registro ucupado por otro usuario... ";
    tables.write<CN_CODIG>([&](Write& write) {
        auto settings = *write.table<CN_CODIG>().first();
        settings.nulo_cfijo = 1;
        write.update(settings);
        // start_up has to store the flag in the table being written, so the program waits before
        // the login window appears. The wait can end only after this lambda returns.
        start();
        EXPECT_EQ(clerk.notice(), busy);
    });
    clerk.wait_until([&] { return clerk.front_window() && clerk.window() == "cn_pwytc2"; });
    EXPECT_EQ(stored<CN_CODIG>()[0].sw_cfijo, 0) << "the flag follows what the other user stored";

    log_in();
    add<USUARIO>({{"Viejo", "BEH", QString(37, '1'), 2}}); // who may still give rights
    choose_option("cn_usuar");
    clerk.pick("List1", "ADMIN");
    clerk.click("cmd_conta");
    // Saving rights waits in the same way. The cleared marks are stored when the other user's
    // write is over.
    tables.write<USUARIO>([&](Write&) {
        clerk.click("cmd_acepta");
        EXPECT_EQ(clerk.notice(), busy);
    });
    clerk.wait_until([&] { return clerk.window() == "main"; });
    EXPECT_EQ(stored<USUARIO>()[0].clave1, QString(37, '0'));
}

TEST_F(Shell, AScrambledPasswordIsAcceptedAndThenStoredHashed) {
    add<USUARIO>({{"Viejo", "BEH", "1", 2}}); // ABC
    start();
    log_in("viejo", "abc");
    // The rights string has a single character, so only the first option is open; places past its
    // end count as no.
    EXPECT_EQ(usable(), (QStringList{"in_oc", "CMD_PRINT"}));
    EXPECT_THAT(stored<USUARIO>()[1].clave, HasText("$argon2id$"));
    leave();

    start();
    // The second login is checked against the hash. Letter case and the blanks around the password
    // still make no difference.
    log_in("VIEJO", " ABC ");
    EXPECT_EQ(clerk.window(), "main");
}

TEST_F(Shell, TheRightsStringDecidesOptionsAndButtonsByMenuPosition) {
    const auto first_options = [](size_t count) {
        QStringList screens;
        for (size_t position = 0; position < count; ++position) screens << menu_options.at(position).screen;
        return screens;
    };
    // Each character stands for the option at its place in the menu: seven zeros and a 1 open the
    // eighth. A button follows the place of the option it belongs to, and a short string gives
    // nothing beyond its end.
    const std::pair<QString, QStringList> cases[] = {
        {"1" + QString(36, '0'), {"in_oc"}},
        {QString(7, '0') + "1", {"in_item3", "CMD_ITEMS"}}, // the first of "Items" follows seven movements
        {"0000001", {"in_ventas", "CMD_VTAS"}},
        {"02", {"CMD_ORD"}}, // the menu takes only a 1, the toolbar any digit but 0
        {QString(27, '1'),
         first_options(27) + QStringList{"CMD_ORD", "CMD_PED", "CMD_ORDM", "CMD_PEDM", "CMD_VTAS",
                                         "CMD_ITEMS", "CMD_PVTA", "CMD_KARDEX", "CMD_CATYS", "CMD_VARIOS"}},
        {"", {}},
    };
    for (const auto& [rights, screens] : cases) {
        SCOPED_TRACE(rights.toStdString());
        tables.write<USUARIO>([&](Write& write) {
            auto account = write.table<USUARIO>().all().at(0);
            account.clave1 = rights;
            write.update(account);
        });
        // A new start and login for each case, because the rights just stored are read only then.
        start();
        log_in();
        EXPECT_EQ(usable(), screens + QStringList{"CMD_PRINT"});
        clerk.press(Qt::Key_J, Qt::AltModifier);
        // The about window opens even for an account without a single right.
        EXPECT_EQ(clerk.window(), "cn_acerc");
        clerk.type("\n");
        leave();
    }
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
    // The 1 in seventh place still opens in_ventas, so the nameless row was counted. in_ped_m can
    // be used without a 1, because an option that no row names is not switched off.
    EXPECT_EQ(usable(), (QStringList{"in_ped_m", "in_ventas", "CMD_VTAS", "CMD_PRINT"}));
}

TEST_F(Shell, AnAccountTableWithoutRoomForAHashKeepsItsPasswordsAndTakesNoNewOnes) {
    let_go();
    QFile::remove(folder + "/USUARIO.DBF");
    // The password field has 12 characters, too few for an $argon2id$ hash, so a login cannot
    // replace the old form here.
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
    // The new account is refused as a whole; it is not stored with a cut or unhashed password.
    EXPECT_EQ(stored<USUARIO>().size(), 1);
}

TEST_F(Shell, AnAccountIsAddedGivenRightsAndUsed) {
    start();
    log_in();
    choose_option("cn_llave");
    // While a screen is open, the menu and the other buttons are closed, whatever the account's
    // rights.
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"});
    // The checks run in this order: name, password, confirmation, equality, existing name. The
    // confirmation must match in letter case, though a login ignores case, and " admin" counts as
    // the stored ADMIN.
    const std::array<QString, 5> refusals[] = {
        {"", "", "", "        Ingrese datos del usaurio                 ", "txtusuario"},
        {"Ana", "", "", "        Ingrese contraseña                ", "txtclave"},
        {"Ana", "sol", "", "        Ingrese confirmar contraseña                 ", "txtrclave"},
        {"Ana", "sol", "SOL", " La confirmación de la contraseña no es igual a la  contraseña    ",
         "txtclave"},
        {" admin", "sol", "sol", "        El usuario ya existe                 ", "txtusuario"},
    };
    for (const auto& [name, password, again, message, focus] : refusals) {
        clerk.fill("txtusuario", name);
        clerk.fill("txtclave", password);
        clerk.fill("txtrclave", again);
        clerk.click("Cmd_Ok");
        clerk.expect_message(message, "Error", Icon::information);
        EXPECT_EQ(clerk.focus(), focus);
    }
    // The last refusal left the focus in txtusuario, so the typing starts there and each Enter
    // moves one box on.
    clerk.type("Ana\nsol\nsol\n\n");
    clerk.expect_notice("USUARIO  Ana    REGISTRADO");
    EXPECT_EQ(stored<USUARIO>()[1].no_usuario, 2);
    EXPECT_THAT(stored<USUARIO>()[1].clave, HasText("$argon2id$"));

    choose_option("cn_usuar");
    clerk.click("cmd_acepta");
    clerk.expect_message("Seleccione Usuario ", "Usuario");
    focus_on(clerk.find("List1"));
    // Enter on the list picks its current row, here ADMIN, whose 37 rights appear as marks.
    clerk.type("\n");
    EXPECT_EQ(clerk.column(2).count("x"), 37);
    clerk.click("cmd_conta");
    EXPECT_EQ(clerk.column(2).count("x"), 0);
    // Choosing another user drops the cleared marks of ADMIN, which were not saved. The check on
    // record 0 below confirms that they stayed.
    clerk.pick("List1", "Ana");
    // Row 6 is marked by the click, and two steps down with Space mark row 8. Counted from zero,
    // these are the seventh and ninth options, in_ventas and in_cate.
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

TEST_F(Shell, TheCalculatorAndTheAboutWindowServeWhileAnotherScreenIsOpen) {
    BareDesktop desktop;
    desktop.install("calcula");
    // The click goes to the toolbar of the main window, not to the window in front, so it also
    // works while a screen or the login is open.
    const auto click_tool = [this](const char* name) {
        auto* button = main_window()->findChild<QAbstractButton*>(name);
        clerk.act([button] { QTest::mouseClick(button, Qt::LeftButton); });
    };
    const auto calculate = [&] { click_tool("CMD_PRINT"); };
    start();
    calculate();
    EXPECT_EQ(desktop.command_line(), "calcula|");
    click_tool("CMD_ORD");
    EXPECT_EQ(clerk.window(), "cn_pwytc2") << "a disabled button does nothing";
    log_in();
    choose_option("cn_llave");
    // The calculator starts anew at each click, with an open screen behind it and without
    // arguments.
    for (int twice = 0; twice < 2; ++twice) {
        calculate();
        EXPECT_EQ(desktop.command_line(), "calcula|");
    }
    clerk.press(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(clerk.window(), "cn_acerc");
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"});
    // With the about window on top of a screen, not even the way out of the program can be chosen.
    EXPECT_FALSE(main_window()->findChild<QAction*>("padsalir")->isEnabled());
    clerk.click("Command3");
    // Closing the about window returns to the screen that was open, and the account can still be
    // entered there.
    EXPECT_EQ(clerk.window(), "cn_llave");
    clerk.fill("txtusuario", "Ana");
    clerk.type("\nsol\nsol\n\n");
    clerk.expect_notice("USUARIO  Ana    REGISTRADO");
    EXPECT_EQ(stored<USUARIO>().size(), 2);
}

TEST_F(Shell, ChangedRightsAndADeletedAccountTakeEffectAtTheNextLogin) {
    add<USUARIO>({{"Viejo", "BEH", QString(40, '1'), 2}});
    start();
    log_in();
    choose_option("cn_usuar");
    clerk.pick("List1", "Viejo");
    EXPECT_EQ(clerk.column(2).count("x"), 37) << "the characters past the last option are not shown";
    clerk.pick("List1", "ADMIN");
    clerk.click("cmd_conta");
    EXPECT_EQ(clerk.column(2).count("x"), 0);
    // The button gives all marks the state of this box: ticked it sets 37, unticked it clears
    // them.
    clerk.click("Chk_conta");
    clerk.click("cmd_conta");
    EXPECT_EQ(clerk.column(2).count("x"), 37);
    clerk.click("Chk_conta");
    clerk.click("cmd_conta");
    clerk.click("cmd_acepta");
    // ADMIN may lose all rights because Viejo still has the option that lets an account give them.
    EXPECT_EQ(stored<USUARIO>()[0].clave1, QString(37, '0'));
    EXPECT_EQ(usable().size(), 37 + 12) << "the rights of the login hold until the program ends";

    choose_option("cn_usuar");
    // Nobody is selected after the screen opens, so the delete button asks for a user and moves to
    // the list.
    clerk.click("Command1");
    clerk.expect_message("Seleccione Usuario", "Selección de Usuario", Icon::information);
    EXPECT_EQ(clerk.focus(), "List1");
    clerk.pick("List1", "ADMIN");
    EXPECT_EQ(clerk.column(2).count("x"), 0);
    clerk.click("Command1");
    clerk.answer_no("El Usuario ADMIN Será Borrado \n\n   Desea Realmente Eliminar ? ",
                    "Borrado de Usuario ");
    EXPECT_EQ(clerk.focus(), "List1");
    clerk.click("Command1");
    EXPECT_THAT(clerk.take_message(), HasText("Será Borrado")); // by Enter
    EXPECT_EQ(clerk.focus(), "List1") << "Enter answers No";
    EXPECT_EQ(stored<USUARIO>().size(), 2);
    // The account being deleted is the one logged in. The open session keeps its menu, and only
    // the next login fails.
    clerk.click("Command1");
    clerk.answer_yes("El Usuario ADMIN Será Borrado \n\n   Desea Realmente Eliminar ? ",
                     "Borrado de Usuario ");
    clerk.expect_message("El Usuario ADMIN Fue Borrado ", "Borrado de Usuario", Icon::information);
    EXPECT_EQ(usable().size(), 37 + 12);
    choose_option("cn_usuar");
    clerk.pick("List1", "Viejo");
    clerk.click("cmd_acepta");
    EXPECT_EQ(stored<USUARIO>()[0].clave1, QString(37, '1')) << "the extra characters are dropped";
    leave();

    start();
    log_in();
    clerk.expect_message("        El usuario no esta registrado                 ", "Error",
                         Icon::information);
    // The failed login left its window open, so the other account can log in without a new start.
    log_in("viejo", "abc");
    EXPECT_EQ(usable().size(), 37 + 12);
}

TEST_F(Shell, AnAccountWithoutRightsIsStoredWithAZeroForEveryOption) {
    add<USUARIO>({{"Nuevo", "BEH", "", 2}});
    open(rights_screen());
    clerk.pick("List1", "Nuevo");
    // An empty rights string shows as 37 blank marks, and saving it unchanged writes the missing
    // zeros.
    EXPECT_EQ(clerk.column(2), QStringList(37, ""));
    clerk.click("cmd_acepta");
    EXPECT_EQ(stored<USUARIO>()[1].clave1, QString(37, '0'));
}

TEST_F(Shell, SavedRightsKeepTheMarksThatAnotherAdministratorChangedMeanwhile) {
    // Builds a rights string of 37 zeros with a 1 at each given row, counted from zero like the
    // rows of the list.
    const auto with_marks = [](std::initializer_list<int> rows) {
        QString rights(37, '0');
        for (const int row : rows) rights[row] = '1';
        return rights;
    };
    add<USUARIO>({{"Viejo", "BEH", with_marks({2, 9}), 2}});
    open(rights_screen());
    clerk.pick("List1", "Viejo");
    tables.write<USUARIO>([&](Write& write) {
        auto other = write.table<USUARIO>().all().at(1);
        other.clave1 = with_marks({0, 9});
        write.update(other);
    });
    // The clerk marks 6 and clears 9, seeing {2, 9}, while {0, 9} is already stored. Only these
    // two changes are applied to the stored marks, which gives {0, 6}: the other's 0 stays and the
    // dropped 2 does not return.
    clerk.click_cell(6, 2);
    clerk.click_cell(9, 2);
    clerk.click("cmd_acepta");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(stored<USUARIO>()[1].clave1, with_marks({0, 6}));
}

TEST_F(Shell, RightsSavedOverAMarkThatAnotherAdministratorChangedToo) {
    add<USUARIO>({{"Viejo", "BEH", QString(37, '1'), 2}});
    open(rights_screen());
    clerk.pick("List1", "Viejo");
    tables.write<USUARIO>([&](Write& write) {
        auto other = write.table<USUARIO>().all().at(1);
        other.clave1[9] = '0';
        write.update(other);
    });
    // Both users cleared mark 9. The save is refused although they agree, because that mark no
    // longer has the value the clerk started from.
    clerk.click_cell(9, 2);
    clerk.click_cell(6, 2);
    clerk.click("cmd_acepta");
    clerk.expect_message("Otro usuario cambió «" + stored<CN_OPCIO>().at(9).nom_opcion.trimmed() +
                             "» mientras usted lo editaba.\nAhora dice: No\n"
                             "No se grabó nada. Se muestra como está guardado: vuelva a hacer su cambio.",
                         "Usuario", Icon::exclamation);
    QString theirs(37, '1');
    theirs[9] = '0';
    // The refusal covers the whole save, so the clerk's change to mark 6, which nobody else
    // touched, is not stored either.
    EXPECT_EQ(stored<USUARIO>()[1].clave1, theirs);

    // The marks show as stored: the clerk's change is made again from there.
    clerk.click_cell(6, 2);
    clerk.click("cmd_acepta");
    EXPECT_EQ(clerk.window(), "main");
    theirs[6] = '0';
    EXPECT_EQ(stored<USUARIO>()[1].clave1, theirs);
}

TEST_F(Shell, RightsForAnAccountThatAnotherUserDeletedChangeNothingAndSaySo) {
    add<USUARIO>({{"Viejo", "BEH", "1", 2}});
    open(rights_screen());
    clerk.pick("List1", "Viejo");
    clerk.click("Chk_conta");
    clerk.click("cmd_conta");
    // The account goes while its marks are on the screen, so the save must look for the record
    // again.
    tables.write<USUARIO>([](Write& write) { write.remove(write.table<USUARIO>().all().at(1)); });
    clerk.click("cmd_acepta");
    clerk.expect_message("El Usuario Viejo fue borrado por otro usuario.\nNo se grabó nada.", "Usuario",
                         Icon::exclamation);
    EXPECT_EQ(clerk.window(), "cn_usuar");
    EXPECT_EQ(clerk.find<QListWidget>("List1")->count(), 1) << "the account is gone from the list";
    EXPECT_EQ(clerk.text("txtnom_usue"), "");
    ASSERT_EQ(stored<USUARIO>().size(), 1);
    // The marks meant for the deleted account must not land on the one that is left.
    EXPECT_EQ(stored<USUARIO>()[0].clave1, QString(37, '1'));
}

TEST_F(Shell, ANewAccountMayReuseWhatADeletedOneHadAndStartsWithoutRights) {
    add<USUARIO>({{"Viejo", "BEH", "1", 2}});
    start();
    log_in();
    choose_option("cn_llave");
    const auto add_account = [this](const QString& name, const QString& password) {
        clerk.fill("txtusuario", name);
        clerk.fill("txtclave", password);
        clerk.fill("txtrclave", password);
        clerk.click("Cmd_Ok");
    };
    // Deleted by another user while the screen for new accounts is open, so its name and number
    // must be judged from the table at the time of saving.
    tables.write<USUARIO>([](Write& write) { write.remove(write.table<USUARIO>().all().at(1)); });
    add_account(" viejo ", "abc");
    clerk.expect_notice("USUARIO  viejo    REGISTRADO");
    choose_option("cn_llave");
    ASSERT_EQ(stored<USUARIO>().size(), 2);
    // The name is stored without the blanks around it and takes number 2, the next after the one
    // account left.
    EXPECT_EQ(std::pair(stored<USUARIO>()[1].usuario, stored<USUARIO>()[1].no_usuario),
              std::pair(QString("viejo"), Whole{2}));

    // With no account at all, the session goes on and the next account gets number 1.
    tables.write<USUARIO>([](Write& write) {
        for (const auto& account : write.table<USUARIO>().all()) write.remove(account);
    });
    add_account("Ana", "sol");
    ASSERT_EQ(stored<USUARIO>().size(), 1);
    EXPECT_EQ(stored<USUARIO>()[0].no_usuario, 1);
    leave();

    start();
    log_in("ANA", "sol");
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"});
    // The way out of the program does not depend on rights.
    EXPECT_TRUE(main_window()->findChild<QAction*>("padsalir")->isEnabled());
}

TEST_F(Shell, AccountsMayShareAPasswordAndEachLogsInByItsName) {
    add<USUARIO>({{"Viejo", "BEH", "1", 2}}); // ABC
    start();
    log_in();
    // Ana gets the password of Viejo, and Eva that of ADMIN. Both must be accepted without a hint
    // that the password is in use.
    for (const auto& [name, password] : {std::pair("Ana", "abc"), std::pair("Eva", "secreto")}) {
        choose_option("cn_llave");
        clerk.fill("txtusuario", name);
        clerk.fill("txtclave", password);
        clerk.fill("txtrclave", password);
        clerk.click("Cmd_Ok");
        clerk.expect_notice("USUARIO  " + QString(name) + "    REGISTRADO");
    }
    EXPECT_EQ(stored<USUARIO>().size(), 4);
    leave();

    start();
    log_in("ana", "ABC");
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"}) << "Ana's rights, not Viejo's";
}

TEST_F(Shell, OfTwoClerksAddingOneNameOnlyTheFirstStoresIt) {
    open(new_user_screen());
    clerk.fill("txtusuario", "Ana");
    clerk.fill("txtclave", "sol");
    clerk.fill("txtrclave", "sol");
    tables.write<USUARIO>([&](Write& write) {
        // The save waits for the open write, and the same name is added meanwhile. The check for
        // an existing name must therefore be made after the wait, or both records would be stored.
        clerk.click("Cmd_Ok");
        EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");
        write.append(USUARIO{.usuario = "ANA", .clave = "TVO", .no_usuario = 2});
    });
    clerk.wait_until([&] { return clerk.notice() != "Registro ucupado por otro usuario... "; });
    clerk.expect_message("        El usuario ya existe                 ", "Error", Icon::information);
    EXPECT_EQ(clerk.focus(), "txtusuario");
    EXPECT_EQ(clerk.text("txtusuario"), "");
    ASSERT_EQ(stored<USUARIO>().size(), 2);
    // The record stored first keeps its own password; the late one neither replaces nor changes
    // it.
    EXPECT_EQ(stored<USUARIO>()[1].clave, "TVO");
}

TEST_F(Shell, WithoutOptionRowsTheRightsAreEmpty) {
    tables.write<CN_OPCIO>([](Write& write) { write.empty<CN_OPCIO>(); });
    open(rights_screen());
    clerk.pick("List1", "ADMIN");
    clerk.expect_notice("No existen Datos");
    EXPECT_FALSE(clerk.enabled("cmd_conta"));
    clerk.click("cmd_acepta");
    // The string has one character for each option row, so without rows it is stored empty, and
    // the rule that someone must keep the right to give rights does not stop it.
    EXPECT_EQ(stored<USUARIO>()[0].clave1, "");
}

TEST_F(Shell, AnyAccountButTheLastCanBeDeleted) {
    add<USUARIO>({{"Viejo", "BEH", QString(31, '0') + "1", 2}}); // only "Acceso a usuario"
    // ADMIN goes first, since Viejo can still give rights. Viejo is then the only account and is
    // refused after the same question. One account is left both times, once by the deletion and
    // once by the refusal.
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

TEST_F(Shell, NoAccountIsLeftWithoutTheRightToGiveRights) {
    const QString why =
        "Ningún otro usuario tiene la opción \"Acceso a usuario\": sin ella nadie podría volver a "
        "dar derechos en esta gestión.";
    // 31 ones, a zero for row 31 and 5 ones: all 37 options except the one that lets an account
    // give rights.
    const QString all_but_rights = QString(31, '1') + "0" + QString(5, '1');
    add<USUARIO>({{"Nuevo", "BEH", "", 2}});
    open(rights_screen());
    clerk.pick("List1", "ADMIN");
    // Three ways to lose the last such right are tried in turn: clearing all marks, clearing only
    // row 31, and deleting the account. Nuevo has no rights, so each is refused.
    clerk.click("cmd_conta");
    clerk.click("cmd_acepta");
    clerk.expect_message(why, "Usuario", Icon::stop);
    clerk.click("Chk_conta");
    clerk.click("cmd_conta");
    clerk.click_cell(31, 2);
    clerk.click("cmd_acepta");
    clerk.expect_message(why, "Usuario", Icon::stop);
    clerk.click("Command1");
    clerk.answer_yes("El Usuario ADMIN Será Borrado \n\n   Desea Realmente Eliminar ? ",
                     "Borrado de Usuario ");
    clerk.expect_message(why, "Borrado de Usuario", Icon::stop);
    EXPECT_EQ(clerk.window(), "cn_usuar");
    ASSERT_EQ(stored<USUARIO>().size(), 2);
    EXPECT_EQ(stored<USUARIO>()[0].clave1, QString(37, '1'));

    // The accounts are judged as stored, not as the list shows them.
    tables.write<USUARIO>([](Write& write) {
        auto other = write.table<USUARIO>().all().at(1);
        other.clave1 = QString(31, '0') + "1";
        write.update(other);
    });
    // The marks refused before are still on the screen and can now be stored, because the other
    // account has just received the option.
    clerk.click("cmd_acepta");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(stored<USUARIO>()[0].clave1, all_but_rights);
}

TEST_F(Shell, BeforeALoginNothingOpensAndLeavingJustEnds) {
    QFile::remove(folder + "/USUARIO.DBF");
    start();
    // Answering the error with Ignore leads to the main window without a login, the state that the
    // rest of the test needs.
    clerk.act([this] { static_cast<QDialog*>(clerk.front_window())->done(QMessageBox::Ignore); });
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(usable(), QStringList{"CMD_PRINT"});
    open(maker<Screen>(Look{.name = "cn_backn"}));
    EXPECT_EQ(clerk.window(), "main") << "no screen opens, whatever road leads to it";
    clerk.press(Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(clerk.exit_status(), back_to_chooser) << "without the leave form, which copies the year";
}

TEST_F(Shell, AScreenThatFailsToOpenGivesTheMenuBack) {
    start();
    log_in();
    QFile::remove(folder + "/CN_OPCIO.DBF");
    choose_option("cn_usuar");
    EXPECT_THAT(clerk.take_message(), HasText("CN_OPCIO"));
    // The menu was closed for the screen that failed. It must be opened again, or the clerk could
    // do nothing more.
    EXPECT_EQ(usable().size(), 37 + 12);
}

TEST_F(Shell, NoOtherScreenCanBeOpenedWhileOneIsBeingMade) {
    open([](Globals& globals, QWidget* main_window) {
        // The notice keeps the maker from returning while events still run, which is when a second
        // screen could be asked for.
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
    // The table is still missing, so the retry meets the same error, and the message taken below
    // is the second one. Dismissing it ends the whole run.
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

// Twelve full months, but from February, which is not an accepted start for a fiscal year.
class ShellOfAnOddYear : public InventoryTest {
protected:
    ShellOfAnOddYear() : InventoryTest({{2016, 2, 1}, {2017, 1, 31}}) {}
};

TEST_F(ShellOfAnOddYear, EndsTheWholeRunOnlyWhileTheYearIsCurrent) {
    start();
    clerk.expect_message("ERROR!!! En Gestion  ", "Gestion");
    EXPECT_EQ(clerk.exit_status(), end_whole_run);

    // Two years later the year is over. The check on its type no longer applies, and the login
    // proposes its first day.
    now = now.addYears(2);
    start();
    EXPECT_EQ(clerk.text("txtFecha"), "01/02/2016");
}

} // namespace
