/*
 * Measures, shrinks and wraps text by adding up the advances of single characters, taken once at a
 * large size and scaled to the type's own. The same `font` serves for measuring and for painters,
 * with kerning, shaping and hinting turned off, since any of them could make a painted line differ
 * from the sum.
 */
#include "platform/print/output/type.h"

#include <QFontMetricsF>
#include <QStringList>
#include <array>
#include <cmath>

namespace print {
namespace {

/// The widths of the characters in type of size 1.
class Advances {
public:
    explicit Advances(bool bold) : metrics_(Type{1, bold}.font(reference_size)) {
        // Control characters get the width of a blank.
        for (size_t code = 0; code < latin_.size(); ++code)
            latin_[code] = measure(std::max(static_cast<char16_t>(code), u' '));
    }

    double of(QChar character) const {
        return character.unicode() < latin_.size() ? latin_[character.unicode()] : measure(character);
    }

private:
    static constexpr double reference_size = 1024;

    double measure(QChar character) const {
        return metrics_.horizontalAdvance(QString(character)) / reference_size;
    }

    QFontMetricsF metrics_;
    std::array<double, 256> latin_{};
};

const Advances& advances(bool bold) {
    // Never destroyed: fonts must not be touched once the application has gone.
    static const auto* const faces = new std::array{Advances(false), Advances(true)};
    return (*faces)[bold ? 1 : 0];
}

} // namespace

double Type::width(QStringView text) const {
    const Advances& face = advances(bold);
    double sum = 0;
    for (const QChar character : text) sum += face.of(character);
    return sum * size;
}

Type Type::fitted(QStringView text, double room) const {
    // Width grows in step with size: a text that needs 120 points at size 8 gets size 6 in a room
    // of 90.
    const double needed = width(text);
    return {needed > room ? size * room / needed : size, bold, muted};
}

QStringView Type::take_line(QStringView& text, double room) const {
    const Advances& face = advances(bold);
    const qsizetype length = text.size();
    const QChar* const characters = text.data();
    double left = room / size;
    qsizetype end = 0;
    qsizetype last_blank = 0;
    for (; end < length && characters[end] != u'\n'; ++end) {
        if (characters[end] == u' ') last_blank = end;
        left -= face.of(characters[end]);
        // The first character is taken even if it is too wide, so a caller's loop always gets on.
        // With room for nine characters of equal width, "uno dos tres" overflows at index 9, goes
        // back to the blank at 7 and leaves "tres".
        if (left < 0 && end > 0) {
            if (last_blank > 0) end = last_blank;
            break;
        }
    }
    const QStringView line = text.first(end).trimmed();
    text = text.sliced(end).trimmed();
    return line;
}

QFont Type::font(double magnified) const {
    QFont font(QStringList{"Liberation Sans", "Arial"});
    // Rounded down, so that painted text does not outgrow its measured width; Qt wants at least 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(size * magnified))));
    font.setBold(bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return font;
}

} // namespace print
