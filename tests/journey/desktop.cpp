/*
 * Runs an X server, a window manager and the programs under test as child processes, and works
 * them through xdotool. The constructor builds up the environment that each child is handed when
 * it starts, so the server, whose number becomes DISPLAY, has to come first. From then on keys are
 * sent and wait_until() polls for their effect; waiting in vain throws an exception that tells
 * what was missing and what was in front.
 */
#include "tests/journey/desktop.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

namespace {

/// Only a failing test ever waits this long.
constexpr int patience_milliseconds = 120'000;

[[noreturn]] void fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

} // namespace

Desktop::Desktop() {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        environment_.insert(name, home_.path());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("LC_ALL", "C.UTF-8");
    environment_.insert("CUPS_SERVER", home_.filePath("no printers")); // nothing may reach real paper
    environment_.remove("WAYLAND_DISPLAY");

    // This desktop has no message bus, and the library leaks the words in which it says so.
    const QString known_leaks = home_.filePath("known leaks");
    write_file(known_leaks, "leak:libdbus-1.so\n");
    environment_.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions=\"" + known_leaks + '"');

    // Without -r a busy machine would repeat a key whose release comes late.
    QProcess& server = start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", "-r"});
    while (!server.canReadLine()) {
        if (!server.waitForReadyRead(patience_milliseconds)) fail("Xvfb gave no display");
    }
    environment_.insert("DISPLAY", ':' + server.readLine().trimmed());

    // openbox runs the startup command once it is up, and the file lands in the home folder
    // because start() makes that the working directory.
    start("openbox", {"--sm-disable", "--startup", "touch managed"});
    wait_until("the window manager", [this] { return QFile::exists(home_.filePath("managed")); });
}

Desktop::~Desktop() {
    // Last started, first ended: the server goes last, since the others are its clients.
    for (QProcess& process : processes_ | std::views::reverse) {
        process.terminate();
        process.waitForFinished();
    }
}

QProcess& Desktop::start(const QString& program, const QStringList& arguments) {
    // A list leaves references to its older elements valid as it grows, and callers keep those
    // references.
    QProcess& process = processes_.emplace_back();
    process.setProcessEnvironment(environment_);
    process.setWorkingDirectory(home_.path());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(patience_milliseconds)) fail("Cannot start " + program);
    return process;
}

// The exit code is not looked at. When no window has the keyboard, the title may simply come back
// empty and the wait goes on.
QString Desktop::run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start(tool, arguments);
    if (!process.waitForFinished(patience_milliseconds)) fail(tool + ": " + process.errorString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Desktop::title_in_front() {
    return run("xdotool", {"getwindowfocus", "getwindowname"}).trimmed();
}

void Desktop::wait_until(const QString& what, const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(patience_milliseconds); !condition(); QThread::msleep(20)) {
        if (!deadline.hasExpired()) continue;
        photograph();
        fail("Waited in vain for " + what + "; in front is \"" + title_in_front() + '"');
    }
}

void Desktop::wait_for(const QString& title) {
    wait_until('"' + title + '"', [&] { return title_in_front().contains(QRegularExpression(title)); });
    photograph();
}

void Desktop::wait_for_end(QProcess& process) {
    // The state is asked first because waitForFinished() returns false for a process that has
    // already ended. With no event loop running, the call is also what lets QProcess notice the
    // end.
    wait_until("the end of " + process.program(),
               [&] { return process.state() == QProcess::NotRunning || process.waitForFinished(0); });
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

void Desktop::type(QString keys) {
    // The two dashes keep text that begins with a dash from being taken for an option.
    run("xdotool", {"type", "--", keys.replace('\n', '\r')});
}

void Desktop::press(const QString& keys) {
    run("xdotool", QStringList{"key"} + keys.split(' '));
}

void Desktop::photograph() {
    const QString folder = qEnvironmentVariable("PICTURES_FOLDER");
    if (folder.isEmpty() || !QDir().mkpath(folder)) return;
    // Only runs that take pictures pay for this pause.
    QThread::msleep(500); // to let it paint
    run("import",
        {"-window", "root", QDir(folder).filePath(QString::asprintf("journey%02d.png", ++pictures_))});
}
