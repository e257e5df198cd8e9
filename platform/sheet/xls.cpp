/*
 * Encodes rows into pending_ and flushes it every 2048 rows, so that the table is not held in
 * memory. The leading globals and the start of each sheet depend on facts known only later, so
 * both are written early to hold their place and overwritten once the offsets and row counts are
 * final.
 */
#include "platform/sheet/xls.h"

#include "platform/sheet/biff.h"

namespace sheet {

// The globals open the stream, so even a table without rows reaches the length that commit
// asserts.
static_assert(biff::globals_size >= CompoundFile::shortest_stream);

XlsWriter::XlsWriter(const QString& path, std::vector<Heading> headings, Progress progress)
    : file_(path, "Workbook"), headings_(std::move(headings)), progress_(std::move(progress)) {
    constexpr int narrowest = 14;
    for (const auto& [name, width] : headings_)
        widths_.push_back(std::max({width, narrowest, static_cast<int>(name.size()) + 4}));
    file_.append(Bytes{}.zeros(biff::globals_size));
    start_sheet();
}

void XlsWriter::add_row(std::span<const Value> cells) {
    Q_ASSERT(cells.size() == headings_.size());
    if (rows_ == biff::rows_per_sheet) {
        end_sheet();
        start_sheet();
    }
    for (int column = 0; const Value& cell : cells) biff::append_cell(pending_, rows_, column++, cell);
    if (++rows_ % rows_between_progress != 0) return;
    flush();
    if (progress_) progress_();
}

void XlsWriter::finish() {
    end_sheet();
    file_.overwrite(0, biff::globals(sheet_offsets_));
    file_.commit();
}

void XlsWriter::start_sheet() {
    if (sheet_offsets_.size() == biff::most_sheets) file_.too_large();
    // This is the sheet's offset only while pending_ is empty, which end_sheet ensures by
    // flushing.
    sheet_offsets_.push_back(static_cast<quint32>(file_.size()));
    rows_ = 1;
    pending_.append(biff::sheet_start(widths_, rows_));
    for (int column = 0; const Heading& heading : headings_)
        biff::append_heading(pending_, column++, heading.name);
}

void XlsWriter::end_sheet() {
    pending_.append(biff::sheet_end(sheet_offsets_.size() == 1));
    flush();
    // The replacement must be as long as the first version, or it would run into the headings.
    file_.overwrite(sheet_offsets_.back(), biff::sheet_start(widths_, rows_));
}

void XlsWriter::flush() {
    file_.append(pending_);
    pending_.resize(0);
}

} // namespace sheet
