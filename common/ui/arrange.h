#pragma once

// Short ways to write Qt layouts. A text among the items becomes a label. The keyboard visits controls in
// the order in which they are written here.

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <vector>

struct Stretch {};
/// Free room in a row or column; an empty cell among `fields`.
inline constexpr Stretch stretch;

struct Item {
    Item(QWidget* widget) : widget(widget) {}
    Item(QLayout* layout) : layout(layout) {}
    Item(const QString& text);
    Item(const char* text) : Item(QString(text)) {}
    Item(Stretch) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int columns = 1;
};

using Items = std::vector<Item>;

void add(QBoxLayout* layout, const Items& items);
QHBoxLayout* row(const Items& items);
QVBoxLayout* column(const Items& items);

/// Rows of labels and controls that line up in columns.
QGridLayout* fields(const std::vector<Items>& rows);
/// Among `fields`: an item that takes several columns.
Item spanning(int columns, Item item);

QLabel* label(const QString& text, const QString& name = {});
/// A label that wraps.
QLabel* paragraph(const QString& text, const QString& name = {});
QLabel* subtitle(const QString& text, const QString& name = {});
QLabel* panel_title(const QString& text, const QString& name = {});

/// A framed column, which can be shown and hidden as one.
QFrame* panel(const Items& items, const QString& name = {});
/// The same without a frame.
QWidget* block(const Items& items, const QString& name = {});
