/*
 * Finds the installation's root folder and turns paths typed in the DOS manner into real ones. A
 * setting file in the programs folder records the root. A Drive stands on the folder above that
 * root, which plays the part of the drive's top folder, and resolve() places typed paths under it,
 * on the floppy or in the working folder.
 */
#include "platform/desktop/drive.h"

#include "base/file_names.h"

#include <QDir>
#include <QOperatingSystemVersion>
#include <QStorageInfo>

namespace {

constexpr bool has_drive_letters = QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;

QString absolute(const QString& path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool begins_with_drive_letter(const QString& path) {
    return path.size() >= 2 && path[0].isLetter() && path[1] == ':';
}

constexpr auto root_key = "raiz=";

} // namespace

QString installed_root(const QString& programs_folder) {
    const QString setting = QDir(programs_folder).filePath(installation_setting_name);
    QString root;
    try {
        for (const QString& line : QString::fromUtf8(dbf::read_whole_file(setting)).split('\n')) {
            // The last matching line wins, and trimmed() also removes the carriage return of a
            // Windows line ending.
            if (line.startsWith(root_key)) root = line.mid(QString(root_key).size()).trimmed();
        }
    } catch (const Failure&) {
    }
    // A file that could not be read ends here too, with `root` still empty. A relative root is
    // refused because it would depend on the working folder.
    if (root.isEmpty() || QDir::isRelativePath(root)) {
        throw Failure(
            QString("La instalación no dice dónde está la carpeta %1: falta su línea \"%2\" en %3.\n"
                    "Vuelva a instalar el sistema.")
                .arg(root_folder_name, root_key, QDir::toNativeSeparators(setting)));
    }
    return QDir::cleanPath(root);
}

// Makes the path absolute, since installed_root() refuses a relative one.
void write_installed_root(const QString& programs_folder, const QString& root_folder) {
    dbf::write_whole_file(
        QDir(programs_folder).filePath(installation_setting_name),
        ("[TOL-VUR]\n" + QString(root_key) + QDir::cleanPath(absolute(root_folder)) + '\n').toStdString());
}

Drive Drive::of_root(const QString& root_folder) {
    return {absolute(QDir(root_folder).filePath(".."))};
}

// A year lies two levels below the root: /srv/R/E/Y gives the root /srv/R, and so the drive folder
// /srv.
Drive Drive::of_year(const QString& year_folder) {
    return of_root(QDir(year_folder).filePath("../.."));
}

QString Drive::machine_floppy() {
    return has_drive_letters ? "A:/" : "";
}

bool Drive::has_disk_in_floppy() const {
    return !floppy.isEmpty() && QStorageInfo(floppy).isReady();
}

QString Drive::root() const {
    return path(root_folder_name);
}

QString Drive::xls_folder() const {
    return path(R"(\PEL-VURW\xls\)");
}

std::vector<dbf::HeldFolder> Drive::hold_xls_folder() const {
    return hold_typed_folder(xls_folder());
}

std::vector<dbf::HeldFolder> Drive::hold_typed_folder(const QString& typed_folder) const {
    if (folder.isEmpty()) return {};
    const QString base = absolute(folder);
    const QString relative = QDir(base).relativeFilePath(absolute(typed_folder));
    // Gives nothing for a folder outside the drive. With /srv as base, /srv/a/b becomes "a/b" and
    // is held, while /home becomes "../home" and is not.
    if (relative == ".." || relative.startsWith("../") || QDir::isAbsolutePath(relative)) return {};
    return dbf::hold_down(base, relative == "." ? "" : relative);
}

QString Drive::path(const QString& drive_relative) const {
    return path_in(folder, drive_relative);
}

QString Drive::resolve(const QString& typed, const QString& working_folder) const {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return {};
    // Tested before other drive letters, which would be stripped and placed under the drive
    // folder.
    if (text.startsWith("A:", Qt::CaseInsensitive))
        return floppy.isEmpty() ? "" : path_in(floppy, text.mid(2));

    const QString place = absolute(QDir(working_folder).filePath(QString(text).replace('\\', '/')));
    if (has_drive_letters) {
        // A share also starts with a slash or backslash, so it must be told apart from a path that
        // starts at the drive's top.
        const bool is_share = text.startsWith(R"(\\)") || text.startsWith("//");
        return !is_share && (text.startsWith('\\') || text.startsWith('/')) ? path(text) : place;
    }
    // Here a letter means the drive folder, so C:\x and \x lead to the same place, while /x stays
    // a path of the system itself.
    if (begins_with_drive_letter(text)) return path(text.mid(2));
    return text.startsWith('\\') ? path(text) : path_in("/", place);
}
