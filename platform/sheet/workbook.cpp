/*
 * Lays out a declaration's rows as formatted worksheets, in one pass from top to bottom.
 * write_xlsx feeds the row indexes in ascending order to a Writer, which opens sheets, day blocks
 * and group headings as the data calls for them. The next free row, the current day and the last
 * group numbers decide which headings come before a row. The file spools its rows as they come, so
 * a row must be complete before anything is written below it.
 */
#include "platform/sheet/workbook.h"

#include "platform/sheet/xlsx_file.h"

namespace sheet {
namespace {

constexpr int navy = 0x000080, blue = 0x0000FF, red = 0xFF0000, pale_cyan = 0xCCFFFF, black = 0x000000,
              white = 0xFFFFFF;

constexpr int column_at(char letter) {
    return letter - 'A';
}

// A diary is wider than the screen, so its titles and group headings stop short of the last column.
constexpr int day_title_first = column_at('E');
constexpr int diary_title_last = column_at('L');

/// A day's title and headings, each after an empty row, two group headings and the row itself.
constexpr int most_rows_for_one = 7;

/// Lays a workbook out, from the top down.
class Writer {
public:
    Writer(const Declaration<std::size_t>& declaration, XlsxFile& file);

    void write_row(std::size_t index);

private:
    using Format = XlsxFile::Format;
    struct ColumnFormats {
        Format whole_column;
        Format cell;
    };

    bool is_diary() const { return bool{declared_.days.date}; }
    int width() const { return static_cast<int>(declared_.columns.size()); }

    void start_sheet();
    void write_captions();
    void write_band();
    void write_upper_headings();
    void start_day(Date date);
    bool start_group(const Group<std::size_t>& group, std::size_t index, Whole& last, const char* label,
                     Format format);
    void write_across(int first, int last, const QString& text, Format format);
    void write_cell(int column, const Value& value);

    const Declaration<std::size_t>& declared_;
    XlsxFile& file_;
    // These initialisers call file_, so it must stay declared above them.
    Format title_ = file_.format({.bold = true, .size = 12, .colour = navy, .centred = true});
    Format caption_ = file_.format({.bold = true, .colour = navy});
    Format band_ = file_.format(
        {.bold = true, .colour = navy, .fill = pale_cyan, .border = Style::Border::medium, .centred = true});
    Format day_title_ = file_.format({.bold = true, .size = 14, .colour = red});
    Format day_heading_ = file_.format({.bold = true});
    Format category_heading_ = file_.format({.bold = true, .size = 12, .colour = navy});
    Format sub_category_heading_ = file_.format({.bold = true, .size = 10, .colour = blue});
    Format date_ = nullptr;
    std::vector<ColumnFormats> formats_;

