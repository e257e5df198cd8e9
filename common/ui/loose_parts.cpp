#include "common/ui/loose_parts.h"

#include <QApplication>
#include <QWidget>

namespace {

using Parts = std::vector<QPointer<QObject>>;

Parts& loose_layouts() {
    static Parts layouts;
    std::erase_if(layouts, [](const auto& layout) { return !layout || layout->parent(); });
    return layouts;
}

Parts loose_parts() {
    Parts parts = loose_layouts();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Notices, pop-ups and whatever has been shown are windows in their own right.
        if (!widget->parent() && widget->windowType() == Qt::Window && !widget->windowHandle())
            parts.emplace_back(widget);
    }
    return parts;
}

} // namespace

LooseParts::LooseParts() : earlier_(loose_parts()) {}

LooseParts::~LooseParts() {
    if (std::uncaught_exceptions() == exceptions_) return;
    for (const auto& part : loose_parts()) {
        if (std::ranges::find(earlier_, part) == earlier_.end()) delete part.data();
    }
}

void LooseParts::note(QLayout* layout) {
    loose_layouts().emplace_back(layout);
}
