/*
 * Runs the main window: a toolbar and a menu that open screens by name from the ScreenTable.
 * create_toolbar, menu1 and open_login are to be called in that order, then run waits in its own
 * event loop until end gives a status. INPUT_ disables the menu and the rights-bound buttons
 * before a screen opens, and OUTPUT_ enables them again when it closes. The login is the gate:
 * until admit has set admitted_, open does nothing. Menu options take their rights from the
 * permissions, toolbar buttons from the characters of globals.binario_.
 */
#include "inventory/shell/screens/main_window.h"

#include "common/data/menu_options.h"
#include "common/ui/pictures.h"
#include "inventory/shell/rules/start_up.h"
#include "inventory/shell/screens/about_window.h"
#include "inventory/shell/screens/login_screen.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

namespace {

// The screen name does two jobs: it is the key into the ScreenTable and, through rights_index,
// decides which character of the rights string governs the button.
struct Tool {
    const char* name;
    const char* picture;
    const char* tooltip;
    const char* word; ///< stands under the built-in icon
    const char* screen;
    bool separator_after = false;
    int gap_before = 0;
};

constexpr Tool tools[] = {
    {"CMD_ORD", "vur_entrada.bmp", "Entrada al almacén", "Entrada", "in_orden", false, 6},
    {"CMD_PED", "vur_salida.bmp", "Salida del Almacén", "Salida", "in_pedid"},
    {"CMD_ORDM", "vur_modi_ent.bmp", "Modificacion de ENTRADAS AL ALMACEN", "Modif. entrada", "in_ord_m",
     true},
    {"CMD_PEDM", "vur_modi_sal.bmp", "Modificacion de SALIDAS DEL ALMACEN", "Modif. salida", "in_ped_m",
     true},
    {"CMD_VTAS", "in_vendedor.bmp", "Ventas", "Ventas", "in_ventas"},
    {"CMD_ITEMS", "item.gif", "Items", "Items", "in_item3"},
    {"CMD_PVTA", "cash2.bmp", "Precio de Venta", "Precios", "in_pvta", true},
    {"CMD_KARDEX", "cp_prn_s.bmp", "Reporte de Kardex Físico Valorado", "Kardex", "in_kardex", true},
    {"CMD_CATYS", "reporte1.gif", "Reporte General", "General", "in_catys", true, 16},
    {"CMD_VARIOS", "printinvoices.gif", "Reporte de VENTAS", "Varios", "in_p_varios", true},
    {"CMD_CONSULTA", "vur_printer.bmp", "Consulta Cantidad", "Saldo", "in_consulta", true},
};
// Has no screen name because it is not bound to rights: it is left out of rights_bound_buttons_,
// so BARTOOL_ does not disable it and it works before login.
constexpr Tool calculator{"CMD_PRINT", "calculator.bmp", "Calculadora", "Calculadora", ""};

QToolButton* add_button(QToolBar* bar, const Tool& tool) {
    auto* button = new QToolButton;
    button->setObjectName(tool.name);
    button->setToolTip(tool.tooltip);
    button->setIcon(picture(tool.picture));
    button->setText(tool.word);
    // Without the installed picture, the word appears under the icon so that the button can still
    // be told apart.
    button->setToolButtonStyle(installed_picture(tool.picture).isNull() ? Qt::ToolButtonTextUnderIcon
                                                                        : Qt::ToolButtonIconOnly);
    // A click then leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(64);
    if (tool.gap_before > 0) {
        auto* gap = new QWidget;
        gap->setFixedWidth(tool.gap_before);
        bar->addWidget(gap);
    }
    bar->addWidget(button);
    if (tool.separator_after) bar->addSeparator();
    return button;
}

// The place of a screen in menu_options is also its place in the rights string, so reordering that
// list shifts the rights of the buttons. A screen not listed gives the list's size.
int rights_index(std::string_view screen) {
    return static_cast<int>(std::ranges::find(menu_options, screen, &MenuOption::screen) -
                            menu_options.begin());
}

} // namespace

