/*
 * Lets the user find an item by approximate code or name, choose it in the grid, and print where
 * its exits went within a period. Typing in either search box refills the grid; a double click on
 * the code column copies the item into two display-only boxes, and the report takes its code from
 * there. The list loaded on opening fills the grid at first and later decides which items can be
 * chosen.
 */
#include "base/text.h"
#include "common/ui/report_screen.h"
#include "inventory/catalogue/screens/item_columns.h"
#include "inventory/reports/layouts/destinations.h"
#include "inventory/reports/screens/listing_screens.h"

namespace {

// These must match the order of the columns that `naming_columns` gives, since focus and double
// clicks refer to them by number.
constexpr int code_column = 0;
constexpr int name_column = 1;

class DestinationsScreen : public ReportScreen {
public:
    DestinationsScreen(Globals& globals, QWidget* main_window)
        : ReportScreen(globals, main_window, "in_pers_det", listings_caption, destinations_title,
                       without_title_bar) {
        tables.open<IN_GLOSA, IN_TRANS, IN_ORD_P>();
        add_to_body({period_panel(period_title), row({"Código", by_code_, "Nombre Cuenta", by_name_}), grid_,
                     row({"Item elegido", code_, name_})});
        add_captioned_buttons(
            {new Button("Command2", {"&Ver Reporte", "vur_ver1.bmp"}, [this] { print(); })});

        grid_->show_rows(11);
        grid_->set_rows(items_);
        grid_->on_double_click({code_column}, [this] { choose(); });
        search_with(by_code_, by_name_, code_column, items_coded);
        search_with(by_name_, by_code_, name_column, items_named);
    }

private:
    void search_with(TextBox* box, TextBox* other, int column, ItemList (*search)(Tables&, const QString&)) {
        // One box searches at a time, so typing in it clears the other. The text is trimmed and
        // put in capitals before the search, which reads the tables again and does not filter
        // `items_`.
        box->on_change([=, this] {
            other->clear();
            grid_->set_rows(search(tables, upper(box->text().trimmed())));
        });
        box->on_filled([] {});
        // Enter leads from a search box to the grid column that it searched: codes from one, names
        // from the other.
        on_enter(box, [this, column] { grid_->focus_column(column); });
    }

    /// An item that a search finds, but that was made after the screen opened, cannot be chosen.
    void choose() {
        // Looks the row up by code, because after a search the grid holds other rows than
        // `items_`. When nothing matches, a default item is used, which replaces whatever was
        // chosen before.
        const auto known = std::ranges::find(items_, grid_->current()->code(), &ListedItem::code);
        const ListedItem item = known == items_.end() ? ListedItem{} : *known;
        code_->set_value(item.code());
        name_->set_value(upper(decode_1252(item.nom_prod).trimmed()));
    }

    void print() {
        const auto destinations = exits_per_destination(tables, code_->text(), period());
        // After a refusal with no item chosen, the focus goes to the column where a double click
        // chooses one. With an item chosen, the focus is left alone.
        if (!refused(destinations))
            preview_then_print(context(), destinations_report(*destinations));
        else if (code_->text().isEmpty())
            grid_->focus_column(code_column);
    }

    // Loaded as a member, before the constructor's body gives it to the grid, and constant for the
    // life of the screen.
    const ItemList items_ = items_in_catalogue_order(tables);
    TextBox* by_code_ = with_tooltip(new TextBox("Text2", 20), "Ingrese Código aproximado");
    TextBox* by_name_ = with_tooltip(new TextBox("Text1", 100), "Ingrese el nombre aproximado");
    Grid<ListedItem>* grid_ = new Grid<ListedItem>("Grid1", naming_columns());
    TextBox* code_ = display_only(new TextBox("txtcod_prod", 20));
    TextBox* name_ = display_only(new TextBox("txtnom_prod", 100))->showing_whole();
};

} // namespace

ScreenMaker destinations_screen() {
    return maker<DestinationsScreen>();
}
