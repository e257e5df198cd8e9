/*
 * Replaces the records of one table with those of another file, converting them field by field
 * between columns of the same name. import_table opens the source for reading, checks it and
 * builds a Conversion, which pairs the columns once; target.replace then runs a callback that
 * converts each record the cursor gives. The copy functions throw when a value does not fit, and
 * import_table puts the record number and the file in front of their message. The pairs point into
 * the structures of both tables, so both must outlive the Conversion.
 */
#include "platform/dbf/import.h"

#include "base/text.h"
#include "platform/dbf/journal.h"
#include "platform/dbf/memo_file.h"
#include "platform/dbf/record_writer.h"
#include "platform/dbf/table_file.h"
#include "platform/dbf/transaction.h"

#include <QDir>
#include <filesystem>

namespace dbf {
namespace {

// These types store a number as characters, so copy_number can look for an asterisk in them.
bool is_digits(const Column& column) {
    return column.type == 'N' || column.type == 'F';
}

/// Read as the source's field says and written as the target's field does: the stored bytes are then what
/// every reader makes of them. `from` names the value, for it is what the file brought.
void copy_number(const Column& from, const char* source, const Column& to, char* target) {
    const std::string_view bytes = from.bytes(source);
    // A digit field is filled with asterisks when its number did not fit, so there is no value
    // left to copy.
    if (is_digits(from) && bytes.back() == '*') throw from.too_large(decode_1252(bytes).trimmed());
    const int places = is_digits(to) || to.type == 'I' ? to.decimals : std::max(from.decimals, 4);
    const Number number{from.read_number(source, places), places};
    // The source may have given up decimals to hold the number. So may the target, but no digit that counts.
    try {
        to.write_fitting(target, number);
    } catch (const Failure&) {
        throw from.too_large(number.text());
    }
    // With 2 places, 12.50 is 1250 units: stored as 12.5 it reads back as 1250 and passes. 12.55
    // stored as 12.6 would read back as 1260 instead of 1255, and is refused.
    if (to.read_number(target, places) != number.units) throw from.too_large(number.text());
}

void copy_date(const Column& from, const char* source, const Column& to, char* target) {
    const Date date = from.read_date(source);
    try {
        to.write_date(target, date);
    } catch (const Failure&) {
        throw from.too_large(date_text(date));
    }
}

/// Cutting a text would lose its tail, and could make two codes one.
void copy_text(std::string_view text, const Column& from, const Column& to, char* target) {
    constexpr std::size_t shown = 60;
    while (text.ends_with(' ')) text.remove_suffix(1);
    // Trailing blanks no longer count here: 12 bytes that end in 4 blanks fit a width of 8. An
    // overlong memo is caught here too, for MemoFile::read returns more than the width when the
    // memo does not fit.
    if (std::ssize(text) > to.width)
        throw from.too_large(decode_1252(text.substr(0, shown)) + (text.size() > shown ? "..." : ""));
    to.write_bytes(target, text);
}

/// Turns the records of one table into those of another.
class Conversion {
public:
    Conversion(const TableFile& source, const Structure& target) {
        for (const Column& to : target.columns()) {
            // A target field without a namesake, or of Kind::other, gets no pair and keeps what
            // the blank record holds. The memo file is opened at the first memo field that gets a
            // pair, so a source without such a field needs none.
            const Column* from = source.structure().column(to.name);
            if (!from || to.kind() == Kind::other) continue;
            if (from->type == 'M' && !memos_) memos_.emplace(source.path());
            pairs_.emplace_back(from, &to);
        }
    }

    void convert(const char* source, char* target) {
        for (const auto& [from, to] : pairs_) {
            if (from->kind() != to->kind()) {
                copy_across_kinds(*from, source, *to, target);
                continue;
            }
            switch (to->kind()) {
            case Kind::text: copy_text(from->read_bytes(source, scratch_), *from, *to, target); break;
            case Kind::number: copy_number(*from, source, *to, target); break;
            case Kind::date: copy_date(*from, source, *to, target); break;
            // Only logical fields get here, because the constructor pairs no target of
            // Kind::other.
            default: to->write_logical(target, from->read_logical(source));
            }
        }
    }

private:
    // A pair of kinds with no rule here throws when the first record is converted, not when the
    // pairs are made, so a source with no records to convert raises nothing.
    void copy_across_kinds(const Column& from, const char* source, const Column& to, char* target) {
        if (from.type == 'M' && to.kind() == Kind::text) {
            copy_text(memos_->read(from, source, to.width), from, to, target);
        } else if (from.kind() == Kind::text && to.kind() == Kind::number) {
            copy_number(from, source, to, target);
        } else if (from.kind() == Kind::number && to.kind() == Kind::text) {
            // The text carries the source's own decimals, and copy_text refuses it if it is wider
            // than the target.
            const QString text = Number(from.read_number(source, from.decimals), from.decimals).text();
            copy_text(text.toStdString(), from, to, target);
        } else if (from.kind() == Kind::logical && to.kind() == Kind::number) {
            to.write_number(target, from.read_logical(source) ? 1 : 0);
        } else if (from.kind() == Kind::number && to.kind() == Kind::logical) {
            // Reading with the field's own decimals lets a fraction count: with 1 decimal, 0.5 is
            // 5 units and so true.
            to.write_logical(target, from.read_number(source, from.decimals) != 0);
        } else {
            throw unusable_field(from.table, from.name);
        }
    }

    std::vector<std::pair<const Column*, const Column*>> pairs_;
    std::optional<MemoFile> memos_;
    std::string scratch_;
};

// Compares the files themselves, so another spelling of the path or a link still counts as the
// same file. An error, such as a missing file, gives false instead of an exception.
bool is_same_file(const QString& a, const QString& b) {
    std::error_code missing;
    return std::filesystem::equivalent(a.toStdU16String(), b.toStdU16String(), missing);
}

} // namespace

void import_table(TableFile& target, const QString& source_path, const Progress& progress,
                  const std::vector<std::string_view>& required_fields) {
    // A table imported from itself has nothing to convert and is packed instead. The required
    // fields are not checked on this path.
    if (is_same_file(source_path, target.path())) return pack_table(target, progress);

    // Only read: nothing is ever written to the source, nor recovered there.
    Journal journal(QFileInfo(source_path).path(), Journal::Use::reading_only);
    TableFile source(journal, source_path, Access::shared);
    // These checks come before target.replace, so a damaged source or a missing required field
    // throws while the target still has its records.
    source.check_whole();
    for (const std::string_view field : required_fields) {
        if (!source.structure().column(field)) throw unusable_field(source.structure().table(), field);
    }
    Conversion conversion(source, target.structure());
    const auto fill = [&](RecordWriter& writer) {
        // One record serves the whole run. convert writes the same pairs each time, so nothing
        // stays from the record before, and fields without a pair stay blank.
        std::string converted = target.structure().blank_record();
        for (Cursor cursor(source); const char* record = cursor.next();) {
            try {
                conversion.convert(record, converted.data());
            } catch (const Failure& failure) {
                throw Failure(QString("No se puede importar el registro %1 de %2.\n%3")
                                  .arg(QString::number(cursor.number()),
                                       QDir::toNativeSeparators(source_path), failure.text()));
            }
            writer.add(converted.data());
        }
    };
    target.replace(fill, progress);
}

} // namespace dbf
