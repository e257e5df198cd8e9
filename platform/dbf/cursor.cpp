/*
 * Delivers the live records of a table one by one, either from a starting number on or from a
 * chosen list. seek calls step until a record is live and passes the filter; step moves to the
 * next number and, when that lies outside the block in memory, reads a new block as long as
 * span_to_read allows. The block's memory is reused, so a new read overwrites earlier records.
 */
#include "platform/dbf/cursor.h"

#include "platform/dbf/table_file.h"

namespace dbf {
namespace {

/// Small enough to be decoded while it is still in the processor's cache.
constexpr std::size_t block_bytes = 256 * 1024;
/// Reading over a gap this long costs less than another call.
constexpr std::size_t cheap_gap_bytes = 4096;

} // namespace

// Starts one before the first record, since step adds 1 before it reads; a `first` of 0 counts as
// 1.
Cursor::Cursor(TableFile& file, RecordNumber first)
    : file_(&file),
      length_(file.structure().record_length()),
      count_(file.record_count()),
      number_(std::max<RecordNumber>(first, 1) - 1) {}

Cursor::Cursor(TableFile& file, std::vector<RecordNumber> records, Filter filter) : Cursor(file) {
    std::erase_if(records, [&](RecordNumber record) { return record == 0 || record > count_; });
    chosen_ = std::move(records);
    filter_ = std::move(filter);
}

const char* Cursor::seek() {
    while (step()) {
        if (*record_ == deleted_mark) continue;
        if (*record_ != live_mark) throw damaged_file(file_->path());
        if (!filter_ || filter_(record_)) return record_;
    }
    return nullptr;
}

bool Cursor::step() {
    if (chosen_ ? chosen_done_ == chosen_->size() : number_ >= count_) return false;
    number_ = chosen_ ? (*chosen_)[chosen_done_++] : number_ + 1;
    if (number_ < block_first_ || number_ - block_first_ >= block_count_) {
        block_first_ = number_;
        block_count_ = span_to_read();
        if (block_count_ > block_capacity_) {
            block_capacity_ = block_count_;
            block_ = std::make_unique_for_overwrite<char[]>(block_capacity_ * length_);
        }
        file_->read(block_first_, block_count_, block_.get());
    }
    record_ = block_.get() + (number_ - block_first_) * length_;
    // next() does not ask the filter while a run lasts, so chosen records, the only ones that can
    // have a filter, get no run.
    run_left_ = chosen_ ? 0 : block_first_ + block_count_ - 1 - number_;
    return true;
}

RecordNumber Cursor::span_to_read() const {
    const auto most = static_cast<RecordNumber>(block_bytes / length_);
    if (!chosen_) return std::min(most, count_ - number_ + 1);
    RecordNumber last = number_;
    for (std::size_t at = chosen_done_; at < chosen_->size(); ++at) {
        const RecordNumber next = (*chosen_)[at];
        // With 100-byte records, 10 and 40 share a read (3000 bytes apart), but 10 and 60 do not
        // (5000). A number lower than the one before also ends the span.
        if (next < last || next - number_ >= most || (next - last) * length_ > cheap_gap_bytes) break;
        last = next;
    }
    return last - number_ + 1;
}

} // namespace dbf
