/*
 * Lays pending record changes over a table that it only reads, and finally turns them into
 * patches. A read takes the base records first, then lays changed and appended ones over them, so
 * it sees the table as the commit would leave it. Once adopt() has handed over a staged file, that
 * file is the base, and large changes spill into it early. to_change() ends the work; withdraw()
 * is for undoing its keep().
 */
#include "platform/dbf/draft.h"

#include <QDir>
#include <utility>

namespace dbf {
namespace {

/// With a staged file at hand, changes beyond this many bytes go there instead of staying in memory.
constexpr std::size_t spill_bytes = 8 << 20;

} // namespace

Draft::Draft(const DiskFile& table, const Structure& structure, RecordNumber stored_count)
    : table_(table), structure_(structure), base_count_(stored_count) {}

RecordNumber Draft::count() const {
    return base_count_ + appended_.size() / structure_.record_length();
}

void Draft::read(RecordNumber first, RecordNumber count, char* into) const {
    const std::size_t length = structure_.record_length();
    const RecordNumber end = first + count;
    if (end - 1 > this->count()) throw std::logic_error("a table shrank under a scan");
    // The read splits here. With 10 base records and 3 appended, reading 4 from number 9 gives end
    // 13 and first_appended 11: two records come from the file, two from the start of appended_.
    const RecordNumber first_appended = std::clamp(base_count_ + 1, first, end);
    const std::size_t base_bytes = (first_appended - first) * length;

    (staged_ ? *staged_ : table_).read(structure_.offset_of(first), into, base_bytes);
    for (auto at = changed_.lower_bound(first); at != changed_.end() && at->first < end; ++at)
        at->second.bytes.copy(into + (at->first - first) * length, length);
    if (first_appended < end)
        appended_.copy(into + base_bytes, (end - first_appended) * length,
                       (first_appended - base_count_ - 1) * length);
}

void Draft::append(std::string_view record) {
    structure_.check_room_for(count() + std::uint64_t{1});
    appended_ += record;
    spill_if_large();
}

void Draft::put(RecordNumber number, std::string_view before, std::string_view after) {
    if (number > base_count_) {
        after.copy(&appended_[(number - base_count_ - 1) * after.size()], after.size());
        return;
    }
    const std::size_t begin = std::mismatch(after.begin(), after.end(), before.begin()).first - after.begin();
    const std::size_t end = after.rend() - std::mismatch(after.rbegin(), after.rend(), before.rbegin()).first;
    Changed& changed = changed_[number];
    // `before` may itself be an earlier change, so the stretch has to cover both: 2..4 and then
    // 7..9 gives 2..9. A new entry's SIZE_MAX and 0 give way to the first stretch.
    changed = {std::string(after), std::min(begin, changed.begin), std::max(end, changed.end)};
    spill_if_large();
}

QString Draft::staging_path() const {
    const QFileInfo table(table_.path());
    const QString first = table.dir().filePath(staged_name(table.fileName(), false));
    // Two names take turns, so the next staged file never replaces the one still being read as the
    // base.
    if (!staged_ || staged_->path() != first) return first;
    return table.dir().filePath(staged_name(table.fileName(), true));
}

void Draft::adopt(std::unique_ptr<TemporaryFile> staged, RecordNumber count) {
    staged_ = std::move(staged);
    base_count_ = count;
    changed_.clear();
    appended_.clear();
}

std::vector<Patch> Draft::take_patches() {
    std::vector<Patch> patches;
    for (const auto& [number, changed] : changed_) {
        // Neighbouring records make one patch, and so one call.
        const bool follows = changed_.contains(number - 1);
        // If records 5 and 6 of 100 bytes changed in 10..20 and 0..3, the patch starts at byte 10
        // of record 5 and runs 93 bytes, through byte 3 of record 6.
        const std::size_t begin = follows ? 0 : changed.begin;
        const std::size_t end = changed_.contains(number + 1) ? changed.bytes.size() : changed.end;
        if (!follows) patches.push_back({structure_.offset_of(number) + begin, {}});
        patches.back().bytes.append(changed.bytes, begin, end - begin);
    }
    changed_.clear();
    if (!appended_.empty()) {
        const std::uint64_t offset = structure_.offset_of(base_count_ + 1);
        // count() still needs appended_ here, and the offset above needed the old base_count_, so
        // appended_ is emptied last.
        base_count_ = count();
        patches.push_back({offset, std::exchange(appended_, {}) + end_mark});
    }
    return patches;
}

void Draft::spill_if_large() {
    if (!staged_ || appended_.size() + changed_.size() * structure_.record_length() < spill_bytes) return;
    for (const Patch& patch : take_patches()) staged_->write(patch.offset, patch.bytes);
}

Change Draft::to_change(std::uint32_t revision) {
    Change change{.file = QFileInfo(table_.path()).fileName(), .patches = take_patches()};
    // The header goes last, so that a reader never counts a record that is not there yet.
    change.patches.push_back({0, structure_.stamped({base_count_, revision})});
    change.size = structure_.offset_of(base_count_ + 1) + sizeof end_mark;
    if (staged_) {
        // With a staged file the change carries no patches, just the file's name: everything is
        // written and flushed into it before keep() stops its removal.
        for (const Patch& patch : std::exchange(change.patches, {}))
            staged_->write(patch.offset, patch.bytes);
        staged_->flush();
        staged_->keep();
        change.staged = QFileInfo(staged_->path()).fileName();
    }
    return change;
}

void Draft::withdraw() {
    if (staged_) staged_->keep(false);
}

} // namespace dbf
