/*
 * Builds Qt layouts and widgets from lists of items. row() and column() share filled(), panel()
 * and block() wrap a column in a widget through holding(), and fields() lays its rows on a grid.
 * The layouts made here are noted with LooseParts before anything is added to them.
 */
#include "common/ui/arrange.h"

#include "common/ui/loose_parts.h"

namespace {

constexpr int gap = 8;

// A Qt style sheet can select widgets by this property. It is matched when the widget is first
// polished, so a role changed later would not restyle it by itself.
template <class Widget>
Widget* with_role(Widget* widget, const char* role) {
    widget->setProperty("role", role);
    return widget;
}

template <class Layout>
Layout* filled(const Items& items) {
    auto* layout = new Layout;
    LooseParts::note(layout);
    layout->setSpacing(gap);
    add(layout, items);
    return layout;
}

template <class Widget>
Widget* holding(const Items& items, const QString& name, int margin) {
    auto* widget = new Widget;
    widget->setObjectName(name);
    // The widget takes over the layout and becomes the parent of the widgets in it.
    widget->setLayout(column(items));
    widget->layout()->setContentsMargins(margin, margin, margin, margin);
    return widget;
}

// A label in a single column is pushed right, against the control that follows it. Other widgets
// fill their cell if they expand; the rest need AlignLeft, as Qt would centre a fixed-width one in
// a wider cell.
Qt::Alignment alignment_among_fields(const Item& item) {
    if (qobject_cast<QLabel*>(item.widget) && item.columns == 1) return Qt::AlignRight | Qt::AlignVCenter;
    return item.widget->sizePolicy().expandingDirections() & Qt::Horizontal ? Qt::Alignment{} : Qt::AlignLeft;
}

} // namespace

Item::Item(const QString& text) : widget(label(text)) {}

void add(QBoxLayout* layout, const Items& items) {
    for (const Item& item : items) {
        if (item.widget) {
            layout->addWidget(item.widget);
        } else if (item.layout) {
            layout->addLayout(item.layout);
        } else {
            // Neither widget nor layout: this is a Stretch. Several in one row or column share the
            // free room equally.
            layout->addStretch(1);
        }
    }
}

QHBoxLayout* row(const Items& items) {
    return filled<QHBoxLayout>(items);
}

QVBoxLayout* column(const Items& items) {
    return filled<QVBoxLayout>(items);
}

QGridLayout* fields(const std::vector<Items>& rows) {
    auto* grid = new QGridLayout;
    LooseParts::note(grid);
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(6);
    int y = 0;
    for (const Items& items : rows) {
        int x = 0;
        for (const Item& item : items) {
            if (item.widget)
                grid->addWidget(item.widget, y, x, 1, item.columns, alignment_among_fields(item));
            if (item.layout) grid->addLayout(item.layout, y, x, 1, item.columns);
            // Spare room goes to the controls' columns, so that labels stay next to what they name.
            if (item.layout || (item.widget && !qobject_cast<QLabel*>(item.widget)))
                grid->setColumnStretch(x, 1);
            // An empty cell moves on as well. With a label, a box spanning 3 and another label, x
            // runs 0, 1, 4, and only column 1 gets the stretch.
            x += item.columns;
        }
        ++y;
    }
    return grid;
}

Item spanning(int columns, Item item) {
    item.columns = columns;
    return item;
}

QLabel* label(const QString& text, const QString& name) {
    auto* result = new QLabel;
    // Plain text, so that a stored text with "<" in it is shown as written and not read as markup.
    result->setTextFormat(Qt::PlainText);
    result->setText(text);
    result->setObjectName(name);
    return result;
}

QLabel* paragraph(const QString& text, const QString& name) {
    auto* result = label(text, name);
    result->setWordWrap(true);
    return result;
}

QLabel* subtitle(const QString& text, const QString& name) {
    return with_role(label(text, name), "subtitle");
}

QLabel* panel_title(const QString& text, const QString& name) {
    return with_role(label(text, name), "panel_title");
}

QFrame* panel(const Items& items, const QString& name) {
    return with_role(holding<QFrame>(items, name, gap), "panel");
}

QWidget* block(const Items& items, const QString& name) {
    return holding<QWidget>(items, name, 0);
}
