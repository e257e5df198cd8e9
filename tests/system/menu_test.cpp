/*
 * Drives the real menu of one company's year through a simulated clerk: each screen is opened, its
 * window is inspected, and it is left again. The fixture enters the company once per test, and the
 * helpers then rest on a single rule, that the main window is either fully usable with nothing
 * above it or fully barred while a screen is open. Because screens are visited one after another
 * in the same session, a screen that leaves a table in use or a working copy behind is caught as
 * soon as it closes. Leaving through the exit option ends the session, so a test does that last.
 * The final test goes further into the add states and look-ups and gathers the boxes that stand
 * before a choice control.
 */
#include "common/data/menu_options.h"
#include "platform/dbf/folder_lock.h"
#include "tests/system/firm.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

namespace {

// Maps a toolbar button's object name to the name of the window that a click on it must open. Its
// size also enters the count of enabled ways, so a button added here is expected to be enabled and
// barred along with the rest.
const std::map<QString, QString> toolbar_screens{
    {"CMD_ORD", "in_orden"},       {"CMD_PED", "in_pedid"},        {"CMD_ORDM", "in_ord_m"},
    {"CMD_PEDM", "in_ped_m"},      {"CMD_VTAS", "in_ventas"},      {"CMD_ITEMS", "in_item3"},
    {"CMD_PVTA", "in_pvta"},       {"CMD_KARDEX", "in_kardex"},    {"CMD_CATYS", "in_catys"},
    {"CMD_VARIOS", "in_p_varios"}, {"CMD_CONSULTA", "in_consulta"}};

// Each test gets its own fixture, hence a company newly created and entered, with no screen open
// yet.
class Menu : public Firm {
protected:
    Menu() {
        create_company();
        enter("01-EMPRE/2016");
    }

    /// How many of the working menu, the leave option and the toolbar's screens can be chosen.
    size_t enabled_ways() {
        // A bool adds 0 or 1, so the sum runs from 0, with everything barred, to 13, with two menu
        // entries and eleven buttons enabled. Each name must exist in the main window, because the
        // pointer that findChild returns is used at once.
        size_t ways = 0;
        for (const char* pad : {"padinventa", "padsalir"})
            ways += main_window()->findChild<QAction*>(pad)->isEnabled();
        for (const auto& [button, screen] : toolbar_screens)
            ways += main_window()->findChild<QToolButton*>(button)->isEnabled();
        return ways;
    }

    // An ASSERT here returns from this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well. Without that, the loops would go on to choose the next option with the
    // wrong window in front.
    void expect_alone_and_close(const QString& screen) {
        SCOPED_TRACE(screen.toStdString());
        ASSERT_EQ(clerk.window(), screen);
        EXPECT_TRUE(clerk.fits_screen());
        // While a screen is open nothing on the main window may be chosen, so two screens cannot
        // be opened side by side from there.
        EXPECT_EQ(enabled_ways(), 0U);
        // Some control must hold the focus on opening, or the clerk's first keys would go nowhere.
        EXPECT_TRUE(clerk.front_window()->focusWidget());
        close_screen();
        expect_closed();
    }

    // Checks that the last screen has let go of everything: the main window is in front, all 13
    // ways are enabled again, no table is in use, and no file whose name begins with an underscore
    // remains in the company's folder.
    void expect_closed() {
        ASSERT_EQ(clerk.window(), "main");
        EXPECT_EQ(enabled_ways(), toolbar_screens.size() + 2);
        // The year-end screens could not open after one that kept a table.
        EXPECT_EQ(dbf::table_in_use(folder), std::nullopt);
        EXPECT_EQ(QDir(folder).entryList({"_*"}, QDir::Files), QStringList{}) << "a working copy stayed";
    }