    int row_ = 0; ///< the next to be written
    std::optional<Date> day_;
    Whole category_ = 0;
    Whole sub_category_ = 0;
};

// One detail style runs through all the columns, changed only in number format and shrinking, and
// ends as the style for dates. start_sheet comes last because it reads formats_.
Writer::Writer(const Declaration<std::size_t>& declaration, XlsxFile& file)
    : declared_(declaration), file_(file) {
    Style detail{.bold = declared_.bold_rows};
    if (!is_diary())
        detail = {.bold = detail.bold, .colour = black, .fill = white, .border = Style::Border::thin};
    for (const auto& column : declared_.columns) {
        detail.format = column.format;
        detail.shrinks = !column.format.isEmpty(); // or an amount wider than its column would show "########"
        formats_.push_back(
            {.whole_column = column.format.isEmpty() ? nullptr : file_.format({.format = column.format}),
             .cell = file_.format(detail)});
    }
    detail.format = date_format;
    detail.shrinks = true;
    date_ = file_.format(detail);
    start_sheet();
}

void Writer::write_row(std::size_t index) {
    // A new sheet starts when fewer than seven rows are left, even if this row needs no headings,
    // so headings stay on the same sheet as the row they introduce.
    if (row_ + most_rows_for_one > XlsxFile::rows_per_sheet) start_sheet();
    if (is_diary())
        if (const Date date = declared_.days.date(index); date != day_) start_day(date);
    // Sub-category 3 of category 1 and sub-category 3 of category 2 are different groups; the
    // reset to 0 gives the second its own heading.
    if (start_group(declared_.category, index, category_, "CATEGORIA : ", category_heading_))
        sub_category_ = 0;
    start_group(declared_.sub_category, index, sub_category_, "SUB - CATEGORIA : ", sub_category_heading_);
    for (int column = 0; column < width(); ++column)
        write_cell(column, declared_.columns[column].cell(index));
    ++row_;
}

// Forgets the day and the groups, so that the next row writes their headings again on the new
// sheet. A diary stops after the column widths, at row 0, as its headings come with each day.
void Writer::start_sheet() {
    file_.add_sheet();
    row_ = 0;
    day_.reset();
    category_ = sub_category_ = 0;

    for (int column = 0; column < width(); ++column) {
        const int characters = declared_.columns[column].width;
        const Format format = formats_[column].whole_column;
        // A column with a format but no width still needs the call; set_column then puts in the
        // library's default width.
        if (characters > 0 || format) file_.set_column(column, characters, format);
    }
    for (int column = width(); const int characters : declared_.further_widths)
        file_.set_column(column++, characters, nullptr);
    if (is_diary()) return;

    ++row_;
    for (const QString& title : declared_.titles) write_across(0, width() - 1, title.trimmed(), title_);
    if (!declared_.captions.empty()) write_captions();
    write_band();
}

void Writer::write_captions() {
    // The blanks come first so that labels can replace some of them while this is still the
    // current row.
    for (int column = 0; column < width(); ++column) file_.write(row_, column, QString{}, caption_);
    for (const Caption& caption : declared_.captions)
        file_.write(row_, column_at(caption.column), caption.label, caption_);
    ++row_;
    for (const Caption& caption : declared_.captions)
        file_.write(row_, column_at(caption.column), caption.text.trimmed(), nullptr);
    ++row_;
}

void Writer::write_band() {
    // With "Codigo" on its own and "Cantidad" under "ENTRADA", the upper row reads Codigo, ENTRADA
    // and the lower one blank, Cantidad; the blank belongs to the merged Codigo.
    const bool two_levels =
        std::ranges::any_of(declared_.columns, [](const auto& column) { return !column.over.isEmpty(); });
    if (two_levels) write_upper_headings();
    for (int at = 0; const auto& column : declared_.columns)
        file_.write(row_, at++, two_levels && column.over.isEmpty() ? QString{} : column.heading, band_);
    ++row_;
}

/// A column that has no upper heading takes both rows for its own.
void Writer::write_upper_headings() {
    const auto& columns = declared_.columns;
    // Each pass takes one run of neighbours: upper headings of "", "IN", "IN", "" give the runs 0,
    // 1 to 2, and 3. Equal headings that are not adjacent stay separate.
    for (int first = 0, last = 0; first < width(); first = ++last) {
        const QString& over = columns[first].over;
        file_.write(row_, first, over.isEmpty() ? columns[first].heading : over, band_);
        while (!over.isEmpty() && last + 1 < width() && columns[last + 1].over == over)
            file_.write(row_, ++last, QString{}, band_);
        file_.merge(row_, first, over.isEmpty() ? row_ + 1 : row_, last);
    }
    ++row_;
}

// From row 0 this leaves row 0 empty, puts the title in row 1 and the headings in row 3, and ends
// at row 4. Clearing the groups makes each day repeat its group headings.
void Writer::start_day(Date date) {
    day_ = date;
    category_ = sub_category_ = 0;
    ++row_;
    write_across(day_title_first, diary_title_last, declared_.days.title + date_text(date), day_title_);
    ++row_;
    for (int at = 0; const auto& column : declared_.columns)
        file_.write(row_, at++, column.heading, day_heading_);
    file_.write(row_++, width(), QString{}, day_heading_); // ready for a column of the user's own
}

bool Writer::start_group(const Group<std::size_t>& group, std::size_t index, Whole& last, const char* label,
                         Format format) {
    if (!group.number) return false;
    const Whole number = group.number(index);
    // Stores the new number and compares the one before it: from a fresh start, 0, 5, 5, 0 gives
    // headings for the first 5 and the last 0.
    if (std::exchange(last, number) == number) return false;
    write_across(0, is_diary() ? diary_title_last : width() - 1,
                 label + QString::number(number) + " - " + group.name(index).trimmed(), format);
    return true;
}

void Writer::write_across(int first, int last, const QString& text, Format format) {
    file_.write(row_, first, text, format);
    file_.merge(row_, first, row_, last);
    ++row_;
}

// A number keeps the fewer of its own and the column's decimals: with 2 declared, 4 become 2, and
// 1 stays 1. A date takes the date format whatever the column's, unless it has no day count and
// ends as text.
void Writer::write_cell(int column, const Value& value) {
    const auto& declared = declared_.columns[column];
    const Format format = formats_[column].cell;
    const auto* date = std::get_if<Date>(&value);
    if (const auto* number = std::get_if<Number>(&value))
        file_.write(row_, column, number->rounded(std::min(declared.decimals, number->decimals)), format);
    else if (const auto day = date ? day_count(*date) : std::nullopt)
        file_.write(row_, column, Number{*day}, date_);
    else if (std::holds_alternative<std::monostate>(value) && !declared.format.isEmpty())
        file_.write(row_, column, Number{}, format);
    else
        file_.write(row_, column, shown(value).trimmed(), format);
}

} // namespace

// With no rows the Writer has still opened a sheet, so the file gets its column widths and, unless
// it is a diary, its titles and headings.
void write_xlsx(const Workbook& workbook, const QString& path, const Progress& progress) {
    XlsxFile file{path};
    Writer writer{workbook.declaration, file};
    for (std::size_t index = 0; index < workbook.rows; ++index) {
        writer.write_row(index);
        if (progress && (index + 1) % rows_between_progress == 0) progress();
    }
    file.commit(progress);
}

} // namespace sheet
