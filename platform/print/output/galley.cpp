#include "platform/print/output/galley.h"

namespace print {
namespace {

/// Takes the first line off `text`. A code or a word that is a little too long gets a line to itself, where
/// it is easier to read in smaller type than broken in two.
QStringView take_line(QStringView& text, Type type, double room) {
    const QStringView word(text.begin(), std::ranges::find_if(text, [](QChar c) { return c.isSpace(); }));
    const double needed = type.width(word);
    if (needed <= room || needed * 0.7 > room) return type.take_line(text, room);
    text = text.sliced(word.size()).trimmed();
    return word;
}

} // namespace

double Galley::text(Span span, double top, QStringView text, Type type, Align align) {
    text = text.trimmed();
    // The widest character is 1.02 times the size of its type, so short texts need no measuring.
    const bool plainly_fits =
        static_cast<double>(text.size()) * type.size * 1.02 <= span.width() && !text.contains(u'\n');
    if (plainly_fits) {
        line(span, top, text, type, align);
        return top + type.line_height();
    }
    for (; !text.isEmpty(); top += type.line_height())
        line(span, top, take_line(text, type, span.width()), type, align);
    return top;
}

double Galley::value(Span span, double top, const Value& value, const std::optional<Mask>& mask, Type type,
                     Align align) {
    if (const auto* words = std::get_if<QString>(&value)) return text(span, top, *words, type, align);
    if (page_) line(span, top, shown(value, mask), type, align);
    return top + type.line_height();
}

void Galley::line(Span span, double top, QStringView text, Type type, Align align) {
    if (!page_ || text.isEmpty()) return;
    const Type fitted = type.fitted(text, span.width());
    const double spare = span.width() - fitted.width(text);
    const double indent = align == Align::right ? spare : align == Align::centre ? spare / 2 : 0;
    page_->texts.push_back({{span.left + indent, top + type.size * 0.94}, text.toString(), fitted});
}

void Galley::rule(Span span, double at, Stroke stroke) {
    if (page_) page_->rules.push_back({{span.left, at, span.right, at}, stroke});
}

void Galley::upright(double x, double top, double bottom, Stroke stroke) {
    if (page_) page_->rules.push_back({{x, top, x, bottom}, stroke});
}

void Galley::frame(Span span, double top, double bottom, Stroke stroke) {
    for (const double at : {top, bottom}) rule(span, at, stroke);
    for (const double x : {span.left, span.right}) upright(x, top, bottom, stroke);
}

void Galley::shade(Span span, double top, double bottom, const QColor& colour) {
    if (page_) page_->shades.push_back({{span.left, top, span.width(), bottom - top}, colour});
}

} // namespace print
