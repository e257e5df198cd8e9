#pragma once

#include "base/failure.h"
#include "platform/dbf/schema.h"

#include <string>

namespace dbf {

class CodePage;

/// A field as one file stores it, and the way from its bytes to values and back. `record` always points
/// at the deletion mark. Bytes that make no sense, and values that do not fit, throw a Failure.
struct Column {
    QString table;
    std::string name; ///< upper case
    char type = 'C';
    int offset = 0;
    int width = 0;
    int decimals = 0;
    const CodePage* code_page = nullptr;

    Kind kind() const;
    std::string_view bytes(const char* record) const { return {record + offset, static_cast<size_t>(width)}; }

    /// Windows-1252 without trailing blanks. Another code page is translated into `scratch`.
    std::string_view read_bytes(const char* record, std::string& scratch) const;
    /// As read_bytes, and without leading blanks.
    std::string_view read_key(const char* record, std::string& scratch) const;
    QString read_text(const char* record) const;
    /// The number times 10^places. Blanks are 0, and so are the stars of another program's overflow.
    std::int64_t read_number(const char* record, int places) const;
    /// As read_number, or nothing when the value has a digit other than 0 past `places`.
    std::optional<std::int64_t> read_every_digit(const char* record, int places) const;
    Date read_date(const char* record) const;
    bool read_logical(const char* record) const;

    void clear(char* record) const;
    /// `text` is Windows-1252; what does not fit is cut.
    void write_bytes(char* record, std::string_view text) const;
    void write_number(char* record, Number number) const;
    /// Gives up decimals, as few as it can, before it refuses.
    void write_fitting(char* record, Number number) const;
    void write_date(char* record, Date date) const;
    void write_logical(char* record, bool value) const;

    Failure invalid() const;
    Failure too_large(const QString& value) const;
    /// A character of the field's code page that Windows-1252 cannot hold.
    Failure lost(QChar character) const;
};

Failure unusable_field(const QString& table, std::string_view field);

} // namespace dbf
