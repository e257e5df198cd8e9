/*
 * Serves a table's records straight from its file, and during a write from a draft laid over it.
 * record_count() compares the stamp in the file with the one last seen and drops in-memory indexes
 * that no longer fit. A write runs try_lock, begin, changes, prepare and end: prepare hands over
 * what the journal is to store, and end brings stamp_, indexes and flags into line with the
 * outcome. Of the flags, keys_changed_ raises the revision, which tells other users to drop their
 * indexes, and orders_changed_ has the compound index rebuilt.
 */
#include "platform/dbf/table_file.h"

#include "platform/dbf/compound_index.h"
#include "platform/dbf/file.h"
#include "platform/dbf/journal.h"
#include "platform/dbf/record_writer.h"

#include <QFileInfo>
#include <QScopedValueRollback>

namespace dbf {
namespace {

void lock_open(DiskFile& file, Access access) {
    // A file opened for reading cannot be locked exclusively, and its reader can do no harm.
    const bool exclusive = access == Access::exclusive && file.writable();
    if (!file.try_lock(open_lock_byte, exclusive ? os::Lock::exclusive : os::Lock::shared))
        throw file_in_use(file.path());
}

DiskFile open_settled(Journal& journal, const QString& path, Access access) {
    DiskFile file =
        journal.reading_only() ? DiskFile(path, os::Mode::read) : DiskFile::writable_if_allowed(path);
    // The lock comes before settling, and both before the constructor builds structure_ from the
    // file. This relies on file_ being declared ahead of structure_.
    lock_open(file, access);
    journal.settle(QFileInfo(path).fileName());
    return file;
}

/// Amounts change with every document, and must not cost anybody an index. So a change of a column with
/// decimals is not announced, and no index over one is kept.
bool is_watched(const Column* column) {
    return column->decimals == 0;
}

} // namespace

TableFile::TableFile(Journal& journal, const QString& path, Access access)
    : journal_(journal), access_(access), file_(open_settled(journal, path, access)), structure_(file_) {
    record_count();
}

void TableFile::make_exclusive() {
    lock_open(file_, Access::exclusive);
    access_ = Access::exclusive;
    // The lock is now the table's own, so end() must not lower it to shared.
    borrowed_exclusive_ = false;
}

void TableFile::declare_orders(const std::vector<Order>& orders) {
    // A list takes effect only when it is longer than the one held, so an empty one does not mark
    // the structure as indexed.
    if (orders.size() <= orders_.size()) return;
    orders_ = orders;
    index_path_ = companion_of(path(), ".CDX");
    structure_.mark_indexed(true);
}

RecordNumber TableFile::record_count() {
    if (draft_) return draft_->count();
    // Follows an unfinished write. The flag is cleared after settle() returns, so if that throws,
    // the next call tries again.
    if (behind_journal_) journal_.settle(QFileInfo(path()).fileName());
    behind_journal_ = false;

    Stamp now = Stamp::read(file_);
    if (now == stamp_) return now.count;
    // A read that overlaps a write may get half of each count; two alike are a true one.
    for (Stamp again = Stamp::read(file_); again != now; again = Stamp::read(file_)) now = again;
    // Records count from 1, so the offset of record count + 1 is where the last one ends. That
    // must lie within the file and not beyond table_lock_byte. Extra bytes are accepted here;
    // check_whole() is stricter.
    if (structure_.offset_of(now.count + std::uint64_t{1}) > std::min(file_.size(), table_lock_byte))
        throw damaged_file(path());
    // Growth alone keeps the indexes, because they can be extended over the new records: after 100
    // records at revision 5, a stamp of 120 at 5 keeps them, while 90 at 5 or 120 at 6 clears
    // them.
    if (now.revision != stamp_.revision || now.count < stamp_.count) indexes_.clear();
    stamp_ = now;
    return now.count;
}

void TableFile::check_whole() {
    constexpr std::size_t tail_block = 64 * 1024;
    const std::uint64_t end = structure_.offset_of(record_count() + std::uint64_t{1});
    const std::uint64_t size = file_.size();
    // A file that stops right after its last record passes without an end mark. With `end` at
    // 1000, a size of 1001 needs just the mark, and the loop below does not run.
    if (size == end) return;
    if (size < end || file_.read_up_to(end, 1) != std::string(1, end_mark)) throw damaged_file(path());
    for (std::uint64_t at = end + 1; at < size; at += tail_block) {
        const std::string tail = file_.read_up_to(at, tail_block);
        if (tail.empty()) break;
        if (tail.find_first_not_of('\0') != std::string::npos) throw damaged_file(path());
    }
}

void TableFile::read(RecordNumber first, RecordNumber count, char* into) const {
    if (draft_) return draft_->read(first, count, into);
    file_.read(structure_.offset_of(first), into, count * structure_.record_length());
}

std::vector<RecordNumber> TableFile::candidates(const KeyColumns& columns, const Key& key) {
    record_count();
    std::list<KeyIndex> held;
    hold_index(held, columns);
    const std::uint32_t revision = stamp_.revision;
    held.front().extend(*this);
    // The stamp moved while the index was growing, so it may mix two states of the table. It is
    // dropped with `held`, and the search starts again.
    if (revision != stamp_.revision) return candidates(columns, key);
    auto records = held.front().candidates(key);
    // An index over a column with decimals serves this one call, since the revision would not show
    // when it went stale.
    if (std::ranges::all_of(columns, is_watched)) indexes_.splice(indexes_.end(), held);
    return records;
}

void TableFile::prepare_indexes(const std::vector<KeyColumns>& keys) {
    record_count();
    std::list<KeyIndex> held;
    for (const KeyColumns& columns : keys) {
        if (std::ranges::all_of(columns, is_watched)) hold_index(held, columns); // others would not be kept
    }
    std::vector<KeyIndex*> growing;
    for (KeyIndex& index : held) growing.push_back(&index);
    const std::uint32_t revision = stamp_.revision;
    KeyIndex::extend_all(*this, growing);
    // Should the table have been rewritten meanwhile, whoever asks next builds afresh.
    if (revision == stamp_.revision) indexes_.splice(indexes_.end(), held);
}

void TableFile::hold_index(std::list<KeyIndex>& held, const KeyColumns& columns) {
    // Out of the list while it grows, so that a revision noticed meanwhile cannot take it away half built.
    const auto known = std::ranges::find(indexes_, columns, &KeyIndex::columns);
    if (known != indexes_.end())
        held.splice(held.end(), indexes_, known);
    else
        held.emplace_back(columns);
}

bool TableFile::try_lock() {
    if (!file_.writable()) {
        // The right to write may have been given since, and the user should not have to type it all again.
        DiskFile writable(path(), os::Mode::update);
        // The new handle gets its own open lock before it replaces the old one, so a refusal
        // leaves file_ as it was.
        lock_open(writable, Access::shared);
        file_ = std::move(writable);
    }
    // While file_ was read-only, lock_open() took a shared lock even for exclusive access; now the
    // exclusive one can be had. A refusal here throws, whereas a busy table lock below returns
    // false and can be tried again.
    if (access_ == Access::exclusive) lock_open(file_, access_);
    return file_.try_lock(table_lock_byte, os::Lock::exclusive);
}

void TableFile::unlock() noexcept {
    file_.unlock(table_lock_byte);
}

void TableFile::begin() {
    const RecordNumber count = record_count();
    // Records beyond the count mean that the count is damaged; a write would destroy them.
    const std::string beyond =
        file_.read_up_to(structure_.offset_of(count + 1), 2 * structure_.record_length());
    // Less than two records' worth of bytes is let through: with records of 50 bytes, 99 bytes
    // pass, and 100 that start with a record mark throw.
    if (beyond.size() == 2 * structure_.record_length() &&
        (beyond[0] == live_mark || beyond[0] == deleted_mark))
        throw damaged_file(path());
    draft_.emplace(file_, structure_, count);
}

Draft& TableFile::draft() {
    // The second condition keeps the `fill` callback of replace() from changing the draft it is
    // about to supersede.
    if (!draft_ || replacing_)
        throw std::logic_error(path().toStdString() + " is not named by the write, or is being rewritten");
    return *draft_;
}

RecordNumber TableFile::append(std::string_view record) {
    draft().append(record);
    // keys_changed_ is left alone, because readers notice the larger count and extend their
    // indexes. The compound index is written whole, so it has to be rebuilt.
    orders_changed_ = true;
    return draft_->count();
}

bool TableFile::update(RecordNumber number, const std::function<void(char*)>& edit) {
    if (number > draft().count() || number == 0) return false;
    std::string before(structure_.record_length(), '\0');
    draft_->read(number, 1, before.data());
    if (before.front() == deleted_mark) return false;
    std::string after = before;
    edit(after.data());
    if (after == before) return true;

    // Deleting does not by itself raise the revision, so an index in memory may go on giving this
    // record as a candidate.
    if (after.front() == deleted_mark) orders_changed_ = true;
    for (const Column& column : structure_.columns()) {
        if (column.bytes(before.data()) != column.bytes(after.data())) note_change(column);
    }
    draft_->put(number, before, after);
    return true;
}

// Columns are compared by address, so `column` must be an element of structure_.columns() and not
// a copy.
void TableFile::note_change(const Column& column) {
    keys_changed_ = keys_changed_ || is_watched(&column);
    orders_changed_ = orders_changed_ || std::ranges::any_of(orders_, [&](const Order& order) {
                          return structure_.column(order.field) == &column;
                      });
    indexes_.remove_if(
        [&](const KeyIndex& index) { return std::ranges::count(index.columns(), &column) > 0; });
}

void TableFile::replace(const std::function<void(RecordWriter&)>& fill, const Progress& progress) {
    const QString staging_path = draft().staging_path();
    if (access_ == Access::shared) {
        lock_open(file_, Access::exclusive);
        // Set once the lock is held, so that end() gives it back; a table opened exclusively keeps
        // its own.
        borrowed_exclusive_ = true;
    }
    journal_.flush();
    // Reset on every way out. If `fill` throws, adopt() is not reached and the draft keeps its
    // earlier records.
    const QScopedValueRollback busy(replacing_, true);
    RecordWriter writer(staging_path, structure_, progress);
    fill(writer);
    draft_->adopt(writer.finish(), writer.count());
    // Record numbers may have shifted, so no index built before can be extended, here or
    // elsewhere.
    keys_changed_ = orders_changed_ = true;
    indexes_.clear();
}

void TableFile::prepare(std::vector<Change>& changes) {
    had_changes_ = draft().is_changed();
    if (!had_changes_) return;
    std::optional<Change> index;
    // Building the index reads the table through its draft, so it is done before to_change(),
    // though the table's change goes first in the list. An index file of size 0 is rebuilt even
    // when no tag was touched.
    if (!orders_.empty() && (orders_changed_ || file_size(index_path_) == 0)) index = index_change();
    // end() repeats this sum for stamp_, and the two must agree: at revision 7, a change in a
    // watched column gives 8, and an append alone leaves 7.
    changes.push_back(draft_->to_change(stamp_.revision + (keys_changed_ ? 1 : 0)));
    if (index) changes.push_back(std::move(*index));
}

Change TableFile::index_change() {
    CompoundIndex index(structure_, orders_);
    for (Cursor cursor(*this); const char* record = cursor.next();) index.add(cursor.number(), record);
    Change change{.file = QFileInfo(index_path_).fileName()};
    change.patches.push_back({0, index.bytes()});
    change.size = change.patches.front().bytes.size();
    return change;
}

void TableFile::end(Ending ending) noexcept {
    // Lets release() call this after a commit, or for a table whose begin() was not reached.
    if (!draft_) return;
    if (ending == Ending::committed) {
        // The indexes followed the draft, so they are good for what is now stored.
        stamp_ = {draft_->count(), stamp_.revision + (keys_changed_ ? 1 : 0)};
    } else if (had_changes_ || draft_->is_changed()) {
        // They followed changes that the file may not hold.
        indexes_.clear();
    }
    if (ending == Ending::dropped) draft_->withdraw();
    // Makes the next record_count() settle the journal before it reads the stamp.
    behind_journal_ = ending == Ending::unfinished;
    draft_.reset();
    keys_changed_ = orders_changed_ = had_changes_ = false;
    try {
        if (std::exchange(borrowed_exclusive_, false)) lock_open(file_, Access::shared);
    } catch (const Failure&) { // Others then stay out until the table is closed.
    }
}

} // namespace dbf
