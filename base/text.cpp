/*
 * Converts between Unicode and the one-byte code page, and builds upper-casing and table order on
 * the same codes. The conversions work unit by unit, so the length stays the same both ways. The
 * table of special codes serves both directions: decoding indexes it, encoding searches it.
 */
#include "base/text.h"

#include <algorithm>
#include <array>

namespace {

// Only these 32 codes differ from Latin-1. The five unassigned ones stand for themselves, so that any
// stored byte survives being read and written back.
constexpr char16_t first_special = 0x80;
constexpr std::array<char16_t, 32> specials{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

unsigned char code_of(QChar character) {
    const char16_t unicode = character.unicode();
    if (unicode < first_special || (unicode >= 0xA0 && unicode <= 0xFF)) return unicode;
    const auto* special = std::find(specials.begin(), specials.end(), unicode);
    // The position in the table gives the code: the euro sign, at 0, becomes 0x80, and Ÿ, at 31,
    // becomes 0x9F.
    return special == specials.end() ? '?' : first_special + (special - specials.begin());
}

} // namespace

std::string encode_1252(QStringView text) {
    // The size counts UTF-16 units, so a character that takes a surrogate pair comes out as two
    // question marks.
    std::string bytes(text.size(), ' ');
    std::transform(text.begin(), text.end(), bytes.begin(), code_of);
    return bytes;
}

QString decode_1252(std::string_view bytes) {
    if (bytes.empty()) return {};
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    // Taking the byte as unsigned keeps codes from 0x80 up positive where plain char is signed;
    // the table index depends on it.
    std::transform(bytes.begin(), bytes.end(), text.data(), [](unsigned char code) {
        return QChar(code >= first_special && code < 0xA0 ? specials[code - first_special] : char16_t{code});
    });
    return text;
}

bool fits_1252(QChar character) {
    // The question mark is asked about first, because code_of also answers '?' for a character
    // that has no code.
    return character == '?' || code_of(character) != '?';
}

QString upper(QString text) {
    for (QChar& character : text) {
        // A capital outside the code page is not taken: the micro sign stays, since its capital is
        // a Greek letter, while ÿ becomes Ÿ.
        if (const QChar capital = character.toUpper(); fits_1252(capital)) character = capital;
    }
    return text;
}

int compare_codes(QStringView a, QStringView b) {
    const auto code_at = [](QStringView text, qsizetype at) {
        // The shorter text is read as if filled up with blanks, so "A" equals "A  " but stands
        // after "A" with a tab, whose code is below the blank's.
        return at < text.size() ? code_of(text[at]) : ' ';
    };
    for (qsizetype at = 0; at < std::max(a.size(), b.size()); ++at) {
        if (const int difference = code_at(a, at) - code_at(b, at)) return difference;
    }
    return 0;
}

QString without_trailing_blanks(QString text) {
    while (text.endsWith(' ')) text.chop(1);
    return text;
}

QString printable(QString text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const QChar character = text[at];
        if (character.unicode() >= ' ' && character.unicode() != 0x7F) {
            shown += character;
            ++at;
            continue;
        }
        // Only control characters reach this point; printable ones were copied above one at a
        // time, however often they repeat.
        qsizetype run = 1;
        while (at + run < text.size() && text[at + run] == character) ++run;
        // An escape character gives "<1b>" and, in upper case, "<1B>"; the two-digit padding makes
        // a tab "<09>".
        shown += character == QChar::Null
                     ? QString("<NUL>")
                     : QString("<%1>").arg(character.unicode(), 2, 16, QChar('0')).toUpper();
        if (run > 1) shown += QString("×%1").arg(run);
        at += run;
    }
    return shown;
}
