#pragma once

#include "platform/dbf/column.h"

namespace dbf {

class TableFile;

using KeyColumns = std::vector<const Column*>;

/// The values of a key's fields in one string, the same whether they come from a caller or from a record.
class Key {
public:
    void add(const QString& text);
    void add(Whole number);
    void add(Date date);
    void add(bool logical);

    void read(const KeyColumns& columns, const char* record);
    std::uint32_t hash() const;
    bool operator==(const Key& other) const { return bytes_ == other.bytes_; }

private:
    void add_bytes(std::string_view text);

    std::string bytes_;
    std::string scratch_;
};

/// Which records may hold a key. It keeps only hashes, in about ten bytes per record, so whoever asks reads
/// the records and checks them.
class KeyIndex {
public:
    explicit KeyIndex(KeyColumns columns) : columns_(std::move(columns)) {}

    const KeyColumns& columns() const { return columns_; }
    /// Takes in the records appended since the last call.
    void extend(TableFile& file);
    /// The same for several indexes of one table, reading it once.
    static void extend_all(TableFile& file, const std::vector<KeyIndex*>& indexes);
    /// In stored order.
    std::vector<RecordNumber> candidates(const Key& key) const;

private:
    struct Entry {
        std::uint32_t hash = 0;
        RecordNumber earlier = 0; ///< in the same bucket
    };

    void link_from(std::size_t first);

    KeyColumns columns_;
    std::vector<Entry> entries_{1};       ///< by record number
    std::vector<RecordNumber> latest_{0}; ///< by bucket; the size is a power of two
};

} // namespace dbf
