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

const std::map<QString, QString> toolbar_screens{
    {"CMD_ORD", "in_orden"},       {"CMD_PED", "in_pedid"},        {"CMD_ORDM", "in_ord_m"},
    {"CMD_PEDM", "in_ped_m"},      {"CMD_VTAS", "in_ventas"},      {"CMD_ITEMS", "in_item3"},
    {"CMD_PVTA", "in_pvta"},       {"CMD_KARDEX", "in_kardex"},    {"CMD_CATYS", "in_catys"},
    {"CMD_VARIOS", "in_p_varios"}, {"CMD_CONSULTA", "in_consulta"}};

class Menu : public Firm {
protected:
    Menu() {
        create_company();
        enter("01-EMPRE/2016");
    }

    /// How many of the working menu, the leave option and the toolbar's screens can be chosen.
    size_t enabled_ways() {
        size_t ways = 0;
        for (const char* pad : {"padinventa", "padsalir"})
            ways += main_window()->findChild<QAction*>(pad)->isEnabled();
        for (const auto& [button, screen] : toolbar_screens)
            ways += main_window()->findChild<QToolButton*>(button)->isEnabled();
        return ways;
    }

    void expect_alone_and_close(const QString& screen) {
        SCOPED_TRACE(screen.toStdString());
        ASSERT_EQ(clerk.window(), screen);
        EXPECT_TRUE(clerk.fits_screen());
        EXPECT_EQ(enabled_ways(), 0U);
        EXPECT_TRUE(clerk.front_window()->focusWidget());
        close_screen();
        expect_closed();
    }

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
        static_assert(menu_options.size() == 37);
        for (const MenuOption& option : menu_options) {
            choose_option(option.screen);
            ASSERT_NO_FATAL_FAILURE(expect_alone_and_close(option.screen));
        }
        for (const auto& [button, screen] : toolbar_screens) {
            clerk.click(button);
            ASSERT_NO_FATAL_FAILURE(expect_alone_and_close(screen));
        }
        clerk.press(Qt::Key_J, Qt::AltModifier);
        ASSERT_EQ(clerk.window(), "cn_acerc");
        EXPECT_TRUE(clerk.fits_screen());
        clerk.type("\n");
        choose_option("padsalir");
        ASSERT_EQ(clerk.window(), "cn_backs");
        EXPECT_TRUE(clerk.fits_screen());
        close_screen();
        EXPECT_EQ(clerk.exit_status(), back_to_chooser);
    }
};

TEST_F(Menu, EveryOptionOpensItsScreenOnAnEmptyYear) {
    visit_every_screen();
}

TEST_F(Menu, EveryOptionOpensItsScreenOnAYearWithData) {
    trade_for_a_year();
    visit_every_screen();
}

// As under a window manager that draws what the screens ask it not to.
TEST_F(Menu, ACloseBoxLeavesAScreenAsItsOwnWayOutAndNoScreenGrowsOrMovesWhereItMayNot) {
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
    clerk.close_window();
    EXPECT_EQ(clerk.window(), "in_item3");
    EXPECT_TRUE(clerk.enabled("CMD_OK"));
}

} // namespace
