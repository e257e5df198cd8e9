/*
 * Does a table's reading without knowing its row type: records come from a Cursor over the
 * TableFile, and the visits hand raw bytes and a number to a sink that decodes them. Searches ask
 * the file for candidate records and compare each one's key again, while ordered reads copy the
 * live records into memory and sort them by byte keys. The file and the schema are held by
 * reference and must outlive the object.
 */
#include "platform/dbf/table.h"

#include "platform/dbf/bytes.h"
#include "platform/dbf/new_table.h"
#include "platform/dbf/table_file.h"

#include <numeric>

namespace dbf {
namespace {

/// Appends bytes that sort as the field's values do.
void append_sort_key(std::string& key, const Column& column, const char* record) {
    const auto append_number = [&](std::int64_t number) {
        // Flipping the top bit makes signed values sort as unsigned ones: -1 becomes
        // 7FFFFFFFFFFFFFFF and 0 becomes 8000000000000000, so -1 comes first.
        append_big(key, static_cast<std::uint64_t>(number) ^ std::uint64_t{1} << 63);
    };
    switch (column.kind()) {
    case Kind::text: {
        std::string scratch;
        const std::string_view text = column.read_bytes(record, scratch);
        // Padding to the full width keeps the parts of a longer key aligned; otherwise a short
        // text would be compared against bytes of the next field.
        key.append(text).append(column.width - text.size(), ' ');
        return;
    }
    case Kind::number: return append_number(column.read_number(record, column.decimals));
    case Kind::date: return append_number(column.read_date(record).toJulianDay());
    default: return append_number(column.read_logical(record) ? 1 : 0);
    }
}

} // namespace

BoundTable::BoundTable(TableFile& file, const Schema& schema)
    : file_(file), schema_(schema), binding_(schema, file.structure()) {
    file.declare_orders(schema.orders);
}

BoundTable::~BoundTable() = default;

RecordNumber BoundTable::record_count() const {
    return file_.record_count();
}

void BoundTable::copy_to(const QString& name, const Progress& progress) const {
    copy_table(file_, Cursor(file_), name, progress);
}

void BoundTable::copy_records_to(const QString& name, std::vector<RecordNumber> records) const {
    copy_table(file_, Cursor(file_, std::move(records)), name, {});
}

Cursor BoundTable::matches(Positions fields, Key key, Direction direction) const {
    KeyColumns columns;
    for (const int position : fields) columns.push_back(&binding_.column(position));
    std::vector<RecordNumber> records = file_.candidates(columns, key);
    if (direction == Direction::backwards) std::ranges::reverse(records);
    return {
        file_, std::move(records),
        [columns = std::move(columns), wanted = std::move(key), found = Key{}](const char* record) mutable {
            // The key is read again from the record itself, so a candidate whose fields no longer
            // match is passed over.
            found.read(columns, record);
            return found == wanted;
        }};
}

void BoundTable::prepare_searches(const std::vector<std::vector<int>>& keys) const {
    std::vector<KeyColumns> columns;
    for (const std::vector<int>& key : keys) {
        columns.emplace_back();
        for (const int position : key) columns.back().push_back(&binding_.column(position));
    }
    file_.prepare_indexes(columns);
}

// Goes back in batches because the last records may be deleted. With 100 records the first batch
// runs from 100 down to 37 and the second from 36 down to 1. The first live record ends the
// search; if there is none, the sink is not called.
void BoundTable::visit_last(const Sink& sink) const {
    constexpr RecordNumber batch = 64;
    for (RecordNumber last = record_count(); last > 0; last -= std::min(last, batch)) {
        std::vector<RecordNumber> backwards(std::min(last, batch));
        std::iota(backwards.rbegin(), backwards.rend(), last - backwards.size() + 1);
        Cursor cursor(file_, std::move(backwards));
        if (const char* record = cursor.next()) return sink(record, cursor.number());
    }
}

void BoundTable::visit_sorted(Positions fields, bool unique, const Sink& sink) const {
    struct Item {
        std::string key;
        RecordNumber number;
        // An offset rather than a pointer, since records may move if it outgrows the space
        // reserved.
        std::size_t at;
    };
    std::vector<Item> items;
    std::string records;
    const std::size_t count = record_count();
    items.reserve(count);
    records.reserve(count * file_.structure().record_length());
    for (Cursor cursor(file_); const char* record = cursor.next();) {
        items.push_back({{}, cursor.number(), records.size()});
        for (const int position : fields)
            append_sort_key(items.back().key, binding_.column(position), record);
        records.append(record, file_.structure().record_length());
    }
    // The sort must be stable: equal keys stay in stored order, and the unique step below keeps
    // the first of them.
    std::ranges::stable_sort(items, {}, &Item::key);
    const auto same_key = [](const Item& a, const Item& b) { return a.key == b.key; };
    if (unique) items.erase(std::unique(items.begin(), items.end(), same_key), items.end());
    for (const Item& item : items) sink(&records[item.at], item.number);
}

void BoundTable::visit_in_order(int number, const Sink& sink) const {
    // A number of 0 or past the last order makes at() throw std::out_of_range.
    const Order& order = schema_.orders.at(number - 1);
    // This comparison is exact, so the order must spell the field as the row does, unlike
    // Structure::column, which ignores case.
    const auto field = std::ranges::find(schema_.fields, order.field, &FieldSpec::name);
    if (field == schema_.fields.end()) throw std::logic_error("an order names no field of its row");
    visit_sorted({static_cast<int>(field - schema_.fields.begin())}, order.unique, sink);
}

} // namespace dbf
