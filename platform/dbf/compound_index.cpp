/*
 * Builds a compound index file in memory as one string. The constructor finds a column for each
 * order, add appends one key and record number per tag, and bytes sorts each tag's entries and
 * lays them out as a tree of 512-byte pages, from the leaves up. The headers come first, the
 * directory's and then one per tag; behind them lie the trees of the tags and last the directory's
 * own, which leads from a tag's name to its header. Every record has to be added before bytes is
 * called.
 */
#include "platform/dbf/compound_index.h"

#include "platform/dbf/bytes.h"

#include <span>

namespace dbf {
namespace {

using Entry = CompoundIndex::Entry;

constexpr std::size_t page_bytes = 512;
constexpr std::size_t header_bytes = 1024;
constexpr std::size_t tag_name_bytes = 10;
constexpr std::size_t longest_key = 240;
constexpr std::size_t leaf_entries_at = 24;
constexpr std::size_t leaf_entry_bytes = 6;
constexpr std::size_t interior_entries_at = 12;
constexpr std::uint32_t no_sibling = 0xFFFFFFFF;
constexpr char root_page = 1;
constexpr char leaf_page = 2;
constexpr unsigned char plain_tag = 0x60;
constexpr unsigned char unique_tag = 0x61;
constexpr unsigned char directory = 0xE0;

/// Bytes that sort as the numbers do.
std::string number_key(double number) {
    // Setting the sign bit puts positive numbers above negative ones, and inverting a negative one
    // turns its order round. The first bytes of -1, 0 and 1 become 0x40, 0x80 and 0xBF. The high
    // byte goes first because std::string compares from the left, as unsigned bytes.
    const auto bits = std::bit_cast<std::uint64_t>(number);
    std::string key;
    append_big(key, number < 0 ? ~bits : bits | std::uint64_t{1} << 63);
    return key;
}

std::string key_of(const Column& column, const char* record) {
    switch (column.kind()) {
    case Kind::number:
        return number_key(static_cast<double>(column.read_number(record, column.decimals)) /
                          static_cast<double>(exact::power_of_ten(column.decimals)));
    case Kind::date: {
        const Date date = column.read_date(record);
        return number_key(date.isValid() ? static_cast<double>(date.toJulianDay()) : 0);
    }
    default: return std::string(column.bytes(record).substr(0, longest_key));
    }
}

struct Page {
    std::string bytes = std::string(page_bytes, '\0');
    std::size_t count = 0;
    Entry last;
};

/// Takes as many of the entries as fit.
Page leaf_of(std::span<const Entry> entries, char pad) {
    Page page;
    std::size_t front = leaf_entries_at;
    std::size_t back = page_bytes;
    std::string_view previous;
    // Entries grow up from `front` and key text grows down from `back`. Trailing padding and the
    // start shared with the key before are only counted: after "ANA   ", "ANDRES" stores 2 shared
    // and the text "DRES". A key has at most 240 bytes, so an empty page always takes one and
    // append_tree moves on.
    for (const Entry& entry : entries) {
        const auto key = std::string_view(entry.key).substr(0, entry.key.find_last_not_of(pad) + 1);
        const std::size_t shared = std::ranges::mismatch(key, previous).in1 - key.begin();
        if (front + leaf_entry_bytes + key.size() - shared > back) break;
        put_little(&page.bytes[front], entry.record);
        page.bytes[front + 4] = static_cast<char>(shared);
        page.bytes[front + 5] = static_cast<char>(entry.key.size() - key.size());
        front += leaf_entry_bytes;
        back -= key.size() - shared;
        key.copy(&page.bytes[back], key.size() - shared, shared);
        previous = key;
        ++page.count;
    }
    if (page.count > 0) page.last = entries[page.count - 1];
    page.bytes[0] = leaf_page;
    put_little<std::uint16_t>(&page.bytes[12], back - front);
    // The masks of record number, shared and trailing counts; their bits; the bytes per entry.
    page.bytes.replace(14, 10, "\xFF\xFF\xFF\xFF\xFF\xFF\x20\x08\x08\x06");
    return page;
}

Page interior_of(std::span<const Page> children, std::size_t first_offset) {
    Page page;
    page.bytes.resize(interior_entries_at);
    for (const Page& child : children) {
        // With the longest keys an entry takes 248 bytes, and 12 + 2 × 248 = 508 still fits. As a
        // page holds at least two children when there are two, each level is shorter than the one
        // below, and append_tree ends.
        if (page.bytes.size() + child.last.key.size() + 8 > page_bytes) break;
        page.bytes += child.last.key;
        append_big(page.bytes, child.last.record);
        append_big<std::uint32_t>(page.bytes, first_offset + page.count++ * page_bytes);
        page.last = child.last;
    }
    page.bytes.resize(page_bytes);
    return page;
}

void append_level(std::string& file, std::vector<Page>& level) {
    for (Page& page : level) {
        if (level.size() == 1) page.bytes[0] |= root_page;
        put_little<std::uint16_t>(&page.bytes[2], page.count);
        // The pages of a level lie one after another and this one goes at the end of `file`, so
        // its neighbours are 512 bytes to either side.
        put_little<std::uint32_t>(&page.bytes[4],
                                  &page == &level.front() ? no_sibling : file.size() - page_bytes);
        put_little<std::uint32_t>(&page.bytes[8],
                                  &page == &level.back() ? no_sibling : file.size() + page_bytes);
        file += page.bytes;
    }
}

/// Appends the levels from the leaves up, and returns the offset of the root.
std::uint32_t append_tree(std::string& file, std::span<const Entry> entries, char pad) {
    std::vector<Page> level;
    // Runs once even without entries, so an empty table gets one empty leaf as its root.
    do {
        level.push_back(leaf_of(entries, pad));
        entries = entries.subspan(level.back().count);
    } while (!entries.empty());

    for (;;) {
        // Interior pages point at their children by file offset, so the parents need to know where
        // this level begins.
        const std::size_t start = file.size();
        append_level(file, level);
        if (level.size() == 1) return start;
        std::vector<Page> parents;
        for (std::size_t done = 0; done < level.size(); done += parents.back().count)
            parents.push_back(interior_of(std::span(level).subspan(done), start + done * page_bytes));
        level = std::move(parents);
    }
}

void put_header(char* header, std::uint32_t root, std::size_t key_length, unsigned char options,
                std::string_view expression) {
    put_little(header, root);
    put_little<std::uint16_t>(header + 12, key_length);
    put_little(header + 14, options);
    header[15] = 1;
    put_little<std::uint16_t>(header + 504, expression.size() + 1);
    put_little<std::uint16_t>(header + 506, 1);
    put_little<std::uint16_t>(header + 510, expression.size() + 1);
    expression.copy(header + page_bytes, expression.size());
}

} // namespace

CompoundIndex::CompoundIndex(const Structure& structure, const std::vector<Order>& orders) {
    for (const Order& order : orders) {
        // An order whose field the table lacks is left out. The tag keeps only a pointer, so the
        // column has to outlive its use here.
        if (const Column* column = structure.column(order.field)) tags_.push_back({column, order.unique, {}});
    }
}

void CompoundIndex::add(RecordNumber number, const char* record) {
    for (Tag& tag : tags_) tag.entries.push_back({key_of(*tag.column, record), number});
}

std::string CompoundIndex::bytes() {
    // Other programs number the tags by the place of their headers, so these keep the declared order.
    std::string file(header_bytes * (1 + tags_.size()), '\0');
    std::vector<Entry> names;
    for (Tag& tag : tags_) {
        // A stable sort keeps equal keys in the order of add, so a unique tag keeps the first
        // record added for each key.
        std::ranges::stable_sort(tag.entries, {}, &Entry::key);
        const auto same_key = [](const Entry& a, const Entry& b) { return a.key == b.key; };
        if (tag.unique)
            tag.entries.erase(std::unique(tag.entries.begin(), tag.entries.end(), same_key),
                              tag.entries.end());

        const Column& column = *tag.column;
        const bool numeric = column.kind() == Kind::number || column.kind() == Kind::date;
        const std::uint32_t root = append_tree(file, tag.entries, numeric ? '\0' : ' ');
        const auto header = static_cast<std::uint32_t>(header_bytes * (1 + names.size()));
        // The header is filled in only after append_tree, which finds the root and may move the
        // string's buffer, so an address taken earlier could dangle.
        put_header(&file[header], root,
                   numeric ? sizeof(double) : std::min<std::size_t>(column.width, longest_key),
                   tag.unique ? unique_tag : plain_tag, column.name);
        // The name must not exceed 10 bytes, or the count of blanks would wrap round. In place of
        // a record number the entry holds the header's offset: 1024 for the first tag, 2048 for
        // the second.
        names.push_back({column.name + std::string(tag_name_bytes - column.name.size(), ' '), header});
    }
    std::ranges::sort(names, {}, &Entry::key);
    const std::uint32_t root = append_tree(file, names, ' ');
    put_header(file.data(), root, tag_name_bytes, directory, "");
    return file;
}

} // namespace dbf
