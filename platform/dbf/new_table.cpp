/*
 * Builds a whole table under a temporary name and puts it in place only at the end. Rows of a
 * schema, or raw records of an open table, go through a RecordWriter, and both paths end in
 * install, which settles the old table's journal before it swaps the files. add_row must not
 * follow finish, because finish takes the file out of the writer.
 */
#include "platform/dbf/new_table.h"

#include "base/file_names.h"
#include "base/text.h"
#include "platform/dbf/compound_index.h"
#include "platform/dbf/folder_lock.h"
#include "platform/dbf/journal.h"
#include "platform/dbf/record_writer.h"
#include "platform/dbf/table_file.h"

#include <QFileInfo>

namespace dbf {
namespace {

void install(RecordWriter& writer, const QString& path, CompoundIndex* index) {
    const auto table = writer.finish();
    const QString index_path = companion_of(path, ".CDX");
    std::optional<TemporaryFile> index_file;
    // The new index is complete beside its final name before any old file is removed or replaced.
    if (index) index_file.emplace(temporary_beside(index_path)).write(0, index->bytes());

    if (has_entry(path)) {
        // This check comes before the old index is removed, so a refusal leaves the old pair
        // together.
        if (is_open_elsewhere(path)) throw file_in_use(path);
        // No write meant for the old table may ever be made on the new one.
        const QFileInfo old(path);
        Journal journal(old.path());
        journal.settle(old.fileName());
        journal.flush();
    }
    // A stop half way leaves a table without an index, which is mended; never with another's.
    remove_file(index_path);
    table->install_as(path);
    if (index_file) index_file->install_as(index_path);
}

Structure marked(Structure structure, bool indexed) {
    structure.mark_indexed(indexed);
    return structure;
}

} // namespace

QString table_path(const QString& folder, const QString& name) {
    if (!is_plain_name(name)) throw Failure(QString("\"%1\" no es un nombre de tabla válido.").arg(name));
    return path_in(folder, name + ".DBF");
}

bool table_exists(const QString& folder, const QString& name) {
    return has_entry(table_path(folder, name));
}

// Members are built in the order they are declared: writer needs path, and binding, record and
// index need the structure that writer holds. Keep that order.
struct NewTable::Parts {
    Parts(const Schema& schema, const QString& folder, const QString& name, bool indexed)
        : path(table_path(folder, name)),
          writer(temporary_beside(path), marked(Structure(schema, name), indexed), {}),
          binding(schema, writer.structure()),
          record(writer.structure().blank_record()) {
        if (indexed) index.emplace(writer.structure(), schema.orders);
    }

    QString path;
    RecordWriter writer;
    Binding binding;
    std::string record;
    std::optional<CompoundIndex> index;
};

// With no orders in the schema, or with the index left out, the header is not marked and install
// gets null; it still removes an old .CDX.
NewTable::NewTable(const Schema& schema, const QString& folder, const QString& name, IndexFile index)
    : parts_(std::make_unique<Parts>(schema, folder, name.isEmpty() ? decode_1252(schema.table) : name,
                                     index == IndexFile::written && !schema.orders.empty())) {}

NewTable::~NewTable() = default;

// One buffer serves all rows. The writer takes the record first, so its count is already the new
// record's number, 1 for the first row, when the index gets it.
void NewTable::add_row(const void* row) {
    parts_->binding.store(row, parts_->record.data());
    parts_->writer.add(parts_->record.data());
    if (parts_->index) parts_->index->add(parts_->writer.count(), parts_->record.data());
}

void NewTable::finish() {
    install(parts_->writer, parts_->path, parts_->index ? &*parts_->index : nullptr);
}

void copy_table(TableFile& source, Cursor records, const QString& name, const Progress& progress) {
    const QString path = table_path(QFileInfo(source.path()).path(), name);
    RecordWriter writer(temporary_beside(path), marked(source.structure(), false), progress);
    while (const char* record = records.next()) writer.add(record);
    // Records are copied byte for byte, so their references to memo texts hold only if the memo
    // file comes along unchanged.
    for (const char* suffix : {".FPT", ".DBT"}) {
        const QString memos = companion_of(source.path(), suffix);
        if (has_entry(memos)) copy_file(memos, companion_of(path, suffix), progress);
    }
    install(writer, path, nullptr);
}

} // namespace dbf
