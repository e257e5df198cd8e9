#pragma once

#include "platform/dbf/structure.h"

namespace dbf {

/// The texts of the memo fields of another program's table: its .FPT file, or the older .DBT.
class MemoFile {
public:
    explicit MemoFile(const QString& table_path);

    /// The field's text in Windows-1252, without trailing blanks. A text longer than `most` is given only
    /// as far as it shows that, so that however long a text claims to be, little more than `most` is held.
    /// A text that begins in the file's header or runs past its end is damage.
    std::string read(const Column& column, const char* record, std::size_t most) const;

private:
    /// Appends `length` bytes at `offset` to `text`, or, when they stop earlier, up to the end mark; but it
    /// stops once `text` has more than `most` characters before its trailing blanks.
    void take(std::string& text, std::uint64_t offset, std::uint64_t length, std::size_t most,
              bool to_end_mark) const;

    DiskFile file_;
    bool counted_; ///< each text follows its length; otherwise it runs to an end mark
    std::uint64_t block_bytes_ = 512;
    std::uint64_t header_bytes_ = 512;
};

} // namespace dbf
