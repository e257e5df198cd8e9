#pragma once

#include "platform/dbf/disk.h"

namespace dbf {

class Journal;

/// Called between two tries for a lock, with no lock held. It should take about 0.2 seconds.
using OnBusy = std::function<void()>;

/// The OnBusy of those who have no window to show a notice in.
void wait_a_moment();

/// While it lives, no table of the folder changes and none holds half a write, so the folder can be
/// copied. Its holder must not write to that folder either: it would wait for itself.
class FolderLock {
public:
    explicit FolderLock(const QString& folder, const OnBusy& on_busy = wait_a_moment);
    FolderLock(FolderLock&&) noexcept;
    FolderLock& operator=(FolderLock&&) noexcept;
    ~FolderLock();

private:
    std::unique_ptr<Journal> journal_;
};

/// Held by a program for as long as it works in a folder, so that nobody removes the folder under it. Many
/// may work in one folder at once; one who removes it holds it alone. It is a lock on the folder's journal,
/// so it reaches other processes and machines as the table locks do, and ends with its holder.
class FolderHold {
public:
    enum class Use { working, removing };

    /// Never waits. Nothing when somebody holds the folder for the other use, or for removing it. Working in
    /// a read-only folder that has no journal holds nothing, and removing one fails.
    static std::optional<FolderHold> take(const QString& folder, Use use);

private:
    explicit FolderHold(std::optional<DiskFile> journal) : journal_(std::move(journal)) {}

    std::optional<DiskFile> journal_;
};

/// Whether a file belongs to the locking and writing of its folder, so that a copy can do without it.
bool is_working_file(const QString& name);

/// Whether anybody has the table open, in this program or another.
bool is_open_elsewhere(const QString& table_path);
/// The path of a table of the folder that somebody has open, if there is one.
std::optional<QString> table_in_use(const QString& folder);

} // namespace dbf
