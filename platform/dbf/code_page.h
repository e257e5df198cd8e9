#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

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
    /// The first character of `bytes` that Windows-1252 has not.
    std::optional<QChar> first_lost(std::string_view bytes) const {
        for (const char code : bytes) {
            if (const auto character = lost(code)) return character;
        }
        return std::nullopt;
    }
    /// The page's own character for `code`, when Windows-1252 has none: to_1252 makes it '?'.
    std::optional<QChar> lost(char code) const {
        const auto byte = static_cast<unsigned char>(code);
        if (byte < 128 || to_1252_[byte] != '?') return std::nullopt;
        return upper_half_[byte - 128];
    }

    explicit CodePage(QStringView upper_half);

private:
    std::array<char, 256> to_1252_{};
    std::array<char, 256> from_1252_{};
    std::array<QChar, 128> upper_half_{};
};

} // namespace dbf
