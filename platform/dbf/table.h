#pragma once

// Reading a table. Deleted records are hidden from everything, and records are always read fresh: what a
// call returns is a snapshot.

#include "platform/dbf/cursor.h"
#include "platform/dbf/disk.h"
#include "platform/dbf/key_index.h"
#include "platform/dbf/record.h"

namespace dbf {

enum class Access { shared, exclusive };

/// The part of Table that is the same for every row.
class BoundTable {
public:
    BoundTable(TableFile& file, const Schema& schema);
    BoundTable(const BoundTable&) = delete;
    BoundTable& operator=(const BoundTable&) = delete;
    virtual ~BoundTable();

    /// Deleted records included: the number of the last one.
    RecordNumber record_count() const;
    /// Writes the live records, with all their fields, as table `name` of the same folder: flushed, and
    /// without an index.
    void copy_to(const QString& name, const Progress& progress = {}) const;
    /// The same of the given records only, in the given order.
    void copy_records_to(const QString& name, std::vector<RecordNumber> records) const;

    TableFile& file() const { return file_; }
    const Binding& binding() const { return binding_; }

    /// Readies, in one reading of the table, the indexes that searches by these keys will want; a key holds
    /// the positions of its fields (`Table::key_of`).
    void prepare_searches(const std::vector<std::vector<int>>& keys) const;

protected:
    using Positions = std::initializer_list<int>;
    using Sink = std::function<void(const char* record, RecordNumber number)>;
    enum class Direction { forwards, backwards };

    Cursor matches(Positions fields, Key key, Direction direction) const;
    void visit_last(const Sink& sink) const;
    void visit_sorted(Positions fields, bool unique, const Sink& sink) const;
    void visit_in_order(int number, const Sink& sink) const;

private:
    TableFile& file_;
    const Schema& schema_;
    Binding binding_;
};

template <class Row>
class Table final : public BoundTable {
public:
    using Rows = std::vector<Stored<Row>>;
    using Found = std::optional<Stored<Row>>;

    explicit Table(TableFile& file) : BoundTable(file, schema_of<Row>()) {}

    Rows all() const { return rows_of(Cursor(file()), record_count()); }

    template <class Predicate>
    Rows where(Predicate wanted) const {
        Rows rows;
        scan([&](const Record<Row>& record) {
            if (auto row = record.row(); wanted(std::as_const(row))) rows.push_back(std::move(row));
        });
        return rows;
    }

    Found first() const { return first_of(Cursor(file())); }
    Found last() const {
        Found found;
        visit_last([&](const char* bytes, RecordNumber number) { found = row_of(bytes, number); });
        return found;
    }

    /// Nothing when the record is deleted or does not exist.
    Found read(RecordNumber record) const { return first_of(Cursor(file(), std::vector{record})); }
    /// The live ones, in the given order.
    Rows read_all(std::vector<RecordNumber> records) const {
        return rows_of(Cursor(file(), std::move(records)));
    }

    /// Text goes by character code; ties stay in stored order.
    template <auto... Members>
    requires(FieldOf<Members, Row>&&...) Rows ordered()
    const {
        Rows rows;
        visit_sorted({position_of<Members>...}, false, adding_to(rows));
        return rows;
    }

    /// By one of the row's declared orders, counted from 1. A unique one shows the first of equal keys.
    Rows order(int number) const {
        Rows rows;
        visit_in_order(number, adding_to(rows));
        return rows;
    }

    // Searches go through an index in memory, built on first use. Texts compare without outer blanks.
    template <auto... Members>
    Found find(const TypeOf<Members>&... values) const {
        return first_of(matching<Members...>(Direction::forwards, values...));
    }
    template <auto... Members>
    Found find_last(const TypeOf<Members>&... values) const {
        return first_of(matching<Members...>(Direction::backwards, values...));
    }
    template <auto... Members>
    Rows find_all(const TypeOf<Members>&... values) const {
        return rows_of(matching<Members...>(Direction::forwards, values...));
    }

    // Scans call `visit` with each live Record; it may return false to stop.
    template <class Visit>
    void scan(Visit visit) const {
        walk(Cursor(file()), visit);
    }
    /// From record `first`, that one included.
    template <class Visit>
    void scan_from(RecordNumber first, Visit visit) const {
        walk(Cursor(file(), first), visit);
    }
    template <class Visit>
    void scan_records(std::vector<RecordNumber> records, Visit visit) const {
        walk(Cursor(file(), std::move(records)), visit);
    }
    /// A key for `prepare_searches`.
    template <auto... Members>
    static std::vector<int> key_of() {
        static_assert((FieldOf<Members, Row> && ...), "the field belongs to another table");
        return {position_of<Members>...};
    }

    /// What find_all would return, without decoding whole rows.
    template <auto... Members, class Visit>
    void scan_matches(Visit visit, const TypeOf<Members>&... values) const {
        walk(matching<Members...>(Direction::forwards, values...), visit);
    }

private:
    template <auto... Members>
    Cursor matching(Direction direction, const TypeOf<Members>&... values) const {
        static_assert((FieldOf<Members, Row> && ...), "the field belongs to another table");
        static_assert(((decimals_of<TypeOf<Members>> == 0) && ...), "an amount cannot be a key");
        Key key;
        (key.add(values), ...);
        return matches({position_of<Members>...}, std::move(key), direction);
    }

    template <class Visit>
    void walk(Cursor cursor, Visit& visit) const {
        while (const char* bytes = cursor.next()) {
            const Record<Row> record(binding(), bytes, cursor.number());
            if (!answer_of(visit, record)) return;
        }
    }

    Stored<Row> row_of(const char* bytes, RecordNumber number) const {
        return Record<Row>(binding(), bytes, number).row();
    }

    Found first_of(Cursor cursor) const {
        const char* bytes = cursor.next();
        return bytes ? Found(row_of(bytes, cursor.number())) : std::nullopt;
    }

    Rows rows_of(Cursor cursor, std::size_t expected = 0) const {
        Rows rows;
        rows.reserve(expected);
        while (const char* bytes = cursor.next()) rows.push_back(row_of(bytes, cursor.number()));
        return rows;
    }

    Sink adding_to(Rows& rows) const {
        rows.reserve(record_count());
        return
            [this, &rows](const char* bytes, RecordNumber number) { rows.push_back(row_of(bytes, number)); };
    }
};

} // namespace dbf
