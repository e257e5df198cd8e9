/*
 * Builds the records of a workbook stream as bytes: a fixed-size block of globals, and for each
 * sheet a start, its cells and an end. A record's head gives the length of its body, so
 * append_record takes a finished body, while start_cell is told the size of a value still to be
 * written. Cells name their style by its position, which ties the constants below to the order in
 * which append_fonts and append_styles write.
 */
#include "platform/sheet/biff.h"

#include "base/text.h"
#include "platform/sheet/cell.h"

#include <bit>

namespace sheet::biff {
namespace {

enum Record : quint16 {
    end_of_part = 0x000A,
    font = 0x0031,
    workbook_window = 0x003D,
    code_page = 0x0042,
    column_info = 0x007D,
    sheet_entry = 0x0085,
    cell_style = 0x00E0,
    shared_strings = 0x00FC,
    dimensions = 0x0200,
    number_cell = 0x0203,
    text_cell = 0x0204,
    sheet_window = 0x023E,
    short_number_cell = 0x027E,
    named_style = 0x0293,
    number_format = 0x041E,
    start_of_part = 0x0809,
};
constexpr int record_head_size = 4;

enum Part : quint16 { globals_part = 0x05, sheet_part = 0x10 };

/// Positions among the cell styles. The format reserves the first fifteen.
enum Style : quint16 { plain_style = 15, heading_style, date_style, whole_style /* + decimals */ };
// The number styles run from whole_style, 18, for no decimals to 27 for nine.
constexpr int most_decimals = 9;
constexpr int first_own_format = 164;
constexpr int bold_font = 1;
// The format allows no more characters in a cell that carries its own text.
constexpr int longest_text = 255;

void append_record(Bytes& out, Record record, const Bytes& body) {
    out.u16(record).u16(body.size()).append(body);
}

void append_start(Bytes& out, Part part) {
    append_record(out, start_of_part, Bytes{}.u16(0x0600).u16(part).u16(0x0DBB).u16(1996).u32(0).u32(6));
}

bool is_latin1(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 256; });
}

/// What follows a string's length: a flag, then one byte for each character if that is enough, or two.
Bytes& characters(Bytes& out, QStringView text) {
    // The length before this counts characters, not bytes, and its own size differs: one byte for
    // font and sheet names, two for formats and cells. "Año" takes 1 + 3 bytes here, "€5" takes 1
    // + 4.
    if (!is_latin1(text)) return out.u8(1).utf16(text);
    out.u8(0).append(text.toLatin1());
    return out;
}

void append_fonts(Bytes& out) {
    const QString name = "Arial";
    for (int index = 0; index < 4; ++index) {
        const int weight = index == bold_font ? 700 : 400;
        // Heights are in twentieths of a point, so this is ten points.
        append_record(
            out, font,
            characters(Bytes{}.u16(10 * 20).u16(0).u16(0x7FFF).u16(weight).zeros(6).u8(name.size()), name));
    }
}

void append_style(Bytes& out, int font_index, int format, bool reserved = false) {
    Bytes body;
    body.u16(font_index)
        .u16(format)
        .u16(reserved ? 0xFFF5 : 0x0001);                      // locked; a parent style, or the first's child
    body.u8(0x20).zeros(2).u8(reserved ? 0x00 : 0x0C);         // at the bottom; own font and format
    append_record(out, cell_style, body.zeros(8).u16(0x20C0)); // no borders, the window's colours
}

void append_styles(Bytes& out) {
    // The order must match the Style enum: the date format becomes 164 and style 17, "0" becomes
    // 165 and style 18, "0.00" becomes 167 and style 20, which is whole_style + 2. A format put in
    // between would shift the styles of the numbers after it.
    QStringList formats{date_format, "0"};
    for (int decimals = 1; decimals <= most_decimals; ++decimals) formats << "0." + QString(decimals, '0');
    for (int i = 0; i < formats.size(); ++i)
        append_record(out, number_format,
                      characters(Bytes{}.u16(first_own_format + i).u16(formats[i].size()), formats[i]));

    for (int i = 0; i < plain_style; ++i) append_style(out, 0, 0, true);
    append_style(out, 0, 0);
    append_style(out, bold_font, 0);
    for (int i = 0; i < formats.size(); ++i) append_style(out, 0, first_own_format + i);
    append_record(out, named_style, Bytes{}.u16(0x8000).u8(0).u8(0xFF)); // "Normal"
}

