#pragma once

#include "platform/print/output/page.h"
#include "platform/print/report.h"

namespace print {

/// A stretch across the page, in points.
struct Span {
    double left = 0;
    double right = 0;

    double width() const { return right - left; }
    Span inset(double margin) const { return {left + margin, right - margin}; }
};

inline const QColor light_shade{244, 246, 248};
inline const QColor deep_shade{226, 231, 237};

/// Sets things on a page from the top down. Without a page it only works out how far down they reach, so
/// the code that draws a band is also the code that measures it, and the two cannot disagree.
class Galley {
public:
    explicit Galley(Page* page, double top) : y(top), page_(page) {}

    /// Where the next band starts. Only the caller moves it.
    double y;

    bool draws() const { return page_ != nullptr; }
    Galley trial() const { return Galley(nullptr, y); }

    /// A text from `top` down, on as many lines as it needs and at least one. Returns where it ends.
    double text(Span span, double top, QStringView text, Type type, Align align = Align::left);
    /// The same for any value. A number or a date keeps to one line, in smaller type if need be.
    double value(Span span, double top, const Value& value, const std::optional<Mask>& mask, Type type,
                 Align align);

    void rule(Span span, double at, Stroke stroke);
    void upright(double x, double top, double bottom, Stroke stroke);
    void frame(Span span, double top, double bottom, Stroke stroke);
    void shade(Span span, double top, double bottom, const QColor& colour);

private:
    void line(Span span, double top, QStringView text, Type type, Align align);

    Page* page_;
};

} // namespace print
