#include "launcher/screens/program.h"

#include "common/data/exit_status.h"
#include "common/ui/form.h"
#include "common/ui/pictures.h"
#include "common/ui/theme.h"
#include "launcher/screens/chooser.h"
#include "platform/dbf/disk.h"
#include "platform/desktop/drive.h"
#include "platform/desktop/keyboard_locks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {

constexpr auto product = "TOL-VUR";

class Presenta : public Form {
public:
    explicit Presenta(const QString& caption)
        : Form(nullptr,
               {.name = "Presenta", .caption = caption.isEmpty() ? product : caption, .frame = Frame::nom}) {
        auto* name = subtitle(product);
        name->setStyleSheet("font-size: 32pt; padding: 12px 60px;");
        auto* wait = label("Espere...");
        wait->setCursor(Qt::WaitCursor);
        for (QLabel* line : {name, label("Versión 6.0"), wait}) {
            line->setAlignment(Qt::AlignCenter);
            add_to_body({line});
        }
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
};

class LauncherWindow : public QWidget {
public:
    LauncherWindow()
        : QWidget(nullptr,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint) {
        setObjectName("main0p");
        setWindowTitle(QString("Sistema de Inventarios ") + product);
        setWindowIcon(picture("TOLVUR.ICO"));
        setPalette(QPalette(palette().button().color(), QColor(42, 87, 154)));
        setGeometry(screen()->availableGeometry());
    }

private:
    // It has no close box of its own. One that the window manager draws all the same does what closing the
    // chooser does, which is what its "Salir" does.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (auto* chooser = findChild<QWidget*>("main1p", Qt::FindDirectChildrenOnly);
            chooser && chooser->isVisible())
            chooser->close();
    }
};

/// A window manager shows a window in its own time, so this waits a little for the splash to be painted.
std::unique_ptr<Presenta> show_splash(const QString& caption) {
    auto splash = std::make_unique<Presenta>(caption);
    splash->show();
    for (const QDeadlineTimer patience(500); !splash->windowHandle()->isExposed() && !patience.hasExpired();
         QThread::msleep(5))
        QApplication::processEvents();
    QApplication::processEvents();
    return splash;
}

/// Waits for its end with the events still running, and throws unless it ended in order. `mark` is the
/// program's file in the year, which says that the year may be opened; what runs is the installation's own.
ExitStatus run_inventory_program(const QString& mark, const QString& program) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop wait;
    QObject::connect(&process, &QProcess::finished, &wait, &QEventLoop::quit);
    const QString shown_path = QDir::toNativeSeparators(program);
    {
        // Started in the year as it was checked, from the held root down: never in a folder that another user
        // put in its place meanwhile. Nothing in the tree is run: every user of the company may write it.
        const QFileInfo year(QFileInfo(mark).path());
        const dbf::HeldFolder company(year.path());
        const dbf::HeldFolder held(year.filePath());
        const dbf::InFolder in_year(year.filePath());
        process.start(program, {});
        if (!process.waitForStarted(-1)) throw Failure("No se pudo iniciar el programa " + shown_path + ".");
    }
    wait.exec();

    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (status == back_to_chooser || status == end_whole_run) return static_cast<ExitStatus>(status);
    throw Failure("El programa " + shown_path +
                  " terminó de forma inesperada.\nLos documentos ya grabados se conservan.");
}

/// One pass of the loop. False when the launcher is to end.
bool choose_and_run(LauncherWindow& window, const QString& root_folder, const QString& inventory_program) {
    std::optional<Tables> root = open_register(root_folder, show_busy_notice);
    window.showMaximized();
    const auto year = main1p(&window, *root);
    if (!year) return false;
    clear_notice();

    const auto program = program_of(*root, *year);
    root.reset();
    if (const auto refusal = program.refusal()) {
        tell(&window, refusal->text, refusal->title);
        return true;
    }
    window.hide();
    ExitStatus status = back_to_chooser;
    guarded(nullptr, [&] { status = run_inventory_program(*program, inventory_program); });
    return status == back_to_chooser;
}

} // namespace

int run_launcher(const QString& programs_folder, const QString& splash_caption) {
    prepare_application();
    // Whatever the launcher opens, copies or removes in the tree is reached from here, never by a name built
    // again. An administrator may have put the root itself behind a link.
    QString root_folder;
    std::optional<dbf::HeldFolder> root;
    if (!guarded(nullptr, [&] {
            root_folder = installed_root(programs_folder);
            root.emplace(root_folder, true);
        }))
        return EXIT_FAILURE;
    const QString inventory_program = QDir(programs_folder).absoluteFilePath(inventory_program_name);
    use_pictures_of(root_folder);
    auto splash = show_splash(splash_caption);
    const KeyboardLocks keyboard_locks;

    LauncherWindow window;
    splash.reset();
    const bool sound = guarded(nullptr, [&] {
        while (choose_and_run(window, root_folder, inventory_program)) {
        }
    });
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
