#pragma once

// The open tables of one folder, and the one way to change them:
//
//     return tables.write<IN_CATE>([&](Write& write) -> Verdict {
//         if (write.table<IN_CATE>().find<&IN_CATE::no_cate>(category.no_cate)) return code_taken();
//         write.append(category);
//         return {};
//     });
//
// docs/storage.md says what a write guarantees.

#include "common/data/refusal.h"
#include "platform/dbf/copy_fields.h"
#include "platform/dbf/new_table.h"
#include "platform/dbf/transaction.h"

#include <QStringList>

using dbf::Access;
using dbf::EditedRecord;
using dbf::Record;
using dbf::RecordNumber;
using dbf::Stored;
using dbf::Table;

/// What the user reads while another holds a lock.
inline constexpr const char* busy_notice = "Registro ucupado por otro usuario... ";

class Write;

/// Its tables stay open, and references to them valid, until it is destroyed; moving it disturbs neither.
class Tables {
public:
    /// `on_busy` shows the busy notice for 0.2 seconds.
    explicit Tables(const QString& folder, dbf::OnBusy on_busy = dbf::wait_a_moment);
    Tables(Tables&&) noexcept;
    Tables& operator=(Tables&&) noexcept;
    ~Tables();

    const QString& folder() const;
    const dbf::OnBusy& on_busy() const;

    /// Throws when a table is missing, damaged or in use. One that is open exclusively stays so.
    template <class... Rows>
    void open(Access access = Access::shared) {
        (bound(dbf::schema_of<Rows>(), access, &bind<Rows>), ...);
    }
    /// For a table whose name is known only at run time.
    void open(const QString& name, Access access = Access::shared);

    /// Opens it shared on first use.
    template <class Row>
    Table<Row>& table() const {
        return static_cast<Table<Row>&>(bound(dbf::schema_of<Row>(), Access::shared, &bind<Row>));
    }

    /// Runs `body` under the locks of the named tables and commits its changes, all or none. It returns
    /// what `body` returns: nothing, a Verdict or an Outcome. A refusal or an exception drops everything.
    /// Nothing may be asked or shown inside.
    template <class... Rows, class Body>
    auto write(Body&& body) {
        return write<Rows...>(QStringList(), body);
    }
    /// The same, over further tables named at run time.
    template <class... Rows, class Body>
    auto write(const QStringList& further_tables, Body&& body);

private:
    friend class Write;
    using Binder = std::unique_ptr<dbf::BoundTable> (*)(dbf::TableFile&);

    template <class Row>
    static std::unique_ptr<dbf::BoundTable> bind(dbf::TableFile& file) {
        return std::unique_ptr<dbf::BoundTable>(new Table<Row>(file));
    }

    dbf::BoundTable& bound(const dbf::Schema& schema, Access access, Binder binder) const;
    dbf::TableFile& file(const QString& name, Access access) const;
    dbf::Transaction begin(std::vector<dbf::TableFile*> files, const QStringList& further_tables);

    struct State;
    std::unique_ptr<State> state_;
};

/// The changes of one write. Every read of its Tables sees them at once; other users, when it commits.
/// Changing a table that the write did not name is a logic error. A change addressed to a record that has
/// been deleted does nothing and answers false.
class Write {
public:
    Write(const Write&) = delete;
    Write& operator=(const Write&) = delete;

    Tables& tables() const { return tables_; }
    template <class Row>
    Table<Row>& table() const {
        return tables_.table<Row>();
    }

    template <class R>
    RecordNumber append(const R& row) {
        using Row = typename R::Row;
        return dbf::append_row(table<Row>(), static_cast<const Row*>(&row));
    }

    /// Stores every field that differs from the record, so `stored` should have been read in this write.
    template <class Row>
    bool update(const Stored<Row>& stored) {
        return amend(table<Row>(), stored.record, static_cast<const Row*>(&stored));
    }

    template <auto... Members>
    bool set(RecordNumber record, const dbf::TypeOf<Members>&... values) {
        return amend(table<std::common_type_t<dbf::RowOf<Members>...>>(), record,
                     {{dbf::position_of<Members>, &values}...});
    }

    /// For an amount that is only a copy: it gives up decimals when it is too large for its field.
    template <auto Member>
    bool set_fitting(RecordNumber record, Number value) {
        static_assert(dbf::kind_of<dbf::TypeOf<Member>> == dbf::Kind::number);
        return fit(table<dbf::RowOf<Member>>(), record, dbf::position_of<Member>, value);
    }

    template <class Row>
    bool remove(const Stored<Row>& stored) {
        return remove<Row>(stored.record);
    }
    template <class Row>
    bool remove(RecordNumber record) {
        return dbf::delete_record(table<Row>(), record);
    }

    // Bulk work. It goes through a file beside the table, so it needs no memory to speak of. It renumbers
    // the records, and therefore throws when anybody else has the table open.

    /// `progress` is called throughout the bulk work that follows and its commit.
    void on_progress(dbf::Progress progress) { progress_ = std::move(progress); }

    template <class Row>
    void empty() {
        dbf::empty_table(table<Row>().file());
    }
    void empty(const QString& name) { dbf::empty_table(tables_.file(name, Access::shared)); }
    template <class Row>
    void pack() {
        dbf::pack_table(table<Row>().file(), progress_);
    }

    /// Packs the table, passing each live record to `visit` as an EditedRecord; false drops the record.
    template <class Row, class Visit>
    void rewrite(Visit visit) {
        const Table<Row>& rows = table<Row>();
        const auto keep = [&](char* bytes, RecordNumber number) {
            EditedRecord<Row> record(rows.binding(), bytes, number);
            return dbf::answer_of(visit, record);
        };
        dbf::rewrite_table(rows.file(), keep, progress_);
    }

    /// Replaces the records of table `name` by those of its namesake in `source_folder`, field by field by
    /// name. The source may come from another program, or be the table itself.
    void import(const QString& name, const QString& source_folder);
    /// The same from any table file, which must have the required fields.
    void import_file(const QString& name, const QString& path, const std::vector<std::string_view>& required);

private:
    friend class Tables;
    struct FieldValue {
        int position;
        const void* value;
    };

    explicit Write(Tables& tables) : tables_(tables) {}

    static bool amend(const dbf::BoundTable& table, RecordNumber record, const void* row);
    static bool amend(const dbf::BoundTable& table, RecordNumber record,
                      std::initializer_list<FieldValue> values);
    static bool fit(const dbf::BoundTable& table, RecordNumber record, int position, Number value);

    template <class Answer>
    static bool refuses(const Answer& answer) {
        if constexpr (requires { answer.refusal(); })
            return answer.refusal().has_value();
        else if constexpr (std::is_convertible_v<Answer, Verdict>)
            return Verdict(answer).has_value();
        else
            return false;
    }

    Tables& tables_;
    dbf::Progress progress_;
};

template <class... Rows, class Body>
auto Tables::write(const QStringList& further_tables, Body&& body) {
    dbf::Transaction transaction = begin({&table<Rows>().file()...}, further_tables);
    Write changes(*this);
    if constexpr (std::is_void_v<decltype(body(changes))>) {
        body(changes);
        transaction.commit(changes.progress_);
    } else {
        auto answer = body(changes);
        if (!Write::refuses(answer)) transaction.commit(changes.progress_);
        return answer;
    }
}
