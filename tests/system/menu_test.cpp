#include "common/data/menu_options.h"
#include "platform/dbf/folder_lock.h"
#include "tests/system/firm.h"

#include <QAction>
#include <QDir>
#include <QToolButton>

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
        EXPECT_EQ(enabled_ways(), 0U);
        EXPECT_TRUE(clerk.front_window()->focusWidget());
        close_screen();
        ASSERT_EQ(clerk.window(), "main");
        EXPECT_EQ(enabled_ways(), toolbar_screens.size() + 2);
        // The year-end screens could not open after one that kept a table.
        EXPECT_EQ(dbf::table_in_use(folder), std::nullopt);
        EXPECT_EQ(QDir(folder).entryList({"_*"}, QDir::Files), QStringList{}) << "a working copy stayed";
    }

    void visit_every_screen() {
        static_assert(menu_options.size() == 37);
        for (const MenuOption& option : menu_options) {
            choose_option(option.screen);
            ASSERT_NO_FATAL_FAILURE(expect_alone_and_close(option.screen));
        }
        for (const auto& [button, screen] : toolbar_screens) {
            clerk.click(button);
            ASSERT_NO_FATAL_FAILURE(expect_alone_and_close(screen));
        }
        leave_without_backup();
    }
};

TEST_F(Menu, EveryOptionOpensItsScreenOnAnEmptyYear) {
    visit_every_screen();
}

TEST_F(Menu, EveryOptionOpensItsScreenOnAYearWithData) {
    trade_for_a_year();
    visit_every_screen();
}

} // namespace
