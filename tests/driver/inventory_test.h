#pragma once

#include "common/data/dictionary.h"
#include "inventory/shell/screens/main_window.h"
#include "tests/driver/clerk.h"
#include "tests/driver/empty_year.h"

/// A fresh installation with one company and its fiscal year 2016, the rows that setup ships, a clock that
/// stands still, and a clerk at the inventory program.
class InventoryTest : public testing::Test {
protected:
    static constexpr auto admin_password = first_password;

    explicit InventoryTest(Period year = {{2016, 1, 1}, {2016, 12, 31}});

    /// Starts the program, which stops at the login.
    void start(const ScreenTable& screens = {});
    void log_in(const QString& user = "ADMIN", const QString& password = admin_password);
    /// Opens the screen, after starting the program and logging in when that has not been done.
    void open(const ScreenMaker& screen);
    /// Chooses the menu option that opens that screen.
    void choose_option(const QString& screen);
    MainWindow* main_window();

    template <class Row>
    void add(const std::vector<Row>& rows) {
        tables.write<Row>([&](Write& write) {
            for (const Row& row : rows) write.append(row);
        });
    }
    template <class Row>
    std::vector<Stored<Row>> stored() {
        return tables.table<Row>().all();
    }
    /// Closes the test's own tables, for a screen that opens them exclusively.
    void let_go() { tables = Tables(folder); }

    ScratchFolder drive;
    QString folder; ///< of the fiscal year
    QDateTime now{{2016, 3, 15}, {10, 30, 5}};
    /// The year's tables, as another user has them.
    Tables tables;
    Clerk clerk;
};
