/*
 * Shows all items with their stock and cost in one screen, with the panel for editing them
 * attached to the list.
 */
#include "inventory/catalogue/screens/item_screen.h"

#include "inventory/catalogue/screens/item_columns.h"
#include "inventory/catalogue/screens/item_panel.h"

namespace {

class ItemScreen : public Screen {
public:
    ItemScreen(Globals& globals, QWidget* main_window)
        : Screen(globals, main_window,
                 {.name = "in_item3",
                  .caption = "Adición de Items",
                  .frame = Frame::nom,
                  .band = Band::header}) {
        auto* list = new Grid<ListedItem>("Grid1", stock_columns());
        add_to_body({list});
        // Built in place, because the panel's handlers hold its address, and only after the list
        // stands in the body, as the panel requires.
        panel_.emplace(context(), list, ItemPanel::Host::screen);
        list->set_rows(all_items(tables));
    }

private:
    std::optional<ItemPanel> panel_;
};

} // namespace

ScreenMaker item_screen() {
    return maker<ItemScreen>();
}
