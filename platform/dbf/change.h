#pragma once

// What a write does to the files of a folder, and its form in the journal.

#include "platform/dbf/disk.h"

#include <vector>

namespace dbf {

struct Patch {
    std::uint64_t offset = 0;
    std::string bytes;

    std::uint64_t end() const { return offset + bytes.size(); }
};

/// Making a change twice, or again after half of it, gives the same file as making it once.
struct Change {
    QString file;   ///< a table or an index, by its name within the folder
    QString staged; ///< when named, this file of the folder is first copied over it
    std::vector<Patch> patches;
    std::uint64_t size = 0; ///< what lies beyond is cut off
};

constexpr std::string_view journal_mark = "TOLVURJ1";

std::string encode_journal(const std::vector<Change>& changes);

/// Nothing when the journal is clear or torn. Throws when it is whole but makes no sense, or names
/// anything but the tables and indexes of its own folder.
std::vector<Change> read_journal(const DiskFile& journal);

/// The names under which a table's next contents are staged. A second pass over the table reads the one
/// while it writes the other.
QString staged_name(const QString& table_file, bool second);
bool is_staged_name(const QString& name);
bool is_index_name(const QString& name);

} // namespace dbf
