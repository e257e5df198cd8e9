#pragma once

// A table as an Excel 97 file: a row of column names, then a row for each record. Numbers keep and show
// all their decimals. Rows that one sheet cannot hold go on to the next, under the names again.
//
//     sheet::write_xls<Item>(path, {{"COD_PROD", &Item::cod_prod}, {"NOM_PROD", &Item::nom_prod, 50}},
//     items);

#include "platform/sheet/bytes.h"
#include "platform/sheet/cell.h"
#include "platform/sheet/compound_file.h"

#include <span>
#include <vector>

namespace sheet {

/// Takes the rows one by one and keeps none. The file appears, or replaces an earlier one, at `finish`
/// and not otherwise; one that cannot be written is a Failure with its path.
class XlsWriter {
public:
    struct Heading {
        QString name;
        int width = 0; ///< in characters; never less than a date, an amount or the name needs
    };

    XlsWriter(const QString& path, std::vector<Heading> headings, Progress progress = {});

    /// One value for each column.
    void add_row(std::span<const Value> cells);
    void finish();

private:
    void start_sheet();
    void end_sheet();
    void flush();

    CompoundFile file_;
    std::vector<Heading> headings_;
    std::vector<int> widths_;
    Progress progress_;
    std::vector<quint32> sheet_offsets_;
    Bytes pending_;
    int rows_ = 0; ///< on the current sheet, the names included
};

template <class Row>
struct XlsColumn {
    QString name;
    Cell<Row> cell;
    int width = 0;
};

template <class Row>
void write_xls(const QString& path, const std::vector<XlsColumn<Row>>& columns, const std::vector<Row>& rows,
               Progress progress = {}) {
    std::vector<XlsWriter::Heading> headings;
    for (const auto& column : columns) headings.push_back({column.name, column.width});
    XlsWriter writer{path, std::move(headings), std::move(progress)};
    std::vector<Value> cells;
    for (const Row& row : rows) {
        cells.clear();
        for (const auto& column : columns) cells.push_back(column.cell(row));
        writer.add_row(cells);
    }
    writer.finish();
}

} // namespace sheet
