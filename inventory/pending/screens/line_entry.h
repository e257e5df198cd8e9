#pragma once

#include "common/ui/grid.h"
#include "common/ui/screen.h"
#include "inventory/pending/rules/pending_lines.h"

/// The lines of an order or a pro-forma: a list that only shows them, and the boxes in which the next one is
/// typed. The screen says what becomes of an item once it is found, and when the line is entered.
class LineEntry {
public:
    struct Declaration {
        Grid<IN_TRANS_POC>::Columns columns;
        Mask quantity_mask;
        NumberBox* money; ///< the line's amount or its unit price
        QString unknown_item_title;
        QString removal_title;
        /// An item's code was typed or looked up, and stands in the boxes with a quantity of 1. False
        /// refuses the item.
        std::function<bool(const IN_ITEMS&)> item_found;
        std::function<void()> item_missing;
        std::function<void()> line_removed;
    };

    /// Takes F11 for the code box.
    LineEntry(const Context& context, Declaration declaration);

    TextBox* const code = new TextBox(item_code_box, 20);
    TextBox* const name = display_only(new TextBox("NOM_PRODB", 100))->showing_whole();
    NumberBox* const quantity;
    NumberBox* const money;
    Grid<IN_TRANS_POC>* const list;
    Button* const remove_button;

    /// The boxes under their labels. `figures` are the quantity and money boxes in the order of typing.
    QLayout* boxes(const QString& code_label,
                   const std::vector<std::pair<QString, NumberBox*>>& figures) const;

    /// When no item has the code the user is told, and the quantity becomes 0.
    std::optional<IN_ITEMS> seek(const QString& item_code, Icon icon = Icon::none);
    /// "Buscar Item". With an item found, the focus goes on to `next`.
    void search_item(QWidget* next);
    /// Empties the boxes for the next line.
    void clear();

private:
    bool propose(const QString& item_code);
    void remove_line();

    Context context_;
    Declaration declared_;
};