    /// On the smallest screen that the programs are made for.
    void visit_every_screen() {
        ASSERT_EQ(main_window()->screen()->size(), QSize(1280, 1024));
        // The count stops the build when the option table grows or shrinks, so a new option cannot
        // slip in without this number being looked at.
        static_assert(menu_options.size() == 37);
        for (const MenuOption& option : menu_options) {
            choose_option(option.screen);
            ASSERT_NO_FATAL_FAILURE(expect_alone_and_close(option.screen));
        }
        for (const auto& [button, screen] : toolbar_screens) {
            clerk.click(button);
            ASSERT_NO_FATAL_FAILURE(expect_alone_and_close(screen));
        }
        // The window behind Alt+J is not in either table, so it is checked by hand here. The line
        // break typed next has to close it, or padsalir could not be chosen.
        clerk.press(Qt::Key_J, Qt::AltModifier);
        ASSERT_EQ(clerk.window(), "cn_acerc");
        EXPECT_TRUE(clerk.fits_screen());
        clerk.type("\n");
        // Leaving comes last because closing cn_backs ends the session, and no screen could be
        // opened after it.
        choose_option("padsalir");
        ASSERT_EQ(clerk.window(), "cn_backs");
        EXPECT_TRUE(clerk.fits_screen());
        close_screen();
        EXPECT_EQ(clerk.exit_status(), back_to_chooser);
    }
};

// Without any trading beforehand, the screens must open and close on tables that hold no
// documents.
TEST_F(Menu, EveryOptionOpensItsScreenOnAnEmptyYear) {
    visit_every_screen();
}

TEST_F(Menu, EveryOptionOpensItsScreenOnAYearWithData) {
    trade_for_a_year();
    visit_every_screen();
}

// As under a window manager that draws what the screens ask it not to.
TEST_F(Menu, ACloseBoxLeavesAScreenAsItsOwnWayOutAndNoScreenGrowsOrMovesWhereItMayNot) {
    // The screens that must also stay where they are when dragged. For the others the move is
    // still made, but its result is not checked; the maximise check before it applies to every
    // option.
    const QStringList fixed{"in_kardex", "in_scontrolada", "in_consulta", "in_rkard", "in_catys", "in_scate"};
    for (const MenuOption& option : menu_options) {
        SCOPED_TRACE(option.screen);
        choose_option(option.screen);
        const QRect placed = clerk.front_window()->geometry();
        clerk.maximise_window();
        EXPECT_EQ(clerk.front_window()->geometry(), placed);
        clerk.move_window({60, 40});
        if (fixed.contains(QString(option.screen))) {
            EXPECT_EQ(clerk.front_window()->geometry(), placed);
        }

        // A document screen takes two attempts. Answering no must leave the same screen in front,
        // and the second close, answered yes, must really leave it. Screens that put no question
        // skip the block and are already closed.
        clerk.close_window();
        // The document screens ask first, as Esc does there.
        if (qobject_cast<QMessageBox*>(clerk.front_window())) {
            clerk.answer_no("Desea Salir ", "Entrada de Items (Producto)");
            ASSERT_EQ(clerk.window(), option.screen);
            clerk.close_window();
            say_yes();
        }
        ASSERT_NO_FATAL_FAILURE(expect_closed());
    }
    choose_option("padsalir");
    clerk.close_window();
    EXPECT_EQ(clerk.exit_status(), back_to_chooser);
}

TEST_F(Menu, TheMainWindowsCloseBoxIsSalirWhenSalirCanBeChosen) {
    choose_option("in_cate");
    // With in_cate in front, the close request goes straight to the main window's own native
    // window. It must change nothing, since the leave option is barred at that moment. Once
    // in_cate is closed, the same kind of request leads to cn_backs, just as the option does.
    clerk.act([this] { main_window()->windowHandle()->close(); });
    EXPECT_EQ(clerk.window(), "in_cate");
    close_screen();
    clerk.close_window();
    ASSERT_EQ(clerk.window(), "cn_backs");
    close_screen();
    EXPECT_EQ(clerk.exit_status(), back_to_chooser);
}

TEST_F(Menu, ACloseBoxDoesNothingWhileTheScreensWayOutIsBarred) {
    choose_option("in_cate");
    // Adding bars the way out, so the close box must neither shut the screen nor drop the add
    // state, which shape_mar still being visible shows. After CMD_NOK gives the addition up, the
    // close box works again.
    clerk.click("cmd_add");
    clerk.close_window();
    EXPECT_EQ(clerk.window(), "in_cate");
    EXPECT_TRUE(clerk.visible("shape_mar"));
    clerk.click("CMD_NOK");
    clerk.close_window();
    expect_closed();
}

} // namespace

