#pragma once

#include "platform/dbf/structure.h"

namespace dbf {

/// Builds a table's .CDX file, whole. It is kept for other programs: our own seeks never read it.
class CompoundIndex {
public:
    struct Entry {
        std::string key;
        std::uint32_t record;
    };

    CompoundIndex(const Structure& structure, const std::vector<Order>& orders);

    /// Live records, in stored order.
    void add(RecordNumber number, const char* record);
    std::string bytes();

private:
    struct Tag {
        const Column* column;
        bool unique;
        std::vector<Entry> entries;
    };

    std::vector<Tag> tags_;
};

} // namespace dbf
