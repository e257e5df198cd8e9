#include "platform/sheet/xlsx_file.h"

#include <QStorageInfo>
#include <clocale>
#include <future>
#include <xlsxwriter.h>

namespace sheet {
namespace {

constexpr char packed_name[] = "packed.xlsx";

/// The library takes 0 for "no colour" and has a value of its own for black.
lxw_color_t library_colour(int rgb) {
    return rgb == 0 ? LXW_COLOR_BLACK : rgb;
}

} // namespace

XlsxFile::XlsxFile(const QString& path)
    : output_(path), numeric_locale_(std::setlocale(LC_NUMERIC, nullptr)) {
    if (!scratch_.isValid()) output_.fail();
    QByteArray folder = QFile::encodeName(scratch_.path());
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder.data()};
    book_ = workbook_new_opt(scratch_.filePath(packed_name).toUtf8().constData(), &options);
    if (!book_) output_.fail();
    // The library prints numbers with printf, and a decimal comma would spoil the file.
    std::setlocale(LC_NUMERIC, "C");
}

XlsxFile::~XlsxFile() {
    if (book_) workbook_close(book_); // nothing else releases its temporary files
    std::setlocale(LC_NUMERIC, numeric_locale_.c_str());
}

XlsxFile::Format XlsxFile::format(const Style& style) {
    Format format = workbook_add_format(book_);
    if (!format) output_.fail();
    if (style.bold) format_set_bold(format);
    format_set_font_size(format, style.size);
    if (style.colour) format_set_font_color(format, library_colour(*style.colour));
    if (style.fill) format_set_bg_color(format, library_colour(*style.fill));
    if (style.border != Style::Border::none) {
        format_set_border(format, style.border == Style::Border::thin ? LXW_BORDER_THIN : LXW_BORDER_MEDIUM);
        format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
    }
    if (style.centred) format_set_align(format, LXW_ALIGN_CENTER);
    if (style.shrinks) format_set_shrink(format);
    if (!style.format.isEmpty()) format_set_num_format(format, style.format.toUtf8().constData());
    return format;
}

void XlsxFile::add_sheet() {
    if (sheet_) end_sheet();
    sheet_ = workbook_add_worksheet(book_, sheet_name(sheets_++).toUtf8().constData());
    if (!sheet_) output_.fail();
}

void XlsxFile::set_column(int column, int width, Format format) {
    check(worksheet_set_column(sheet_, column, column, width > 0 ? width : LXW_DEF_COL_WIDTH, format));
}

void XlsxFile::write(int row, int column, const QString& text, Format format) {
    check(worksheet_write_string(sheet_, row, column, text.toUtf8().constData(), format));
}

void XlsxFile::write(int row, int column, Number number, Format format) {
    check(worksheet_write_number(sheet_, row, column, cell_number(number), format));
}

void XlsxFile::merge(int first_row, int first_column, int last_row, int last_column) {
    if (first_row == last_row && first_column == last_column) return;
    // Given a text or a format the library would fill the range, and so close its upper rows.
    check(worksheet_merge_range(sheet_, first_row, first_column, last_row, last_column, "", nullptr));
}

void XlsxFile::commit(const Progress& progress) {
    end_sheet();
    // The library copies the spooled rows before it compresses them, and would not notice a copy cut short.
    constexpr qint64 margin = 1 << 20;
    const qint64 room = QStorageInfo{scratch_.path()}.bytesAvailable();
    if (room >= 0 && room < spooled_ + spooled_ / 4 + margin) output_.fail();

    // Compressing is one call that takes seconds for a large sheet.
    auto packing = std::async(std::launch::async, workbook_close, std::exchange(book_, nullptr));
    while (packing.wait_for(std::chrono::milliseconds{50}) != std::future_status::ready)
        if (progress) progress();
    check(packing.get());

    QFile packed{scratch_.filePath(packed_name)};
    if (!packed.open(QIODevice::ReadOnly)) output_.fail();
    while (!packed.atEnd()) {
        const QByteArray block = packed.read(1 << 20);
        if (block.isEmpty()) output_.fail();
        output_.append(block);
    }
    output_.commit();
}

void XlsxFile::check(int error) const {
    if (error != LXW_NO_ERROR) output_.fail();
}

/// The library does not notice a full disk while it spools rows.
void XlsxFile::end_sheet() {
    if (std::fflush(sheet_->optimize_tmpfile) != 0 || std::ferror(sheet_->optimize_tmpfile)) output_.fail();
    spooled_ += std::ftell(sheet_->optimize_tmpfile);
}

} // namespace sheet
