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
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

constexpr bool on_windows = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
constexpr auto launcher_program_name = on_windows ? "launcher.exe" : "launcher";
constexpr auto setup_program_name = on_windows ? "setup.exe" : "setup";

/// The group cannot write the programs' folder nor what it holds: no other user's code runs from there.
constexpr auto program_permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

QString template_folder(const Drive& drive) {
    return path_in(drive.root(), template_folder_name);
}

/// Holds the folder of that name in `parent`, made when it is missing. The parent is held, so it is reached
/// from there; a link at its name is refused with a message that names it.
dbf::HeldFolder held_folder(const dbf::HeldFolder& parent, const QString& name) {
    const QString path = path_in(parent.path(), name);
    if (!dbf::has_entry(path)) dbf::make_folder(path);
    return dbf::HeldFolder(path);
}

/// The folders of `parent` whose names `pattern` matches, each held. A link, or anything that is not a
/// folder, with such a name is refused, naming it: it would lead the copies outside the tree.
std::vector<dbf::HeldFolder> held_folders(const dbf::HeldFolder& parent, const QString& pattern) {
    const QRegularExpression name(QRegularExpression::anchoredPattern(pattern),
                                  QRegularExpression::CaseInsensitiveOption);
    const dbf::Listing listing = dbf::list_folder(parent.path());
    for (const QString& other : listing.others) {
        if (name.match(QFileInfo(other).fileName()).hasMatch()) throw dbf::not_plain_folder(other);
    }
    std::vector<dbf::HeldFolder> held;
    for (const QString& folder : listing.folders) {
        if (name.match(QFileInfo(folder).fileName()).hasMatch()) held.emplace_back(folder);
    }
    return held;
}

QString built_program(const QString& folder, const QString& name) {
    QString path = path_in(folder, name);
    if (!QFileInfo(path).isFile()) throw Failure("No existe el programa " + path);
    return path;
}

/// The old file is never written to, so whoever is running it goes on undisturbed. Windows lets a running
/// program be renamed but not replaced: it is set aside until a later installation finds it idle. The folder
/// is held, so the file is reached from it.
QString install_program(const QString& program, const QString& folder) {
    const QString path = path_in(folder, QFileInfo(program).fileName());
    const QString aside = path + ".old";
    try {
        dbf::copy_file(program, path);
    } catch (const Failure&) {
        dbf::remove_file(aside);
        if (!on_windows) throw;
        dbf::replace_file(path, aside);
        const auto put_back = qScopeGuard([&] {
            try {
                if (!dbf::has_entry(path)) dbf::replace_file(aside, path); // only when there is no new one
            } catch (const Failure&) {
            }
        });
        dbf::copy_file(program, path);
    }
    dbf::remove_file(aside);
    return path;
}

/// The programs' folder is the installer's: it is made, or taken as it is, and then closed to the group.
void install_programs(const QStringList& programs, const QString& folder, const QString& root) {
    if (!QDir().mkpath(folder)) throw Failure("No se pudo crear la carpeta " + folder);
    const dbf::HeldFolder held(QDir(folder).absolutePath(), true);
    QFile::setPermissions(held.path(), program_permissions);
    for (const QString& program : programs) {
        QFile::setPermissions(install_program(program, held.path()), program_permissions);
    }
    write_installed_root(held.path(), root);
    QFile::setPermissions(QDir(held.path()).filePath(installation_setting_name),
                          program_permissions & ~(QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

} // namespace

bool is_first_installation(const Drive& drive) {
    return !has_year_tables(template_folder(drive));
}

void install(const Drive& drive, const QString& built_folder, const QString& programs_folder,
             const QString& admin_password) {
    const bool first = is_first_installation(drive);
    if (const QString fault = password_fault(admin_password); first && !fault.isEmpty()) throw Failure(fault);
    const QString launcher = built_program(built_folder, launcher_program_name);
    const QString inventory = built_program(built_folder, inventory_program_name);
    const QString setup = built_program(built_folder, setup_program_name);

    // The tree is walked from the folder that the administrator named, one part at a time, and no link in it
    // is followed: every user of the company may put one there, and a refresh made as the administrator
    // would write or remove files wherever it pointed.
    const QString folder = QDir(drive.folder).absolutePath();
    if (!QDir().mkpath(folder)) throw Failure("No se pudo crear la carpeta " + folder);
    const dbf::HeldFolder top(folder, true);
    const dbf::HeldFolder root = held_folder(top, root_folder_name);
    const dbf::HeldFolder files = held_folder(root, template_folder_name);
    for (const char* pictures : {"bmp", "bmp_fc"}) (void)held_folder(root, pictures);
    (void)held_folder(held_folder(top, "PEL-VURW"), "xls");

    create_missing_table<EMPRESAS>(root.path());
    if (first) lay_down_year_tables(files.path(), hash_password(admin_password));

    // The copies in the tree only mark where a year may be opened; the launcher runs the installation's own.
    install_program(inventory, files.path());
    // Those of deleted companies are an archive, and keep the program they had.
    for (const dbf::HeldFolder& company : held_folders(root, "[0-9][0-9]-EMPRE")) {
        for (const dbf::HeldFolder& year : held_folders(company, "[0-9]{4}"))
            install_program(inventory, year.path());
    }
    // A launcher that earlier installations put in the tree is never started again.
    dbf::remove_file(path_in(root.path(), launcher_program_name));

    install_programs({launcher, inventory, setup}, programs_folder, root.path());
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