MainWindow::MainWindow(Globals& globals, ScreenTable screens)
    : globals_(globals), screens_(std::move(screens)) {
    setObjectName("main");
    // CustomizeWindowHint drops the default title-bar controls, so just those named here appear
    // and there is no close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(starting_caption(globals));
    setWindowIcon(picture("TOLVUR.ICO"));
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* desk = new QWidget;
    desk->setStyleSheet("background: rgb(42,87,154);");
    setCentralWidget(desk);
    resize(screen()->availableSize());
}

// The screens refer to the members, so they go first.
MainWindow::~MainWindow() {
    // Left to Qt, the dialogs would go in the base class destructor, when this class's members are
    // already destroyed.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void MainWindow::create_toolbar() {
    auto* otool = addToolBar("TOL-VUR");
    otool->setObjectName("otool");
    otool->setMovable(false);
    otool->setIconSize({28, 28});
    for (const Tool& tool : tools) {
        auto* button = add_button(otool, tool);
        // Capturing the entry by reference is sound because tools has static storage and outlives
        // the window.
        connect(button, &QToolButton::clicked, this, [this, &tool] { open(screens_[tool.screen]); });
        rights_bound_buttons_.emplace_back(button, rights_index(tool.screen));
    }
    connect(add_button(otool, calculator), &QToolButton::clicked, this, [this] { open_calculator(this); });
    // The buttons start disabled. INPUT_ cannot be used here, since it also touches the menu,
    // which menu1 has yet to create.
    BARTOOL_();
}

QAction* MainWindow::screen_action(const QString& screen, const QString& picture_name,
                                   const QString& prompt) {
    auto* action = new QAction(picture(picture_name), prompt, this);
    action->setObjectName(screen);
    connect(action, &QAction::triggered, this, [this, screen] { open(screens_[screen]); });
    return action;
}

void MainWindow::menu1() {
    inventarios_ = menuBar()->addMenu(" &INVENTARIOS");
    inventarios_->setObjectName("inventarios");
    // A row that Qt leaves active from the last time would unfold by itself and mislead the next keys.
    connect(inventarios_, &QMenu::aboutToShow, this, [this] { inventarios_->setActiveAction(nullptr); });
    inventarios_->menuAction()->setObjectName("padinventa");
    for (const MenuPopup& popup : menu_popups) {
        // Puts a separator between pop-ups but none above the first.
        if (!inventarios_->isEmpty()) inventarios_->addSeparator();
        QMenu* menu = inventarios_->addMenu(picture(popup.picture), popup.prompt);
        menu->setObjectName(popup.name);
        // bar is the option's place in its pop-up, counted from 1, and separators fill the places
        // skipped. After bar 2 the menu has two actions; an option with bar 4 adds one separator
        // as the third and becomes the fourth. This needs the options of a pop-up in ascending
        // order of bar.
        for (const MenuOption& option : menu_options) {
            if (std::string_view{option.popup} != popup.name) continue;
            while (menu->actions().size() < option.bar - 1) menu->addSeparator();
            // admit looks the action up by this key with the pop-up's name in lower case, so a
            // name with capitals would not be found and its rights would not be applied.
            menu->addAction(options_[{popup.name, option.bar}] =
                                screen_action(option.screen, option.picture, option.prompt));
        }
    }

    QAction* about = menuBar()->addAction(" Acerca de TOL-VUR...", this, [this] { show_about_window(this); });
    about->setObjectName("acerca_de");
    // The application-wide context makes Alt+J work while another window of the program is active.
    new QShortcut(Qt::ALT | Qt::Key_J, this, about, &QAction::trigger, Qt::ApplicationShortcut);

    padsalir_ = menuBar()->addAction(" SA&LIR", this, [this] { open_leave_form(); });
    padsalir_->setObjectName("padsalir");
    // Comes last because INPUT_ uses both inventarios_ and padsalir_. The menu then waits for a
    // login.
    INPUT_();
}

