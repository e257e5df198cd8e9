#pragma once

#include "platform/dbf/column.h"
#include "platform/dbf/disk.h"

namespace dbf {

constexpr char live_mark = ' ';
constexpr char deleted_mark = '*';
constexpr char end_mark = 0x1A;

/// Locks stand beyond the data, so a table may not grow into them.
constexpr std::uint64_t table_lock_byte = 0x7FFFFFFE;
constexpr std::uint64_t open_lock_byte = 0x7FFFFFFF;

/// What a write changes in a table's header.
struct Stamp {
    RecordNumber count = 0;
    /// Moves on when records change place or a key changes, which tells other users to forget the
    /// indexes they hold in memory. Kept in bytes that the format leaves free.
    std::uint32_t revision = 0;

    static Stamp read(const DiskFile& file);
    bool operator==(const Stamp&) const = default;
};

/// What a table's header says about its records.
class Structure {
public:
    /// Of a new table.
    Structure(const Schema& schema, const QString& table);
    /// Of an existing one; throws unless the header is sound.
    explicit Structure(const DiskFile& file);

    const QString& table() const { return table_; }
    const std::vector<Column>& columns() const { return columns_; }
    /// Found without regard to case; null when there is none.
    const Column* column(std::string_view name) const;

    std::size_t record_length() const { return blank_record_.size(); }
    const std::string& blank_record() const { return blank_record_; }
    std::uint64_t offset_of(std::uint64_t record) const {
        return header_.size() + (record - 1) * record_length();
    }
    /// Throws when a file cannot hold that many records.
    void check_room_for(std::uint64_t count) const;

    const std::string& header() const { return header_; }
    /// The header's first bytes, as they are to stand after a write made today.
    std::string stamped(Stamp stamp) const;
    void mark_indexed(bool indexed);

private:
    void add(Column column);

    QString table_;
    std::string header_;
    std::vector<Column> columns_;
    std::string blank_record_{live_mark};
};

/// The file of the same name as a table's, with another suffix; found without regard to case.
QString companion_of(const QString& table_path, const QString& suffix);

} // namespace dbf
