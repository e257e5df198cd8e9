#pragma once

#include "platform/dbf/schema.h"

#include <functional>
#include <memory>

namespace dbf {

class TableFile;

/// Walks over live records, reading them in blocks. It does not see records appended after it was made.
class Cursor {
public:
    using Filter = std::function<bool(const char* record)>;

    /// From `first` to the end of the table.
    explicit Cursor(TableFile& file, RecordNumber first = 1);
    /// The given records in the given order; near neighbours share a read.
    Cursor(TableFile& file, std::vector<RecordNumber> records, Filter filter = {});

    /// The next record's bytes, valid until the next call; null at the end.
    const char* next() {
        if (run_left_ == 0 || record_[length_] != ' ') return seek();
        --run_left_;
        ++number_;
        return record_ += length_;
    }
    RecordNumber number() const { return number_; }

private:
    const char* seek();
    bool step();
    RecordNumber span_to_read() const;

    TableFile* file_;
    std::size_t length_;
    RecordNumber count_;
    std::optional<std::vector<RecordNumber>> chosen_;
    std::size_t chosen_done_ = 0;
    Filter filter_;

    std::unique_ptr<char[]> block_;
    RecordNumber block_capacity_ = 0;
    RecordNumber block_first_ = 0;
    RecordNumber block_count_ = 0;

    const char* record_ = nullptr;
    RecordNumber number_ = 0;
    RecordNumber run_left_ = 0; ///< records to visit that follow `record_` in the block
};

} // namespace dbf
