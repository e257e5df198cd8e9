#pragma once

#include "platform/dbf/draft.h"
#include "platform/dbf/key_index.h"
#include "platform/dbf/table.h"

#include <list>

namespace dbf {

class Journal;
class RecordWriter;

/// One open table, as bytes. Outside a write it holds no data: every read goes to the file. Inside one,
/// reads and changes go to its Draft.
class TableFile {
public:
    /// `path` lies in the journal's folder. Throws when the table is missing, damaged or in use.
    TableFile(Journal& journal, const QString& path, Access access);
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    const QString& path() const { return file_.path(); }
    const Structure& structure() const { return structure_; }
    /// Keeps everybody else out until the table is closed.
    void make_exclusive();
    /// The tags that writes keep current in the compound index.
    void declare_orders(const std::vector<Order>& orders);

    RecordNumber record_count();
    /// Throws unless the file holds exactly the records that its header counts, and after them at most the
    /// end mark, and the zeros that a write cut short leaves on a share that can only lengthen a file: for a
    /// table from outside, which comes in whole or not at all.
    void check_whole();
    /// Deleted records included; the range lies within a count that was just asked for.
    void read(RecordNumber first, RecordNumber count, char* into) const;
    std::vector<RecordNumber> candidates(const KeyColumns& columns, const Key& key);
    /// Builds, or brings up to date, the indexes of these keys in one reading of the table, for a caller who
    /// will want them all.
    void prepare_indexes(const std::vector<KeyColumns>& keys);

    // A write: try_lock, begin, changes, prepare, end. Transaction is what calls them.
    enum class Ending { dropped, committed, unfinished };
    bool try_lock();
    void unlock() noexcept;
    void begin();
    void prepare(std::vector<Change>& changes);
    void end(Ending ending) noexcept;

    RecordNumber append(std::string_view record);
    /// False when the record is deleted or does not exist.
    bool update(RecordNumber number, const std::function<void(char* record)>& edit);
    /// Replaces all records by those that `fill` adds; meanwhile the table still reads as before. Throws
    /// when somebody else has the table open, for the records would move under them.
    void replace(const std::function<void(RecordWriter&)>& fill, const Progress& progress);

private:
    Draft& draft();
    /// Moves the index of these columns into `held`, or begins one there.
    void hold_index(std::list<KeyIndex>& held, const KeyColumns& columns);
    void note_change(const Column& column);
    Change index_change();

    Journal& journal_;
    Access access_;
    DiskFile file_;
    Structure structure_;
    Stamp stamp_;
    std::vector<Order> orders_;
    QString index_path_;
    std::list<KeyIndex> indexes_;
    bool behind_journal_ = false;

    std::optional<Draft> draft_;
    bool replacing_ = false;
    bool keys_changed_ = false;
    bool orders_changed_ = false;
    bool had_changes_ = false;
    bool borrowed_exclusive_ = false;
};

} // namespace dbf
