/*
 * Keeps one open file per table name and one typed view per row type, and runs the changes of a
 * write on them. Requests by row type go through bound(), which gets its file from file();
 * requests by name go to file() directly. A write starts in begin(), which gathers the files for
 * the transaction, and Write then passes its edits to the dbf functions as changes to a record's
 * bytes.
 */
#include "common/data/tables.h"

#include "base/text.h"
#include "common/data/dictionary.h"
#include "platform/dbf/import.h"
#include "platform/dbf/journal.h"
#include "platform/dbf/table_file.h"

#include <map>

namespace {

// The second argument is only a tag that carries the list of row types, so no row is ever built. A
// name that is not among them gets no orders.
template <class... Rows>
std::vector<dbf::Order> orders_of(const QString& name, std::type_identity<std::tuple<Rows...>>) {
    for (const dbf::Schema* schema : {&dbf::schema_of<Rows>()...}) {
        if (name.compare(decode_1252(schema->table), Qt::CaseInsensitive) == 0) return schema->orders;
    }
    return {};
}

} // namespace

// Members are destroyed in reverse order: the bound tables, then the files they were bound to, the
// journal last. Map entries never move, so references stay good while further tables are opened.
struct Tables::State {
    dbf::Journal journal;
    dbf::OnBusy on_busy;
    std::map<QString, dbf::TableFile> files; ///< by name in upper case
    std::map<const dbf::Schema*, std::unique_ptr<dbf::BoundTable>> tables;
};

Tables::Tables(const QString& folder, dbf::OnBusy on_busy)
    : state_(new State{dbf::Journal(folder), std::move(on_busy)}) {}

Tables::Tables(Tables&&) noexcept = default;
Tables& Tables::operator=(Tables&&) noexcept = default;
Tables::~Tables() = default;

const QString& Tables::folder() const {
    return state_->journal.folder();
}

const dbf::OnBusy& Tables::on_busy() const {
    return state_->on_busy;
}

void Tables::open(const QString& name, Access access) {
    file(name, access);
}

dbf::TableFile& Tables::file(const QString& name, Access access) const {
    const QString key = name.toUpper();
    if (const auto open = state_->files.find(key); open != state_->files.end()) {
        // A file already open shared is raised to exclusive here; a shared request leaves an
        // exclusive one as it is.
        if (access == Access::exclusive) open->second.make_exclusive();
        return open->second;
    }
    return state_->files.try_emplace(key, state_->journal, dbf::table_path(folder(), name), access)
        .first->second;
}

dbf::BoundTable& Tables::bound(const dbf::Schema& schema, Access access, Binder binder) const {
    // If opening or binding throws, the slot stays null and the next call tries again.
    auto& table = state_->tables[&schema];
    if (!table) table = binder(file(decode_1252(schema.table), access));
    // A table bound earlier as shared does not pass through file() again, so it is raised here.
    if (access == Access::exclusive) table->file().make_exclusive();
    return *table;
}

dbf::Transaction Tables::begin(std::vector<dbf::TableFile*> files, const QStringList& further_tables) {
    for (const QString& name : further_tables) {
        files.push_back(&file(name, Access::shared));
        // A table named at run time brings no row type, so its orders are looked up by name.
        files.back()->declare_orders(orders_of(name, std::type_identity<OrderedTables>{}));
    }
    return {state_->journal, std::move(files), state_->on_busy};
}

void Write::import(const QString& name, const QString& source_folder) {
    import_file(name, dbf::table_path(source_folder, name.toUpper()), {});
}

void Write::import_file(const QString& name, const QString& path,
                        const std::vector<std::string_view>& required) {
    dbf::import_table(tables_.file(name, Access::shared), path, progress_, required);
}

bool Write::amend(const dbf::BoundTable& table, RecordNumber record, const void* row) {
    return dbf::edit_record(table, record, [&](char* bytes) { table.binding().amend(row, bytes); });
}

// The values arrive as untyped addresses. Their types match the fields only because set() takes
// position and type from the same member.
bool Write::amend(const dbf::BoundTable& table, RecordNumber record,
                  std::initializer_list<FieldValue> values) {
    return dbf::edit_record(table, record, [&](char* bytes) {
        for (const auto& [position, value] : values) table.binding().amend_field(position, value, bytes);
    });
}

bool Write::fit(const dbf::BoundTable& table, RecordNumber record, int position, Number value) {
    return dbf::edit_record(
        table, record, [&](char* bytes) { table.binding().column(position).write_fitting(bytes, value); });
}
