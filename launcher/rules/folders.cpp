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

dbf::Listing listing_of(const QString& folder) {
    try {
        return dbf::list_folder(folder);
    } catch (const Failure&) {
        if (dbf::is_link(folder)) throw;
        throw failure_about("No se puede leer la carpeta %1.", folder);
    }
}

/// Everything in it, itself last. What it holds was made by this program, so nothing is left behind.
void remove_tree(const QString& folder) {
    const dbf::Listing listing = listing_of(folder);
    for (const QString& inner : listing.folders) remove_tree(inner);
    for (const QString& path : listing.files + listing.others) {
        try {
            dbf::remove_file(path);
        } catch (const Failure&) { // a folder with the name of a file
            remove_tree(path);
        }
    }
    dbf::remove_folder(folder);
}

} // namespace

void require_absent(const QString& path) {
    if (dbf::has_entry(path)) {
        throw failure_about("La carpeta %1 ya existe. Cámbiele el nombre o muévala, y vuelva a intentar.",
                            path);
    }
}

void require_folder(const QString& path) {
    dbf::require_plain_folder(path);
}

QString make_folder(const QString& parent, const QString& name) {
    QString path = QDir(parent).filePath(name);
    dbf::make_folder(path);
    return path;
}

QStringList copy_files(const QString& from, const QString& to, const dbf::Progress& progress,
                       NotPlain not_plain) {
    const dbf::Listing listing = listing_of(from);
    if (not_plain == NotPlain::refused && !listing.others.isEmpty())
        throw dbf::not_plain_file(listing.others.front());
    QStringList originals;
    for (const QString& file : listing.files) {
        const QString name = QFileInfo(file).fileName();
        if (dbf::is_working_file(name)) continue;
        dbf::copy_file(file, QDir(to).filePath(name), progress);
        originals << file;
    }
    dbf::flush_folder(to);
    return originals;
}

void remove_working_files(const QString& folder) {
    for (const QString& file : listing_of(folder).files) {
        if (dbf::is_working_file(QFileInfo(file).fileName())) dbf::remove_file(file);
    }
}

NewFolder::NewFolder(const QString& parent)
    : parent_(parent),
      path_(make_folder(parent, dbf::temporary_beside(QDir(parent).absoluteFilePath("NUEVA")))) {}

NewFolder::~NewFolder() {
    if (kept_) return;
    try {
        remove_tree(path_);
    } catch (const Failure&) { // a leftover folder under a temporary name costs only its space
    }
}

void NewFolder::name_as(const QString& name) {
    const QString target = path_in(parent_, name);
    require_absent(target);
    dbf::flush_folder(path_);
    // The step may also fail after the folder has moved. Where it is cannot be told once a folder on the way
    // is no longer one: then it keeps the name that it had.
    const auto follow = qScopeGuard([&] {
        try {
            if (!dbf::has_entry(path_)) path_ = target;
        } catch (const Failure&) {
        }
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
