// setup FOLDER --programs PROGRAMS [--password-stdin]: lays down the tree in FOLDER and installs the programs
// that stand beside this one in PROGRAMS, a folder that only the installer may write.

#include "base/failure.h"
#include "platform/desktop/libraries.h"
#include "setup/installation.h"
#include "setup/password_window.h"

#include <QApplication>
#include <QDir>
#include <QOperatingSystemVersion>
#include <iostream>

namespace {

// `folders` holds whatever is left once the known options are taken out. A mistyped option stays
// in it, so `main` refuses it by the count or by its leading dash.
struct Request {
    QStringList folders;
    bool password_from_input = false;
    QString built_folder;
    QString programs_folder;
};

// The application object lives only this long: most installations need no window, nor have a display.
Request read_request(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // `removeAll` takes out repeated flags too, and it comes before the search below, so the flag
    // can never be taken for the folder that follows `--programs`.
    const bool from_input = arguments.removeAll("--password-stdin") > 0;
    QString programs;
    // The value goes before its option, so that `at` still points to the option. A `--programs`
    // with nothing after it is left in the list and `programs` stays empty, which `main` answers
    // with the usage.
    if (const qsizetype at = arguments.indexOf("--programs"); at >= 0 && at + 1 < arguments.size()) {
        programs = arguments.takeAt(at + 1);
        arguments.removeAt(at);
    }
    return {arguments, from_input, QCoreApplication::applicationDirPath(), programs};
}

// Input that has already ended gives an empty password, which `install` refuses on a first
// installation. A line ended by CR LF may keep its CR, which would otherwise become part of the
// password.
QString password_from_input() {
    std::string line;
    std::getline(std::cin, line);
    if (line.ends_with('\r')) line.pop_back();
    return QString::fromStdString(line);
}

// Asked before a QApplication is made, because Qt ends the whole process when it can open no
// display, and no exception would reach `main`.
bool has_display() {
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows ||
           !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString password_from_window(int argc, char** argv) {
    if (!has_display()) {
        throw Failure("No hay pantalla para pedir la contraseña del usuario ADMIN: use --password-stdin.");
    }
    // Qt allows one application object at a time; the one in `read_request` is already gone.
    const QApplication application(argc, argv);
    const auto password = ask_admin_password();
    if (!password) throw Failure("Instalación cancelada.");
    return *password;
}

} // namespace

int main(int argc, char** argv) try {
    load_no_library_from_the_working_folder();
    const Request request = read_request(argc, argv);
    const QString folder = request.folders.value(0);
    if (request.folders.size() != 1 || folder.isEmpty() || folder.startsWith('-') ||
        request.programs_folder.isEmpty() || request.programs_folder.startsWith('-')) {
        std::cerr << "Uso: setup CARPETA --programs CARPETA [--password-stdin]\n";
        return 2;
    }

    const Drive drive{QDir(folder).absolutePath()};
    QString password;
    if (is_first_installation(drive)) {
        // A later installation leaves the password empty, and `install` looks at its faults only
        // on a first one.
        password = request.password_from_input ? password_from_input() : password_from_window(argc, argv);
    }
    const QString programs = QDir(request.programs_folder).absolutePath();
    install(drive, request.built_folder, programs, password);
    std::cout << "TOL-VUR quedó instalado en " << drive.root().toStdString() << "; se inicia con "
              << QDir(programs).filePath("launcher").toStdString() << '\n';
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
