/*
 * Gathers records in memory behind the header, writes them out in blocks of about a megabyte, and
 * closes the file with an end mark and the final count.
 */
#include "platform/dbf/record_writer.h"

namespace dbf {
namespace {

constexpr std::size_t block_bytes = 1 << 20;

} // namespace

RecordWriter::RecordWriter(const QString& path, Structure structure, Progress progress)
    : file_(std::make_unique<TemporaryFile>(path)),
      structure_(std::move(structure)),
      progress_(std::move(progress)),
      block_(structure_.header()) {}

void RecordWriter::add(const char* record) {
    structure_.check_room_for(count_ + 1);
    ++count_;
    block_.append(record, structure_.record_length());
    if (block_.size() >= block_bytes) write_block();
}

std::unique_ptr<TemporaryFile> RecordWriter::finish() {
    block_ += end_mark;
    write_block();
    // The count is known only now, so the header's first 32 bytes, which went out with the first
    // block, are written over.
    file_->write(0, structure_.stamped({.count = count_}));
    return std::move(file_);
}

void RecordWriter::write_block() {
    file_->write(written_, block_);
    if (block_.size() >= block_bytes) file_->start_flush();
    written_ += block_.size();
    block_.clear();
    if (progress_) progress_();
}

} // namespace dbf
