/*
 * Coordinates programs that share a folder of tables, through locks on its journal and table
 * files. FolderLock keeps trying for the journal's lock and then recovers, while FolderHold and
 * is_open_elsewhere try open_lock_byte once and report a refusal.
 */
#include "platform/dbf/folder_lock.h"

#include "base/file_names.h"
#include "platform/dbf/file.h"
#include "platform/dbf/journal.h"
#include "platform/dbf/structure.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>

namespace dbf {

void wait_a_moment() {
    QThread::msleep(200);
}

// Recovery runs only once the lock is held. on_busy replaces the pause between attempts, so it has
// to wait by itself, or throw to give up.
FolderLock::FolderLock(const QString& folder, const OnBusy& on_busy)
    : journal_(std::make_unique<Journal>(folder)) {
    while (!journal_->try_lock()) on_busy ? on_busy() : wait_a_moment();
    journal_->recover();
}

FolderLock::FolderLock(FolderLock&&) noexcept = default;
FolderLock& FolderLock::operator=(FolderLock&&) noexcept = default;
FolderLock::~FolderLock() = default;

std::optional<FolderHold> FolderHold::take(const QString& folder, Use use) {
    const QString path = path_in(folder, journal_name);
    std::optional<DiskFile> journal;
    if (use == Use::removing) {
        journal.emplace(path, os::Mode::create);
    } else {
        journal = DiskFile::created_if_allowed(path);
        // With neither a created journal nor an existing one, the hold is granted without a lock.
        if (!journal && has_entry(path)) journal.emplace(path, os::Mode::read);
    }
    const os::Lock kind = use == Use::working ? os::Lock::shared : os::Lock::exclusive;
    if (journal && !journal->try_lock(open_lock_byte, kind)) return std::nullopt;
    return FolderHold(std::move(journal));
}

bool is_working_file(const QString& name) {
    // ~orders.0a1b2c matches, ~orders.dbf does not.
    static const QRegularExpression temporary(R"(^~.+\.[0-9a-f]{5,8}$)"); // see temporary_beside
    return name.compare(journal_name, Qt::CaseInsensitive) == 0 || is_staged_name(name) ||
           temporary.match(name).hasMatch();
}

bool is_open_elsewhere(const QString& table_path) {
    DiskFile file = DiskFile::writable_if_allowed(table_path);
    // Without write access a shared lock is tried, which only an exclusive holder elsewhere
    // refuses.
    return !file.try_lock(open_lock_byte, file.writable() ? os::Lock::exclusive : os::Lock::shared);
}

std::optional<QString> table_in_use(const QString& folder) {
    for (const QString& table : list_folder(folder, {"*.DBF"}).files) {
        if (is_open_elsewhere(table)) return table;
    }
    return std::nullopt;
}

} // namespace dbf
