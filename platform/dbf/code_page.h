#pragma once

#include <QString>
#include <array>

namespace dbf {

/// The code page of a table that another program wrote. A character without a counterpart becomes '?'.
class CodePage {
public:
    /// The page that the language-driver mark of a table's header names; null for Windows-1252, which needs
    /// no translation, and for 0, which names none and is read as Windows-1252. Throws, naming the file at
    /// `path`, for a mark that names no page, or a page of more than one byte a character.
    static const CodePage* marked(unsigned char mark, const QString& path);

    char to_1252(char code) const { return to_1252_[static_cast<unsigned char>(code)]; }
    char from_1252(char code) const { return from_1252_[static_cast<unsigned char>(code)]; }

    explicit CodePage(QStringView upper_half);

private:
    std::array<char, 256> to_1252_{};
    std::array<char, 256> from_1252_{};
};

} // namespace dbf
