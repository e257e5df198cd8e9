#pragma once

// Whole new table files. Each is written under a temporary name, flushed, and then takes the place of any
// old one in a single step; that is refused while the old one is open, here or elsewhere.

#include "platform/dbf/disk.h"
#include "platform/dbf/schema.h"

namespace dbf {

class Cursor;
class TableFile;

enum class IndexFile { written, left_out };

/// `folder`/`name`.DBF, found without regard to case. Throws unless `name` is a plain name.
QString table_path(const QString& folder, const QString& name);
bool table_exists(const QString& folder, const QString& name);

/// The part of TableWriter that is the same for every row.
class NewTable {
public:
    /// An empty `name` stands for the schema's.
    NewTable(const Schema& schema, const QString& folder, const QString& name, IndexFile index);
    ~NewTable();

    /// Until this is called, the folder's tables are as they were.
    void finish();

protected:
    void add_row(const void* row);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// Writes a table of any length, a row at a time.
template <class Row>
class TableWriter : public NewTable {
public:
    explicit TableWriter(const QString& folder, const QString& name = {},
                         IndexFile index = IndexFile::written)
        : NewTable(schema_of<Row>(), folder, name, index) {}

    void add(const Row& row) { add_row(&row); }
};

template <class Row, class Rows = std::vector<Row>>
requires requires(const Rows& rows) {
    static_cast<const Row&>(*rows.begin());
}
void create_table(const QString& folder, const QString& name, const Rows& rows,
                  IndexFile index = IndexFile::written) {
    TableWriter<Row> writer(folder, name, index);
    for (const Row& row : rows) writer.add(row);
    writer.finish();
}

template <class Row, class Rows = std::vector<Row>>
requires requires(const Rows& rows) {
    static_cast<const Row&>(*rows.begin());
}
void create_table(const QString& folder, const Rows& rows = {}, IndexFile index = IndexFile::written) {
    create_table<Row>(folder, QString(), rows, index);
}

/// The `records` of `source` as table `name` of the same folder, without an index.
void copy_table(TableFile& source, Cursor records, const QString& name, const Progress& progress);

} // namespace dbf
