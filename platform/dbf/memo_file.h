#pragma once

#include "platform/dbf/structure.h"

namespace dbf {

/// The texts of the memo fields of another program's table: its .FPT file, or the older .DBT.
class MemoFile {
public:
    explicit MemoFile(const QString& table_path);

    /// The field's whole text, in Windows-1252.
    std::string read(const Column& column, const char* record) const;

private:
    DiskFile file_;
    bool counted_; ///< each text follows its length; otherwise it runs to an end mark
    std::uint64_t block_bytes_ = 512;
};

} // namespace dbf
