#include "platform/dbf/import.h"

#include "base/text.h"
#include "platform/dbf/bytes.h"
#include "platform/dbf/code_page.h"
#include "platform/dbf/journal.h"
#include "platform/dbf/memo_file.h"
#include "platform/dbf/record_writer.h"
#include "platform/dbf/table_file.h"
#include "platform/dbf/transaction.h"

#include <QDir>
#include <filesystem>

namespace dbf {
namespace {

bool is_digits(const Column& column) {
    return column.type == 'N' || column.type == 'F';
}

/// The value as the file brought it, to name it.
QString as_brought(const Column& from, const char* source) {
    if (from.type == 'B') return QString::number(get_little<double>(source + from.offset), 'g', 17);
    if (from.type == 'Y') return Number(from.read_number(source, 4), 4).text();
    if (from.type == 'I') return QString::number(from.read_number(source, 0));
    std::string scratch;
    return decode_1252(from.read_key(source, scratch)).trimmed();
}

/// Read as the source's field says and written as the target's field does: the stored bytes are then what
/// every reader makes of them. `from` names the value, for it is what the file brought. A digit that the
/// target cannot hold refuses the value, be it past its decimals or its width; zeros past them are no digits.
void copy_number(const Column& from, const char* source, const Column& to, char* target) {
    const std::string_view bytes = from.bytes(source);
    if (is_digits(from) && bytes.back() == '*') throw from.too_large(decode_1252(bytes).trimmed());
    const int places = is_digits(to) || to.type == 'I' ? to.decimals : std::max(from.decimals, 4);
    const auto units = from.read_every_digit(source, places);
    if (!units) throw from.too_large(as_brought(from, source));
    const Number number{*units, places};
    // The source may have given up decimals to hold the number. So may the target, but no digit that counts.
    try {
        to.write_fitting(target, number);
    } catch (const Failure&) {
        throw from.too_large(number.text());
    }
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

/// A character that the year's code page cannot hold would be stored as another one.
void check_characters(const Column& from, const char* source) {
    if (!from.code_page) return;
    if (const auto lost = from.code_page->first_lost(from.bytes(source))) throw from.lost(*lost);
}

/// Codes and names are compared, sought and printed: a control character in one of them is reached by no
/// search and cuts what is printed.
bool is_code_or_name(const Column& to) {
    return to.name.starts_with("COD_") || to.name.starts_with("NOM_");
}

/// Cutting a text would lose its tail, and could make two codes one.
void copy_text(std::string_view text, const Column& from, const Column& to, char* target) {
    constexpr std::size_t shown = 60;
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (std::ssize(text) > to.width)
        throw from.too_large(decode_1252(text.substr(0, shown)) + (text.size() > shown ? "..." : ""));
    if (is_code_or_name(to) &&
        std::ranges::any_of(text, [](char c) { return (c >= 0 && c < ' ') || c == 127; })) {
        throw Failure(QString("El valor %1 del campo %2 de la tabla %3 lleva un carácter de control.")
                          .arg(printable(decode_1252(text.substr(0, shown))),
                               printable(decode_1252(from.name).toLower()), from.table));
    }
    to.write_bytes(target, text);
}

/// Turns the records of one table into those of another.
class Conversion {
public:
    Conversion(const TableFile& source, const Structure& target) {
        for (const Column& to : target.columns()) {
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
            case Kind::text:
                check_characters(*from, source);
                copy_text(from->read_bytes(source, scratch_), *from, *to, target);
                break;
            case Kind::number: copy_number(*from, source, *to, target); break;
            case Kind::date: copy_date(*from, source, *to, target); break;
            default: to->write_logical(target, from->read_logical(source));
            }
        }
    }

private:
    void copy_across_kinds(const Column& from, const char* source, const Column& to, char* target) {
        if (from.type == 'M' && to.kind() == Kind::text) {
            copy_text(memos_->read(from, source, to.width), from, to, target);
        } else if (from.kind() == Kind::text && to.kind() == Kind::number) {
            copy_number(from, source, to, target);
        } else if (from.kind() == Kind::number && to.kind() == Kind::text) {
            const auto units = from.read_every_digit(source, from.decimals);
            if (!units) throw from.too_large(as_brought(from, source));
            const QString text = Number(*units, from.decimals).text();
            copy_text(text.toStdString(), from, to, target);
        } else if (from.kind() == Kind::logical && to.kind() == Kind::number) {
            to.write_number(target, from.read_logical(source) ? 1 : 0);
        } else if (from.kind() == Kind::number && to.kind() == Kind::logical) {
            to.write_logical(target, from.read_number(source, from.decimals) != 0);
        } else {
            throw unusable_field(from.table, from.name);
        }
    }

    std::vector<std::pair<const Column*, const Column*>> pairs_;
    std::optional<MemoFile> memos_;
    std::string scratch_;
};

bool is_same_file(const QString& a, const QString& b) {
    std::error_code missing;
    return std::filesystem::equivalent(a.toStdU16String(), b.toStdU16String(), missing);
}

} // namespace

void import_table(TableFile& target, const QString& source_path, const Progress& progress,
                  const std::vector<std::string_view>& required_fields) {
    if (is_same_file(source_path, target.path())) return pack_table(target, progress);

    // Only read: nothing is ever written to the source, nor recovered there.
    Journal journal(QFileInfo(source_path).path(), Journal::Use::reading_only);
    TableFile source(journal, source_path, Access::shared);
    source.check_whole();
    for (const std::string_view field : required_fields) {
        if (!source.structure().column(field)) throw unusable_field(source.structure().table(), field);
    }
    Conversion conversion(source, target.structure());
    const auto fill = [&](RecordWriter& writer) {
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
