#pragma once

#include "platform/dbf/structure.h"

namespace dbf {

/// Writes a whole table file from its start, in large blocks, under a temporary name.
class RecordWriter {
public:
    RecordWriter(const QString& path, Structure structure, Progress progress);

    const Structure& structure() const { return structure_; }
    RecordNumber count() const { return count_; }

    void add(const char* record);
    /// The complete file, not yet flushed.
    std::unique_ptr<TemporaryFile> finish();

private:
    void write_block();

    std::unique_ptr<TemporaryFile> file_;
    Structure structure_;
    Progress progress_;
    std::string block_;
    std::uint64_t written_ = 0;
    RecordNumber count_ = 0;
};

} // namespace dbf
