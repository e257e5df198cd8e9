#pragma once

// A folder's journal makes a write whole or absent. Its invariants:
//
// 1. Tables change only under the journal's lock, and only as a flushed journal says.
// 2. The write has happened once its journal is flushed. Before that no table has been touched; after
//    that, whoever next takes the lock or opens a table finishes it.
// 3. The journal is cleared only when the tables are flushed. The clearing itself need not be: making the
//    same changes again is harmless, and the next write flushes its own journal over this one.
// 4. A staged file is flushed before the journal that names it, and removed only after that journal is
//    durably cleared.
// 5. The journal file is never removed, for its lock is what keeps writers apart.

#include "platform/dbf/change.h"

namespace dbf {

constexpr const char* journal_name = "DIARIO.JNL";

/// The write is safe in the journal, but the tables could not be brought up to it yet.
class UnfinishedWrite : public Failure {
public:
    explicit UnfinishedWrite(const std::exception& cause);
};

class Journal {
public:
    enum class Use {
        writing,
        /// A folder that is only read, such as an import's source: its journal is opened for reading and
        /// never recovered, and a save left unfinished there refuses the reading, naming the folder.
        reading_only,
    };

    explicit Journal(const QString& folder, Use use = Use::writing);
    bool reading_only() const { return use_ == Use::reading_only; }

    const QString& folder() const { return folder_; }

    /// Never waits. In a read-only folder it only keeps out those who may write.
    bool try_lock();
    void unlock() noexcept;
    bool is_locked() const { return locked_; }

    /// Under the lock: finishes a complete journal and discards a torn one.
    void recover();
    /// Under the lock. Throws UnfinishedWrite when the changes will be made later, and any other Failure
    /// when they never will.
    void commit(const std::vector<Change>& changes, const Progress& progress);

    /// For one who is about to read `table_file` and holds no lock: recovers unless a live writer is at
    /// work, and never waits for that one.
    void settle(const QString& table_file);
    /// After this no power cut brings a finished write back, so the files it named may be replaced.
    void flush();

private:
    bool open_existing();
    bool is_marked() const;
    QString path_of(const QString& name) const;
    std::vector<DiskFile> open_targets(const std::vector<Change>& changes) const;
    void check_applicable(const Change& change) const;
    void record(const std::vector<Change>& changes);
    void apply(const std::vector<Change>& changes, std::vector<DiskFile> targets, const Progress& progress);
    void clear();
    void discard_torn();
    void remove_staged_files();

    QString folder_;
    Use use_;
    QString path_;
    std::optional<DiskFile> file_;
    bool locked_ = false;
    bool swept_ = false;
};

} // namespace dbf