void MainWindow::open_login() {
    const auto date = default_working_date(globals_.year(), globals_.today());
    // Without a working date there is nothing to log in to. The status set here makes a later run
    // return at once.
    if (const auto refusal = date.refusal()) {
        tell(this, refusal->text, refusal->title);
        return end(end_whole_run);
    }
    INPUT_();
    try {
        auto* login = new LoginScreen(globals_, this, *date);
        // A form closed without a login leaves admitted() empty, which ends the run with
        // back_to_chooser.
        present(login,
                [this, login] { login->admitted() ? admit(*login->admitted()) : end(back_to_chooser); });
    } catch (...) {
        padsalir_->setEnabled(true); // the only way on when the error is ignored
        throw;
    }
}

void MainWindow::admit(const std::vector<Permission>& permissions) {
    for (const Permission& permission : permissions) {
        // A permission for an option that this menu lacks is skipped.
        const auto option = options_.find({permission.nom_bar.toLower(), permission.no_bar});
        if (option != options_.end()) option->second->setEnabled(permission.granted);
    }
    admitted_ = true;
    // globals_ was filled by the login form before it closed, so the caption can be built and
    // OUTPUT_ can read the rights string.
    setWindowTitle(working_caption(globals_));
    OUTPUT_();
}

// A screen may show notices while it is being made, so the menu is disabled first.
void MainWindow::open(const ScreenMaker& make) {
    // Whatever a failed start-up left enabled, the year's data stay closed to whoever has not logged in.
    if (!admitted_) return;
    INPUT_();
    // When the screen opens, OUTPUT_ waits for it to close. When making it fails, no closing will
    // follow, so the menu is given back here.
    if (!guarded(this, [&] { present(make(globals_, this), [this] { OUTPUT_(); }); })) OUTPUT_();
}

// Before a login the leave form, which copies the year, is not offered: leaving just ends the program.
void MainWindow::open_leave_form() {
    if (!admitted_) return end(back_to_chooser);
    INPUT_();
    // Closing the leave form ends the run; if it fails to open, the menu comes back and the user
    // can go on.
    if (guarded(this,
                [this] { present(screens_["cn_backs"](globals_, this), [this] { end(back_to_chooser); }); }))
        return;
    OUTPUT_();
}

// The handler is connected before the screen is shown, so that no closing is missed, and the
// screen deletes itself afterwards.
void MainWindow::present(Screen* screen, std::function<void()> when_closed) {
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, &QDialog::finished, this, std::move(when_closed));
    screen->show_over_parent();
}

ExitStatus MainWindow::run() {
    // end may have been called before this, as when open_login finds no working date. Quitting a
    // loop that is not running has no effect, so entering it then would wait for an end that has
    // already happened.
    if (!status_) loop_.exec();
    return status_.value_or(back_to_chooser);
}

void MainWindow::end(ExitStatus status) {
    status_ = status;
    loop_.quit();
}

// It has no close box of its own. One that the window manager draws all the same, and its Alt+F4, do what
// SALIR does, and nothing while SALIR cannot be chosen.
void MainWindow::closeEvent(QCloseEvent* event) {
    // Ignored in each case: the window does not close by itself, and leaving goes through SALIR.
    // The null test covers a close before menu1 has made that action.
    event->ignore();
    if (padsalir_ && padsalir_->isEnabled()) padsalir_->trigger();
}

// Counterpart of OUTPUT_: a path that calls this must lead to OUTPUT_ or to end, or the user is
// left with a disabled menu.
void MainWindow::INPUT_() {
    padsalir_->setEnabled(false);
    inventarios_->setEnabled(false);
    BARTOOL_();
}

void MainWindow::OUTPUT_() {
    padsalir_->setEnabled(true);
    inventarios_->setEnabled(true);
    // With the rights string "1020", index 2 reads "2" and enables the button, while index 1 reads
    // "0" and disables it. An index past the end reads an empty text, which counts as 0.
    for (const auto& [button, index] : rights_bound_buttons_)
        button->setEnabled(globals_.binario_.mid(index, 1).toInt() > 0);
    activateWindow();
}

void MainWindow::BARTOOL_() {
    for (const auto& [button, index] : rights_bound_buttons_) button->setEnabled(false);
}
