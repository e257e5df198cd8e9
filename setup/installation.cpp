#include "setup/installation.h"

#include "base/failure.h"
#include "base/file_names.h"
#include "base/text.h"
#include "common/data/dictionary.h"
#include "common/data/passwords.h"
#include "platform/dbf/disk.h"
#include "setup/missing_table.h"
#include "setup/template.h"

#include <QDir>
#include <QOperatingSystemVersion>
#include <QScopeGuard>

namespace {

constexpr bool on_windows = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
constexpr auto launcher_program_name = on_windows ? "launcher.exe" : "launcher";

QString template_folder(const Drive& drive) {
    return path_in(drive.root(), template_folder_name);
}

void make_folder(const QString& path) {
    if (!QDir().mkpath(path)) throw Failure("No se pudo crear la carpeta " + path);
}

/// Those of deleted companies are an archive, and keep the program they had.
QStringList year_folders(const Drive& drive) {
    QStringList years;
    for (const QFileInfo& company : QDir(drive.root()).entryInfoList({"[0-9][0-9]-EMPRE"}, QDir::Dirs)) {
        for (const QFileInfo& year :
             QDir(company.filePath()).entryInfoList({"[0-9][0-9][0-9][0-9]"}, QDir::Dirs)) {
            years << year.filePath();
        }
    }
    return years;
}

QString built_program(const QString& folder, const QString& name) {
    QString path = path_in(folder, name);
    if (!QFileInfo(path).isFile()) throw Failure("No existe el programa " + path);
    return path;
}

/// The old file is never written to, so whoever is running it goes on undisturbed. Windows lets a running
/// program be renamed but not replaced: it is set aside until a later installation finds it idle.
void install_program(const QString& program, const QString& folder) {
    const QString path = path_in(folder, QFileInfo(program).fileName());
    const QString aside = path + ".old";
    try {
        dbf::copy_file(program, path);
    } catch (const Failure&) {
        QFile::remove(aside);
        if (!on_windows || !QFile::rename(path, aside)) throw;
        const auto put_back =
            qScopeGuard([&] { QFile::rename(aside, path); }); // only when there is no new one
        dbf::copy_file(program, path);
    }
    QFile::remove(aside);
}

} // namespace

bool is_first_installation(const Drive& drive) {
    return !has_year_tables(template_folder(drive));
}

void install(const Drive& drive, const QString& programs_folder, const QString& admin_password) {
    const bool first = is_first_installation(drive);
    if (const QString fault = password_fault(admin_password); first && !fault.isEmpty()) throw Failure(fault);
    const QString launcher = built_program(programs_folder, launcher_program_name);
    const QString inventory = built_program(programs_folder, inventory_program_name);

    make_folder(template_folder(drive));
    make_folder(path_in(drive.root(), "bmp"));
    make_folder(path_in(drive.root(), "bmp_fc"));
    make_folder(drive.xls_folder());

    create_missing_table<EMPRESAS>(drive.root());
    if (first) lay_down_year_tables(template_folder(drive), hash_password(admin_password));

    install_program(launcher, drive.root());
    install_program(inventory, template_folder(drive));
    for (const QString& year : year_folders(drive)) install_program(inventory, year);
}

QString password_fault(const QString& password) {
    if (password.trimmed().isEmpty()) return "Ingrese la contraseña del usuario ADMIN.";
    if (password.size() > longest_password) {
        return QString("La contraseña admite hasta %1 caracteres.").arg(longest_password);
    }
    const auto can_be_typed = [](QChar character) { return character.isPrint() && fits_1252(character); };
    if (!std::ranges::all_of(password, can_be_typed)) return "La contraseña tiene caracteres no admitidos.";
    return {};
}
