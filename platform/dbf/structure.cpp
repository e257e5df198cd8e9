/*
 * Makes, reads and updates the header of a .DBF file. A Structure comes either from a schema,
 * whose header it builds, or from a file, whose header it checks and keeps. Both ways pass each
 * column through add, so offsets, record length and blank record stay in step. Writers later ask
 * for the first 32 bytes again, with a new date, count and revision.
 */
#include "platform/dbf/structure.h"

#include "base/file_names.h"
#include "platform/dbf/bytes.h"
#include "platform/dbf/code_page.h"

#include <QDir>
#include <QFileInfo>

namespace dbf {
namespace {

constexpr std::size_t prefix_length = 32;
constexpr std::size_t descriptor_length = 32;
constexpr std::size_t longest_name = 10;
constexpr std::size_t trailer_length = 263;
constexpr char end_of_fields = 0x0D;
constexpr char written_type = 0x30;
/// Visual FoxPro, dBase III and IV, FoxBASE and FoxPro, with and without memos: one layout of records.
constexpr std::string_view known_types = "\x30\x31\x32\x03\x83\x04\x8B\xFB\xF5";
/// Other versions of the format, whose records or memos are laid out otherwise.
constexpr std::string_view other_versions = "\x02\x05\x07\x43\x63\x7B\x87\x8E\xB3\xCB\xE5";
constexpr char windows_1252 = 0x03;
constexpr char indexed_flag = 0x01;

// Places in the header, and in a field's descriptor.
enum {
    date_at = 1,
    count_at = 4,
    length_at = 8,
    record_length_at = 10,
    revision_at = 16,
    flags_at = 28,
    page_at
};
enum { type_at = 11, offset_at = 12, width_at = 16, decimals_at = 17 };

// Cuts at the first zero byte or after 10 characters, and raises only a to z. Names from schemas,
// files and lookups all pass through here, which is why a search for "no_cate" finds NO_CATE.
std::string stored_name(std::string_view name) {
    std::string stored(name.substr(0, std::min(name.find('\0'), longest_name)));
    for (char& letter : stored) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return stored;
}

Column column_for(const FieldSpec& field) {
    Column column{.name = stored_name(field.name), .width = field.width, .decimals = field.decimals};
    if (field.kind == Kind::number) column.type = 'N';
    // Dates and logicals take the fixed widths 8 and 1, whatever width the row declares.
    if (field.kind == Kind::date) column = {.name = column.name, .type = 'D', .width = 8};
    if (field.kind == Kind::logical) column = {.name = column.name, .type = 'L', .width = 1};
    return column;
}

std::string descriptor_of(const Column& column) {
    std::string descriptor = column.name;
    // The added bytes are zero, so a name of at most 10 characters is always followed by a zero
    // before the type at 11.
    descriptor.resize(descriptor_length);
    descriptor[type_at] = column.type;
    put_little<std::uint32_t>(&descriptor[offset_at], column.offset);
    // The descriptor has one byte for the width, so a declared width must not exceed 255.
    descriptor[width_at] = static_cast<char>(column.width);
    descriptor[decimals_at] = static_cast<char>(column.decimals);
    return descriptor;
}

// For N and F, decimals below width also rules out a width of 0: a field 10 wide may have 9
// decimals but not 10. The largest power of ten that a signed 64-bit number holds is the 18th.
bool is_sound(const Column& column) {
    switch (column.type) {
    case 'L': return column.width == 1;
    case 'I': return column.width == 4;
    case 'D':
    case 'T':
    case 'Y':
    case 'B': return column.width == 8 && column.decimals <= 18;
    case 'N':
    case 'F': return column.decimals < column.width && column.decimals <= 18;
    default: return column.width > 0;
    }
}

} // namespace

Stamp Stamp::read(const DiskFile& file) {
    char prefix[prefix_length];
    file.read(0, prefix, sizeof prefix);
    return {get_little<RecordNumber>(prefix + count_at), get_little<std::uint32_t>(prefix + revision_at)};
}

Structure::Structure(const Schema& schema, const QString& table)
    : table_(table), header_(prefix_length, '\0') {
    for (const FieldSpec& field : schema.fields) {
        add(column_for(field));
        header_ += descriptor_of(columns_.back());
    }
    header_ += end_of_fields;
    header_.append(trailer_length, '\0');
    header_[0] = written_type;
    header_[page_at] = windows_1252;
    // Both lengths are final only after the last field. Two fields give a header of 32 + 2 * 32 +
    // 1 + 263 = 360 bytes.
    put_little<std::uint16_t>(&header_[length_at], header_.size());
    put_little<std::uint16_t>(&header_[record_length_at], record_length());
}

Structure::Structure(const DiskFile& file)
    : table_(QFileInfo(file.path()).completeBaseName().toUpper()), header_(prefix_length, '\0') {
    const auto require = [&](bool sound) {
        if (!sound) throw damaged_file(file.path());
    };
    file.read(0, header_.data(), header_.size());
    const std::size_t length = get_little<std::uint16_t>(&header_[length_at]);
    if (other_versions.find(header_[0]) != std::string_view::npos) {
        throw Failure(
            QString("El archivo %1 es una tabla de una versión (0x%2) que el sistema no lee.")
                .arg(QDir::toNativeSeparators(file.path()),
                     QString("%1").arg(static_cast<unsigned char>(header_[0]), 2, 16, QChar('0')).toUpper()));
    }
    // A length above 32 guarantees that the loop below has a first byte to test.
    require(known_types.find(header_[0]) != std::string_view::npos && length > prefix_length);
    header_.resize(length);
    file.read(0, header_.data(), header_.size());

    const CodePage* const code_page = CodePage::marked(header_[page_at], file.path());
    for (std::size_t at = prefix_length; header_[at] != end_of_fields; at += descriptor_length) {
        // The descriptor must fit with at least one byte after it, so that the next test for the
        // end byte stays inside the header. With a length of 97, the field at 64 passes, as 96 <
        // 97.
        require(at + descriptor_length < length);
        add({.name = stored_name({&header_[at], longest_name}),
             .type = header_[at + type_at],
             .width = get_little<std::uint8_t>(&header_[at + width_at]),
             .decimals = get_little<std::uint8_t>(&header_[at + decimals_at]),
             .code_page = code_page});
        require(is_sound(columns_.back()));
    }
    // The widths plus the mark byte must add up to the stated record length; otherwise the column
    // offsets could not be relied on.
    require(!columns_.empty() && record_length() == get_little<std::uint16_t>(&header_[record_length_at]));
}

// The blank record's length so far is the new column's offset. It starts at 1 for the live mark,
// so widths 10 and 60 get offsets 1 and 11, and the record is 71 bytes long.
void Structure::add(Column column) {
    column.table = table_;
    column.offset = static_cast<int>(record_length());
    blank_record_.resize(record_length() + column.width);
    columns_.push_back(std::move(column));
    columns_.back().clear(blank_record_.data());
}

const Column* Structure::column(std::string_view name) const {
    const auto found = std::ranges::find(columns_, stored_name(name), &Column::name);
    return found == columns_.end() ? nullptr : &*found;
}

void Structure::check_room_for(std::uint64_t count) const {
    // The record after the last would begin where the end mark goes, so that byte too must lie
    // below the locks.
    if (offset_of(count + 1) >= table_lock_byte)
        throw Failure(QString("La tabla %1 alcanzó su tamaño máximo.").arg(table_));
}

std::string Structure::stamped(Stamp stamp) const {
    std::string prefix = header_.substr(0, prefix_length);
    const Date today = Date::currentDate();
    // The year is one byte counted from 1900: 2024 is stored as 124.
    prefix[date_at] = static_cast<char>(today.year() - 1900);
    prefix[date_at + 1] = static_cast<char>(today.month());
    prefix[date_at + 2] = static_cast<char>(today.day());
    put_little(&prefix[count_at], stamp.count);
    put_little(&prefix[revision_at], stamp.revision);
    return prefix;
}

// Changes a single bit, so a copied table keeps the other flags of its source.
void Structure::mark_indexed(bool indexed) {
    header_[flags_at] = static_cast<char>((header_[flags_at] & ~indexed_flag) | (indexed ? indexed_flag : 0));
}

QString companion_of(const QString& table_path, const QString& suffix) {
    // Only the last suffix is dropped: A.B.DBF goes with A.B.CDX.
    const QFileInfo table(table_path);
    return path_in(table.path(), table.completeBaseName() + suffix);
}

} // namespace dbf
