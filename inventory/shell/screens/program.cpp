/*
 * Runs the inventory program for one year's folder, from taking its holds to the exit status. The
 * first stage, under guarded, holds the folders and fills globals; the second builds the window
 * and runs its three start-up steps under attempt, which offers Abort, Retry or Ignore when one
 * throws. After that the window's own loop decides the status.
 */
#include "inventory/shell/screens/program.h"

#include "common/ui/pictures.h"
#include "common/ui/theme.h"
#include "inventory/shell/rules/start_up.h"
#include "platform/desktop/keyboard_locks.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

/// The start-up error handler. Abort, Retry or Ignore.
int Errores(QWidget* parent, int number, const QString& message, const QString& step, int line) {
    const QStringList lines{"Ha ocurrido un error:",
                            "",
                            "Número de error: " + QString::number(number),
                            "Mensaje de error: " + message,
                            "Línea de código con error: " + step,
                            "Número de línea del error: " + QString::number(line),
                            "Programa con error: " + QFileInfo(__FILE__).fileName()};
    QMessageBox box(QMessageBox::Warning, {}, lines.join('\n'),
                    QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, parent);
    // Keeps a message that contains markup from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Abort);
    return box.exec();
}

/// Runs the step with that number under the handler. False after Abort.
bool attempt(MainWindow& window, int number, const QString& name, void (MainWindow::*step)(),
             int line = __builtin_LINE()) {
    // Repeats the step for as long as the answer is Retry. The default for line is evaluated at
    // the call, so the box shows the line in run_inventory that started the step.
    while (true) {
        QString message;
        try {
            (window.*step)();
            return true;
        } catch (const std::exception& error) {
            // Copied because the exception is gone once the handler ends, and the box is shown
            // after that.
            message = error.what();
        }
        const int answer = Errores(&window, number, message, name, line);
        // Ignore counts as success, so the next step runs although this one did not finish.
        if (answer != QMessageBox::Retry) return answer == QMessageBox::Ignore;
    }
}

} // namespace

ExitStatus run_inventory(const QString& folder, const ScreenTable& screens, const Clock& clock) {
    prepare_application();
    Globals globals;
    // Declared outside the guarded step so that the holds last until this function returns, while
    // the Tables object inside ends with the step.
    std::vector<dbf::HeldFolder> folders;
    std::optional<dbf::FolderHold> year;
    const bool started = guarded(nullptr, [&] {
        folders = hold_year_folders(folder);
        year = hold_year(folder);
        Tables tables(folder, show_busy_notice);
        globals = start_up(tables);
    });
    if (!started) return back_to_chooser;
    // Set after start_up, whose result replaces the whole of globals and would wipe out a clock
    // set earlier.
    globals.clock = clock;
    use_pictures_of(globals.drive.root());
    apply_theme(globals.theme);
    const KeyboardLocks keyboard_locks;

    MainWindow window(globals, screens);
    window.showMaximized();
    // The order matters: open_login disables the menu that menu1 creates. Abort in one step skips
    // the rest.
    const bool ready = attempt(window, 1, "otool", &MainWindow::create_toolbar) &&
                       attempt(window, 2, "menu1", &MainWindow::menu1) &&
                       attempt(window, 3, "cn_pwytc2", &MainWindow::open_login);
    // Abort ends the whole run, while a failure in the first stage goes back to the chooser.
    if (!ready) return end_whole_run;
    return window.run();
}
