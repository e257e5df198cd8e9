#pragma once

#include "common/data/dictionary.h"
#include "common/ui/screen.h"

/// The block "Datos del item" of the reports on one item: its code, typed or looked up, its name and unit.
class ItemChoice {
public:
    /// `next` takes the focus once an item has been looked up.
    ItemChoice(const Context& context, QWidget* next);

    QWidget* block() const { return block_; }
    /// Nothing when the code is blank or unknown, which the user has then been told.
    std::optional<IN_ITEMS> checked_item();

private:
    void show(const std::optional<IN_ITEMS>& item);
    void look_up(QWidget* next);

    Context context_;
    TextBox* code_ = new TextBox("txtcod_prod", 20);
    TextBox* name_ = display_only(new TextBox("txtnom_prod", 100));
    TextBox* unit_ = display_only(new TextBox("txtnom_unid", 10));
    Button* search_;
    QWidget* block_;
};
