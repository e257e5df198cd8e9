#pragma once

#include <QStringView>
#include <array>

namespace dbf {

/// The code page of a table that another program wrote. A character without a counterpart becomes '?'.
class CodePage {
public:
    /// The page that a table's header names; null for Windows-1252, which needs no translation.
    static const CodePage* marked(unsigned char mark);

    char to_1252(char code) const { return to_1252_[static_cast<unsigned char>(code)]; }
    char from_1252(char code) const { return from_1252_[static_cast<unsigned char>(code)]; }

private:
    explicit CodePage(QStringView upper_half);

    std::array<char, 256> to_1252_{};
    std::array<char, 256> from_1252_{};
};

} // namespace dbf
