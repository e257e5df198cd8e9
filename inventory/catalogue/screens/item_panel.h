#pragma once

// The panel that adds, modifies and deletes items, with its five buttons. It stands under the list of the
// item screen and under those of the documents' item look-ups.

#include "common/ui/grid.h"
#include "common/ui/list_and_panel.h"
#include "common/ui/screen.h"
#include "inventory/catalogue/rules/item_list.h"
#include "inventory/catalogue/rules/items.h"

class ItemPanel {
public:
    /// Only the item screen asks whether an item is a controlled substance.
    enum class Host { screen, lookup };

    /// The list must already stand in the form's body. It is refilled with all items after each save.
    ItemPanel(const Context& context, Grid<ListedItem>* list, Host host);

private:
    QLayout* panel_fields();

    void open_new();
    void open_current(Operation operation);
    void open(Operation operation, const ItemCard& card);
    void show_categories();
    void show_unit();

    void pick_category();
    void pick_sub_category();
    void propose_code();

    ItemCard typed() const;
    bool save();
    bool save_new();
    bool save_changes();
    bool save_removal();
    void refill(const QString& code);

    Context context_;
    Grid<ListedItem>* list_;
    std::vector<Choice> units_;
    ItemCard card_; ///< its typed fields are read from their boxes only when it is saved

    TextBox* code_ = new TextBox("txtcod_prod", 20);
    TextBox* category_ = display_only(new TextBox("TxtNom_Cate", 60))->showing_whole();
    TextBox* sub_category_ = display_only(new TextBox("TxtNom_SCate", 60))->showing_whole();
    Button* category_button_;
    Button* sub_category_button_;
    TextBox* description_ = new TextBox("txtnom_prod", 100, Typing::capitals);
    ChoiceBox* unit_ = new ChoiceBox("cmbnom_unid");
    CheckBox* controlled_ = nullptr;
    ListAndPanel frame_;
};
