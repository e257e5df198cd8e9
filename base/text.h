#pragma once

// Text as the tables hold it: Windows-1252, one byte per character, ordered by character code.

#include <QString>
#include <string>
#include <string_view>

/// A character that the code page lacks becomes '?'.
std::string encode_1252(QStringView text);
QString decode_1252(std::string_view bytes);
bool fits_1252(QChar character);

/// Upper case within the code page: knows ñ and the accents, and never changes the length.
QString upper(QString text);

/// Negative, zero or positive as `a` stands before, with or after `b` in a table's order. Trailing
/// blanks do not count.
int compare_codes(QStringView a, QStringView b);

QString without_trailing_blanks(QString text);

/// For quoting a value in a message: control characters, a NUL among them, are shown by their code, as
/// in <NUL> or <1B>, and a run of one of them with its length, as in <NUL>×60, so that none can end or
/// disturb the text around it.
QString printable(QString text);
