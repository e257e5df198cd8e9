/*
 * Finds the records that may hold a key by its hash, without keeping the keys. extend_all reads
 * the records past the end of each index and hashes their key fields through Key; link_from then
 * chains each record to the one before it in its bucket, and candidates walks that chain. entries_
 * goes by record number from 1, so its size is also the next record to take in, and 0 can end a
 * chain. A caller must add the values of a Key in the order of the index's columns, or its bytes
 * will not match.
 */
#include "platform/dbf/key_index.h"

#include "base/text.h"
#include "platform/dbf/bytes.h"
#include "platform/dbf/cursor.h"
#include "platform/dbf/table_file.h"

namespace dbf {
namespace {

/// Marks the entry of a deleted record; no key hashes to it.
constexpr std::uint32_t no_hash = 0;

/// The stored bytes of the key last met. A document's lines follow one another, so most repeat it.
class LastKey {
public:
    explicit LastKey(const KeyColumns& columns) {
        for (const Column* column : columns) {
            // One span covers all key columns: offset 1 with width 4 and offset 10 with width 3
            // give bytes 1 to 12. Other fields in between are compared too, which can cost a
            // needless reading of the key but never hide a change.
            begin_ = std::min<std::size_t>(begin_, column->offset);
            end_ = std::max<std::size_t>(end_, column->offset + column->width);
        }
    }

    /// The record's key is the last one from here on.
    bool differs_from(const char* record) {
        const std::string_view stored(record + begin_, end_ - begin_);
        if (stored == bytes_) return false;
        bytes_ = stored;
        return true;
    }

private:
    std::size_t begin_ = SIZE_MAX;
    std::size_t end_ = 0;
    std::string bytes_;
};

} // namespace

void Key::add(const QString& text) {
    std::string bytes = encode_1252(text);
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so everything is
    // erased.
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    add_bytes(bytes.erase(0, bytes.find_first_not_of(' ')));
}

void Key::add(Whole number) {
    append_little(bytes_, number);
}

void Key::add(Date date) {
    add(Whole{date.toJulianDay()});
}

void Key::add(bool logical) {
    bytes_ += logical ? 'T' : 'F';
}

void Key::add_bytes(std::string_view text) {
    bytes_ += text;
    // The end mark keeps neighbouring texts apart: without it "AB", "C" and "A", "BC" would make
    // the same key.
    bytes_ += '\0';
}

void Key::read(const KeyColumns& columns, const char* record) {
    bytes_.clear();
    for (const Column* column : columns) {
        switch (column->kind()) {
        case Kind::text: add_bytes(column->read_key(record, scratch_)); break;
        // Read with 0 decimals, so a caller has to add the same whole number.
        case Kind::number: add(column->read_number(record, 0)); break;
        case Kind::date: add(column->read_date(record)); break;
        default: add(column->read_logical(record));
        }
    }
}

std::uint32_t Key::hash() const {
    // A hash of 0 becomes 1, since 0 marks an entry without a key. Sharing 1 with other keys only
    // adds a candidate.
    return std::max(static_cast<std::uint32_t>(hash_of(bytes_)), no_hash + 1);
}

void KeyIndex::extend(TableFile& file) {
    extend_all(file, {this});
}

void KeyIndex::extend_all(TableFile& file, const std::vector<KeyIndex*>& indexes) {
    const RecordNumber count = file.record_count();
    // Where each index ends now, and what it needs to read the keys of the records after that.
    struct Growing {
        KeyIndex* index;
        std::size_t first;
        LastKey last;
        std::uint32_t hash = no_hash;
    };
    std::vector<Growing> growing;
    RecordNumber first_to_read = count + 1;
    for (KeyIndex* index : indexes) {
        const std::size_t first = index->entries_.size();
        // With 10 records taken in, the size is 11, so a count of 10 brings nothing new.
        if (count < first) continue;
        growing.push_back({index, first, LastKey(index->columns_)});
        first_to_read = std::min<RecordNumber>(first_to_read, first);
    }
    if (growing.empty()) return;
    for (const Growing& each : growing) each.index->entries_.resize(count + std::size_t{1});
    try {
        Key key;
        Cursor cursor(file, first_to_read);
        // Records beyond the count taken at the start are left for the next call, as entries_ has
        // no room for them.
        for (const char* record = nullptr; (record = cursor.next()) && cursor.number() <= count;) {
            for (Growing& each : growing) {
                // The reading starts where the shortest index ends. If one index ends before
                // record 1 and another before 6, the second passes over records 1 to 5.
                if (cursor.number() < each.first) continue;
                if (each.last.differs_from(record)) {
                    key.read(each.index->columns_, record);
                    each.hash = key.hash();
                }
                each.index->entries_[cursor.number()].hash = each.hash;
            }
        }
    } catch (...) {
        // Nothing has been linked yet, so cutting the entries back is enough for a later call to
        // start again from the same record.
        for (const Growing& each : growing) each.index->entries_.resize(each.first);
        throw;
    }
    for (const Growing& each : growing) {
        KeyIndex& index = *each.index;
        // A chain may average 4 records before the buckets are rebuilt. From one bucket, 10
        // records give bit_ceil(5), which is 8 buckets, and the next rebuild comes at 33. A
        // rebuild empties the buckets, so every record is linked anew from 1.
        const bool crowded = count > 4 * index.latest_.size();
        if (crowded) index.latest_.assign(std::bit_ceil(count / 2), 0);
        index.link_from(crowded ? 1 : each.first);
    }
}

// Records must be linked in ascending order: `earlier` then always points to a lower number, and
// each chain ends at 0.
void KeyIndex::link_from(std::size_t first) {
    for (std::size_t record = first; record < entries_.size(); ++record) {
        Entry& entry = entries_[record];
        if (entry.hash != no_hash)
            entry.earlier = std::exchange(latest_[entry.hash & (latest_.size() - 1)], record);
    }
}

std::vector<RecordNumber> KeyIndex::candidates(const Key& key) const {
    const std::uint32_t hash = key.hash();
    std::vector<RecordNumber> records;
    for (RecordNumber at = latest_[hash & (latest_.size() - 1)]; at != 0; at = entries_[at].earlier) {
        // A bucket mixes hashes: with 8 buckets, 3 and 11 both fall into bucket 3.
        if (entries_[at].hash == hash) records.push_back(at);
    }
    // The chain runs from the newest record to the oldest.
    std::ranges::reverse(records);
    return records;
}

} // namespace dbf
