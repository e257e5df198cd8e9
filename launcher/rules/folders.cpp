#include "launcher/rules/folders.h"

#include "base/file_names.h"
#include "common/data/company_tables.h"
#include "platform/dbf/disk.h"
#include "platform/dbf/folder_lock.h"
#include "platform/dbf/journal.h"

#include <QDir>
#include <QScopeGuard>

namespace {

Failure failure_about(const char* text, const QString& path) {
    return Failure(QString(text).arg(QDir::toNativeSeparators(path)));
}

QFileInfoList files_of(const QString& folder) {
    if (!QDir(folder).isReadable()) throw failure_about("No se puede leer la carpeta %1.", folder);
    return plain_files(folder);
}

} // namespace

void require_absent(const QString& path) {
    if (const QFileInfo entry(path); entry.exists() || entry.isSymLink()) {
        throw failure_about("La carpeta %1 ya existe. Cámbiele el nombre o muévala, y vuelva a intentar.",
                            path);
    }
}

void require_folder(const QString& path) {
    dbf::require_plain_folder(path);
}

QString make_folder(const QString& parent, const QString& name) {
    QString path = QDir(parent).filePath(name);
    if (!QDir().mkdir(path)) throw failure_about("No se pudo crear la carpeta %1.", path);
    return path;
}

QStringList copy_files(const QString& from, const QString& to, const dbf::Progress& progress) {
    QStringList originals;
    for (const QFileInfo& file : files_of(from)) {
        if (dbf::is_working_file(file.fileName())) continue;
        dbf::copy_file(file.filePath(), QDir(to).filePath(file.fileName()), progress);
        originals << file.filePath();
    }
    dbf::flush_folder(to);
    return originals;
}

void remove_working_files(const QString& folder) {
    for (const QFileInfo& file : files_of(folder)) {
        if (dbf::is_working_file(file.fileName())) dbf::remove_file(file.filePath());
    }
}

void remove_folder(const QString& path) {
    if (!QDir().rmdir(path)) throw failure_about("No se pudo quitar la carpeta %1.", path);
}

NewFolder::NewFolder(const QString& parent)
    : parent_(parent),
      path_(make_folder(parent, dbf::temporary_beside(QDir(parent).absoluteFilePath("NUEVA")))) {}

NewFolder::~NewFolder() {
    if (!kept_) QDir(path_).removeRecursively();
}

void NewFolder::name_as(const QString& name) {
    const QString target = path_in(parent_, name);
    require_absent(target);
    dbf::flush_folder(path_);
    // The step may also fail after the folder has moved.
    const auto follow = qScopeGuard([&] {
        if (!QFileInfo::exists(path_)) path_ = target;
    });
    dbf::replace_file(path_, target);
}

Verdict NewFolder::register_with(Tables& root, const std::function<Verdict(Write&)>& body) {
    try {
        Verdict verdict = root.write<EMPRESAS>(body);
        kept_ = !verdict;
        return verdict;
    } catch (const dbf::UnfinishedWrite&) {
        kept_ = true;
        throw;
    }
}