namespace {

TEST_F(Menu, ALookUpsCloseBoxIsItsSalirAndTheLookUpStaysInPlace) {
    choose_option("in_item3");
    clerk.click("cmd_add"); // which asks for the category first
    ASSERT_EQ(clerk.window(), "in_bcatei");
    const QRect placed = clerk.front_window()->geometry();
    clerk.move_window({50, 30});
    EXPECT_EQ(clerk.front_window()->geometry(), placed);
    // Closing the look-up returns to in_item3 with CMD_OK enabled, so the addition that opened it
    // is still under way.
    clerk.close_window();
    EXPECT_EQ(clerk.window(), "in_item3");
    EXPECT_TRUE(clerk.enabled("CMD_OK"));
}

} // namespace

namespace {

/// Leaves every window above the main one by its own way out, answering yes to what it asks.
void back_to_menu(Clerk& clerk) {
    // Being static, the list can be read inside the lambda below without a capture. Button texts
    // are compared after the mnemonic mark and outer spaces are removed, so "&Salir" counts as
    // "Salir".
    static const QStringList ways_out{"Salir", "Cancelar", "No ahora"};
    while (clerk.front_window()->objectName() != "main") {
        if (qobject_cast<QMessageBox*>(clerk.front_window())) {
            clerk.take_message();
            continue;
        }
        const auto buttons = clerk.front_window()->findChildren<QPushButton*>();
        const auto way_out = std::ranges::find_if(buttons, [](const QPushButton* button) {
            return button->isVisible() && button->isEnabled() &&
                   ways_out.contains(button->text().remove('&').trimmed());
        });
        // Throwing ends the test with the window's name; going on would dereference the end
        // iterator.
        if (way_out == buttons.end())
            throw std::runtime_error(clerk.window().toStdString() + " has no way out");
        clerk.click((*way_out)->objectName());
    }
}

TEST_F(Menu, AFullBoxStaysBeforeAControlThatWouldTakeItsKeysAsAChoice) {
    trade_for_a_year();
    // Each screen as it opens and in its add state; then the look-ups that the documents open.
    std::vector<std::pair<QString, QStringList>> openings;
    // Every option gives three openings, 37 x 3 = 111, and the eleven look-ups bring the total to
    // 122. An option without a cmd_new or cmd_add button is not an error, as its click fails below
    // and the opening is passed over.
    for (const MenuOption& option : menu_options) {
        openings.push_back({option.screen, {}});
        for (const char* add : {"cmd_new", "cmd_add"}) openings.push_back({option.screen, {add}});
    }
    const std::pair<QString, QStringList> look_ups[] = {
        {"in_orden", {"cmd_new", "Command1"}},   {"in_orden", {"cmd_new", "Command1", "cmd_add"}},
        {"in_pedid", {"cmd_new", "Cmd_EmpA"}},   {"in_pedid", {"cmd_new", "Cmd_EmpA", "cmd_add"}},
        {"in_orden", {"cmd_new", "cmdBuscar"}},  {"in_ventas", {"cmd_new", "cmdBuscar"}},
        {"in_oc", {"cmd_new", "Cmd_Prov"}},      {"in_pedid", {"cmd_new", "CMD_BProyecto"}},
        {"fc_p", {"Cmd_new_Prof", "Cmd_bclie"}}, {"in_orden", {"Cmd_Buscar", "Cmd_bp"}},
        {"in_ventas", {"Cmd_Buscar", "Cmd_bp"}}};
    openings.insert(openings.end(), std::begin(look_ups), std::end(look_ups));

    QStringList found;
    for (const auto& [screen, clicks] : openings) {
        choose_option(screen);
        // Clicks are made in order and stop at the first that is impossible, because all_of ends
        // on false. An empty list gives true, so the screen as it opens is examined every time. A
        // question is answered yes; any other message box, or one that follows the answer, means
        // that the state was not reached.
        const bool reached = std::ranges::all_of(clicks, [&](const QString& button) {
            auto* control = clerk.front_window()->findChild<QPushButton*>(button);
            if (!control || !control->isVisible() || !control->isEnabled()) return false;
            clerk.click(button);
            const auto* question = qobject_cast<QMessageBox*>(clerk.front_window());
            if (question && question->icon() == QMessageBox::Question) say_yes();
            return !qobject_cast<QMessageBox*>(clerk.front_window());
        });
        if (reached) {
            const QString where = clerk.window() + " (" + (QStringList{screen} + clicks).join(", ") + ")";
            for (const QString& full_box : clerk.boxes_before_choices()) {
                SCOPED_TRACE((where + ": " + full_box).toStdString());
                // An entry reads "box > control", so its first section is the box to overfill:
                // "txtTc > cmbnom_prov" gives "txtTc". Typing past its end must bring one of the
                // two messages rather than move on.
                EXPECT_THAT(clerk.overfill(full_box.section(" > ", 0, 0)).toStdString(),
                            testing::ContainsRegex("^Este campo admite hasta|^La fecha ya está completa"));
                // The key uses the window in front, not the option that led there, so a look-up
                // reached from several documents is listed once, at its first sighting.
                if (const QString seen = clerk.window() + ": " + full_box; !found.contains(seen))
                    found << seen;
            }
        }
        // Runs for openings that were not reached too, since a message box or a half-made document
        // may still be in front of the menu.
        back_to_menu(clerk);
    }
    // Every box that fills up before a drop-down list, an option, a check box, a read-only list or a button.
    const QStringList every_case{"in_oc: txtTc > cmbnom_prov",
                                 "in_oc: IMPORTEB > Grid1",
                                 "in_orden: txtRef > cmbnom_tmov",
                                 "in_pedid: txtRef > cmbnom_tmov",
                                 "in_ventas: txtRef > cmbnom_tmov",
                                 "in_cate: txtnom_CCAMPO > CMD_OK",
                                 "in_scate: txtnom_CCAMPO > CMD_OK",
                                 "in_unid: txtnom_CCAMPO > CMD_OK",
                                 "in_pvta: Text2 > CMDORDER",
                                 "in_minmx: Text2 > CMDORDER",
                                 "in_clie: TXTnom_CCAMPO5 > CMD_OK",
                                 "in_prov: TXTnom_CCAMPO5 > CMD_OK",
                                 "in_perso: TXTnom_CCAMPO5 > CMD_OK",
                                 "in_tent: TXTnom_CCAMPO > CMD_OK",
                                 "in_tsal: TXTnom_CCAMPO > CMD_OK",
                                 "in_e_s_p: txtFecha2 > OpG.Option1",
                                 "in_rventas: txtFecha2 > Command2",
                                 "in_kardex: txtcod_prod > cmdBusca",
                                 "in_kardex: txtFecha2 > OPG_Orden.Option1",
                                 "in_rkard: txtFecha2 > CMD_OK",
                                 "in_catys: txtFecha2 > cmbnom_cate",
                                 "in_eys: txtFecha2 > OpG.Option1",
                                 "in_p_varios: txtFecha2 > Command2",
                                 "in_pers_det: Text1 > Grid1",
                                 "in_scontrolada: txtcod_prod > cmdBusca",
                                 "in_scontrolada: txtFecha2 > OPG_Orden.Option1",
                                 "in_consulta: txtcod_prod > cmdBusca",
                                 "cn_llave: txtrclave > Cmd_Ok",
                                 "in_ddos: txtrutae_ > Command4",
                                 "in_inic: TxtTC > Chk_val_corr",
                                 "in_bprov: Txt_busca > Grid1",
                                 "in_bprov: TXTnom_CCAMPO5 > CMD_OK",
                                 "in_bperso: Txt_busca > Grid1",
                                 "in_bperso: TXTnom_CCAMPO5 > CMD_OK",
                                 "in_bitem3: Text2 > Grid1",
                                 "in_vbitem3: Text2 > Grid1",
                                 "in_bprov2: Txt_busca > Grid1",
                                 "in_bproyecto: Text2 > Grid1",
                                 "in_bcliex: Txt_busca > Grid1",
                                 "in_oc_buscar: TxtNo_OCE > Grid1",
                                 "fc_p_buscar: TxtNo_PE > Grid1"};
    // The lists are compared in order as well, so reordering the menu options or the look-ups
    // above changes the expected sequence.
    EXPECT_EQ(found, every_case);
}

} // namespace
