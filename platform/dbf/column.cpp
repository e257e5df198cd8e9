/*
 * Reads text, dates and logical values out of the fixed-width fields of a record and writes them
 * back. Text goes through read_bytes, which strips the padding and translates the code page;
 * read_key and read_text build on it. Dates are decoded eight bytes at a time as one integer. The
 * methods keep no state between calls: they work on the caller's record at `offset`, and throw a
 * Failure that names table and field.
 */
#include "platform/dbf/column.h"

#include "base/text.h"
#include "platform/dbf/bytes.h"
#include "platform/dbf/code_page.h"

namespace dbf {
namespace {

constexpr std::uint64_t eight_blanks = 0x2020202020202020;
constexpr std::uint64_t eight_zeros = 0x3030303030303030;

/// Some writers pad with NULs.
std::string_view without_padding(std::string_view text) {
    // A padding byte is a NUL or a blank, and both become 0 once bit 0x20 is masked off. The last
    // character is the highest byte of a little-endian word, so its leading zero bits count the
    // padding: "AB" and six blanks give 49 / 8 = 6.
    for (; text.size() >= 8; text.remove_suffix(8)) {
        if (const auto others = get_little<std::uint64_t>(text.end() - 8) & ~eight_blanks)
            return {text.data(), text.size() - std::countl_zero(others) / 8};
    }
    while (!text.empty() && (text.back() & ~' ') == 0) text.remove_suffix(1);
    return text;
}

// Each byte must have the high half 3, which leaves 0x30 to 0x3F, and still have it after 6 is
// added: '9' gives 0x3F, but ':' gives 0x40.
bool all_digits(std::uint64_t eight) {
    constexpr std::uint64_t high_halves = 0xF0F0F0F0F0F0F0F0;
    return (eight & high_halves) == eight_zeros &&
           ((eight + 0x0606060606060606) & high_halves) == eight_zeros;
}

bool is_day(unsigned year, unsigned month, unsigned day) {
    if (year == 0 || month < 1 || month > 12 || day == 0) return false;
    return day <= 28 || QDate::isValid(year, month, day);
}

/// Several times faster than QDate's own constructor, which reports call a million times.
Date day_of(unsigned year, unsigned month, unsigned day) {
    // The year is counted from March, so the leap day falls at its end. 1 January 2000 becomes
    // year 6799, month 10: 1 + 306 + 2481635 + 1699 - 67 + 16 - 32045 = 2451545. The date must
    // have passed is_day.
    const unsigned years = year + 4800 - (month < 3 ? 1 : 0);
    const unsigned months = month < 3 ? month + 9 : month - 3;
    return Date::fromJulianDay(day + (153 * months + 2) / 5 + 365 * years + years / 4 - years / 100 +
                               years / 400 - 32045);
}

} // namespace

Kind Column::kind() const {
    switch (type) {
    case 'C': return Kind::text;
    case 'N':
    case 'F':
    case 'I':
    case 'Y':
    case 'B': return Kind::number;
    case 'D':
    case 'T': return Kind::date;
    case 'L': return Kind::logical;
    default: return Kind::other;
    }
}

// The result points into the record or into `scratch`, so it lasts only as long as both stay
// unchanged.
std::string_view Column::read_bytes(const char* record, std::string& scratch) const {
    const std::string_view text = without_padding(bytes(record));
    if (!code_page) return text;
    scratch = text;
    for (char& code : scratch) code = code_page->to_1252(code);
    return scratch;
}

std::string_view Column::read_key(const char* record, std::string& scratch) const {
    std::string_view text = read_bytes(record, scratch);
    while (text.starts_with(' ')) text.remove_prefix(1);
    return text;
}

QString Column::read_text(const char* record) const {
    std::string scratch;
    return decode_1252(read_bytes(record, scratch));
}

Date Column::read_date(const char* record) const {
    const auto eight = get_little<std::uint64_t>(record + offset);
    if ((eight & ~eight_blanks) == 0 || eight == eight_zeros) return {};
    if (type == 'T') {
        // Only the first four bytes, the day number, count here; the other four are ignored.
        const auto day = get_little<std::int32_t>(record + offset);
        return day == 0 ? Date{} : Date::fromJulianDay(day);
    }
    const std::uint64_t digits = eight - eight_zeros;
    // The first character is the lowest byte, so byte 0 becomes ten times the first digit plus the
    // second. "20240315" gives 20, 24, 3 and 15 at every other byte. Other characters give
    // nonsense here, which all_digits rejects before a date is made.
    const std::uint64_t pairs = digits * 10 + (digits >> 8);
    const auto pair = [&](int index) { return static_cast<unsigned>(pairs >> (16 * index) & 0xFF); };
    const unsigned year = pair(0) * 100 + pair(1);
    if (!all_digits(eight) || !is_day(year, pair(2), pair(3))) throw invalid();
    return day_of(year, pair(2), pair(3));
}

bool Column::read_logical(const char* record) const {
    const char letter = record[offset];
    return letter == 'T' || letter == 't' || letter == 'Y' || letter == 'y';
}

void Column::clear(char* record) const {
    // Binary fields are empty as zeros: four blanks in an 'I' field would read as 538976288.
    const bool binary = std::string_view("IYBT0").find(type) != std::string_view::npos ||
                        (kind() == Kind::other && width == 4);
    std::memset(record + offset, binary ? 0 : ' ', width);
}

void Column::write_bytes(char* record, std::string_view text) const {
    text = text.substr(0, width);
    char* const field = record + offset;
    char* const end = std::copy(text.begin(), text.end(), field);
    if (code_page) std::transform(field, end, field, [&](char code) { return code_page->from_1252(code); });
    std::fill(end, field + width, ' ');
}

void Column::write_date(char* record, Date date) const {
    // Clearing first leaves the field empty for an invalid date, and zeros in the second half of a
    // 'T' field.
    clear(record);
    if (!date.isValid()) return;
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999) throw too_large(date_text(date));
    if (type == 'T') return put_little<std::int32_t>(record + offset, date.toJulianDay());
    // 15 March 2024 becomes 20240315, written from the last digit back, so that early years get
    // their leading zeros.
    int digits = year * 10000 + month * 100 + day;
    for (int at = 7; at >= 0; --at, digits /= 10) record[offset + at] = static_cast<char>('0' + digits % 10);
}

void Column::write_logical(char* record, bool value) const {
    record[offset] = value ? 'T' : 'F';
}

Failure Column::invalid() const {
    return Failure(QString("La tabla %1 está dañada: el campo %2 tiene un valor no válido.")
                       .arg(table, printable(decode_1252(name).toLower())));
}

Failure Column::too_large(const QString& value) const {
    // The arguments go in with one call to arg, so a %2 inside the value is not replaced in its
    // turn.
    return Failure(QString("El valor %1 no cabe en el campo %2 de la tabla %3.")
                       .arg(printable(value), printable(decode_1252(name).toLower()), table));
}

Failure Column::lost(QChar character) const {
    return Failure(QString("El carácter %1 del campo %2 de la tabla %3 no existe en la página de códigos del "
                           "sistema (Windows-1252).")
                       .arg(character, printable(decode_1252(name).toLower()), table));
}

Failure unusable_field(const QString& table, std::string_view field) {
    return Failure(QString("En la tabla %1 falta el campo %2, o es de otro tipo.")
                       .arg(table, printable(decode_1252(field).toLower())));
}

} // namespace dbf