/// Cells carry their own texts, so the shared strings are free to take up the slack with one of blanks.
void append_filler(Bytes& out, qsizetype size) {
    Bytes body;
    body.u32(1).u32(1);
    // `size` covers the whole record and must be at least 15: the head, the two counts, and 3
    // bytes for the text's length and flag. A size of 1000 leaves 985 blanks.
    const QString blanks(size - record_head_size - body.size() - 3, ' ');
    append_record(out, shared_strings, characters(body.u16(blanks.size()), blanks));
}

Bytes& start_cell(Bytes& out, Record record, qsizetype value_size, int row, int column, int style) {
    // The 6 bytes are row, column and style. The caller must then write exactly `value_size`
    // bytes, or the next record will be read from the wrong place.
    return out.u16(record).u16(6 + value_size).u16(row).u16(column).u16(style);
}

void append_text(Bytes& out, int row, int column, int style, QStringView text) {
    if (text.isEmpty()) return;
    // Cut before measuring, so that the size and the choice of one or two bytes a character fit
    // what is written.
    text = text.left(longest_text);
    const auto size = 3 + text.size() * (is_latin1(text) ? 1 : 2);
    characters(start_cell(out, text_cell, size, row, column, style).u16(text.size()), text);
}

void append_number(Bytes& out, int row, int column, int style, Number number) {
    // Thirty bits of units or of hundredths fit the short record.
    constexpr std::int64_t short_limit = 1 << 29;
    const bool hundredths = number.decimals == 2;
    // The short record keeps two flags under the number: 2 for an integer, 1 for one to be divided
    // by 100. So 12.34, held as 1234 units, becomes 1234 * 4 + 3 = 4939, and a whole 15 becomes
    // 62. One decimal, as in 1.5, has no such flag and takes the eight-byte record, unless the
    // number is zero.
    if ((number.decimals == 0 || hundredths || number.units == 0) && std::abs(number.units) < short_limit)
        start_cell(out, short_number_cell, 4, row, column, style).u32(number.units * 4 + 2 + hundredths);
    else
        start_cell(out, number_cell, 8, row, column, style).u64(std::bit_cast<quint64>(cell_number(number)));
}

} // namespace

Bytes globals(const std::vector<quint32>& sheets) {
    Bytes out;
    append_start(out, globals_part);
    append_record(out, code_page, Bytes{}.u16(1200));
    append_record(out, workbook_window,
                  Bytes{}.zeros(4).u16(18000).u16(10000).u16(0x38).zeros(4).u16(1).u16(600));
    append_fonts(out);
    append_styles(out);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const QString name = sheet_name(i);
        append_record(out, sheet_entry, characters(Bytes{}.u32(sheets[i]).u16(0).u8(name.size()), name));
    }
    // Leaves room for the end record, which is a bare head, so the result comes to globals_size
    // exactly.
    append_filler(out, globals_size - out.size() - record_head_size);
    append_record(out, end_of_part, {});
    return out;
}

Bytes sheet_start(const std::vector<int>& widths, int rows) {
    Bytes out;
    append_start(out, sheet_part);
    // Widths are in 256ths of a character. The cap keeps them within 16 bits: 255 * 256 is 65280,
    // while 300 * 256 would wrap round.
    for (std::size_t i = 0; i < widths.size(); ++i)
        append_record(out, column_info,
                      Bytes{}.u16(i).u16(i).u16(std::min(widths[i], 255) * 256).u16(plain_style).zeros(4));
    append_record(out, dimensions, Bytes{}.u32(0).u32(rows).u16(0).u16(widths.size()).u16(0));
    return out;
}

Bytes sheet_end(bool selected) {
    Bytes out;
    append_record(out, sheet_window, Bytes{}.u16(selected ? 0x06B6 : 0x00B6).zeros(4).u32(64).zeros(8));
    append_record(out, end_of_part, {});
    return out;
}

void append_heading(Bytes& out, int column, const QString& name) {
    append_text(out, 0, column, heading_style, name);
}

void append_cell(Bytes& out, int row, int column, const Value& value) {
    // A date is stored as its day count and looks like a date through its style alone; one without
    // a day count goes on to be written as text. A number with more than nine decimals is shown
    // with nine, but its value is passed on uncut.
    const auto* date = std::get_if<Date>(&value);
    if (const auto* number = std::get_if<Number>(&value))
        append_number(out, row, column, whole_style + std::min(number->decimals, most_decimals), *number);
    else if (const auto day = date ? day_count(*date) : std::nullopt)
        append_number(out, row, column, date_style, *day);
    else
        append_text(out, row, column, plain_style, without_trailing_blanks(shown(value)));
}

} // namespace sheet::biff
