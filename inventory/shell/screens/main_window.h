#pragma once

#include "common/data/exit_status.h"
#include "common/ui/screen.h"
#include "inventory/shell/rules/login.h"

#include <QEventLoop>
#include <QMainWindow>

/// What opens each screen, by the screen's name. `cn_backs`, the leave form, is among them.
using ScreenTable = std::map<QString, ScreenMaker>;

/// Menu and toolbar. They are disabled while a screen is open, so that only one is open at a time.
class MainWindow : public QMainWindow {
public:
    MainWindow(Globals& globals, ScreenTable screens);
    ~MainWindow() override;

    void create_toolbar();
    void menu1();
    void open_login();

    /// Opens a screen under the life cycle, once a user has logged in. One that fails while opening says why
    /// and leaves things as they were.
    void open(const ScreenMaker& make);

    /// Waits until the user leaves.
    ExitStatus run();
    void end(ExitStatus status);

private:
    void closeEvent(QCloseEvent* event) override;
    QAction* screen_action(const QString& screen, const QString& picture, const QString& prompt);
    void open_leave_form();
    void present(Screen* screen, std::function<void()> when_closed);
    void admit(const std::vector<Permission>& permissions);
    void INPUT_();
    void OUTPUT_();
    void BARTOOL_();

    Globals& globals_;
    ScreenTable screens_;
    QMenu* inventarios_ = nullptr;
    QAction* padsalir_ = nullptr;
    std::map<std::pair<QString, Whole>, QAction*> options_;      ///< by pop-up and bar
    std::vector<std::pair<QWidget*, int>> rights_bound_buttons_; ///< each with its index in the rights string
    bool admitted_ = false;                                      ///< a user has logged in
    QEventLoop loop_;
    std::optional<ExitStatus> status_;
};
