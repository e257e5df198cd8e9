/*
 * Runs the item look-ups as modal dialogs and turns the user's choice into an item code. Each
 * public function sets up an ItemLookup with its columns and first rows, adds searches that
 * replace those rows, and then waits in choose_code or choose_code_or_blank. The two for movements
 * and sales also attach an item panel to the list, so items can be edited without leaving the
 * dialog. Column positions used here must match the sets built by the column functions.
 */
#include "inventory/catalogue/screens/item_lookups.h"

#include "common/ui/lookup.h"
#include "inventory/catalogue/screens/item_columns.h"
#include "inventory/catalogue/screens/item_panel.h"

namespace {

constexpr int code_column = 0;
constexpr int description_column = 1;
constexpr int code_length = 20;

const Face exit_face{"&Salir", "vur_salir_.bmp"};

using Search = ItemList (*)(Tables&, const QString&);

class ItemLookup : public Lookup<ListedItem> {
public:
    ItemLookup(const Context& caller, const Look& look, ItemColumns columns, ItemList items)
        : Lookup(caller.form, look, std::move(columns)), tables_(caller.tables) {
        list->set_rows(std::move(items));
    }

    /// A box for the name and one for the code, of which only the last one typed in keeps its text.
    void add_searches(Search by_name, const QString& name_label = "Busca por Nombre:",
                      const QString& code_label = "Busca por Código:") {
        // An empty name leaves the code box as it is. The code search empties this box, and
        // without the test that could wipe the code being typed.
        name_box_ = add_search({"Text1", name_label, "Ingrese el nombre aproximado", description_column},
                               [this, by_name](const QString& text) {
                                   if (!name_box_->text().isEmpty()) code_box_->clear();
                                   list->set_rows(by_name(tables_, text));
                               });
        code_box_ = add_search({"Text2", code_label, "Ingrese Código aproximado", code_column, code_length},
                               [this](const QString& text) {
                                   // The name box is emptied before the rows are set, so the rows
                                   // found by code are the last to reach the list.
                                   name_box_->clear();
                                   list->set_rows(items_coded(tables_, text));
                               });
    }

    TextBox* code_box() const { return code_box_; }

    /// Enter in the code column of an empty list answers too, with an empty code.
    std::optional<QString> choose_code_or_blank() {
        // With no current row, choose_code turns an accepted dialog into an empty code. The
        // handler answers with isVisible() because leave() may have closed the dialog by then.
        on_leave(list, [this](Leave how) {
            if (how == Leave::enter && !list->current() && list->aimed_column() == code_column) leave();
            return isVisible();
        });
        return choose_code();
    }

    // There are three outcomes to keep apart: nullopt when the dialog was not accepted, an empty
    // string when it was accepted with no current row, and otherwise the current row's code.
    std::optional<QString> choose_code() {
        if (exec() != Accepted) return std::nullopt;
        return list->current() ? list->current()->code() : QString();
    }

private:
    Tables& tables_;
    TextBox* name_box_ = nullptr;
    TextBox* code_box_ = nullptr;
};

// Emptying the name box brings the whole list back. The look-ups without a panel that use
// add_searches pass items_named itself instead.
ItemList items_named_or_all(Tables& tables, const QString& capitals) {
    return capitals.isEmpty() ? all_items(tables) : items_named(tables, capitals);
}

std::optional<QString> choose_with_panel(const Context& caller, const QString& name, ItemColumns columns) {
    ItemLookup lookup(caller, {.name = name, .caption = "Items"}, std::move(columns),
                      all_items(caller.tables));
    lookup.add_searches(items_named_or_all);
    // The panel works on the look-up's list and form, so it is made after the look-up and, being a
    // later local, destroyed before it. It gets the look-up's context, not the caller's.
    ItemPanel item_panel(caller.within(lookup), lookup.list, ItemPanel::Host::lookup);
    return lookup.choose_code();
}

} // namespace

std::optional<QString> choose_item_for_movement(const Context& caller) {
    return choose_with_panel(caller, "in_bitem3", stock_columns());
}

std::optional<QString> choose_item_for_sale(const Context& caller) {
    return choose_with_panel(caller, "in_vbitem3", sale_columns());
}

std::optional<QString> choose_item_for_modification(const Context& caller) {
    // Counted from 0, this is the last column of quantity_columns. Tab there goes on to the code
    // box, and the two must change together.
    constexpr int unit_column = 3;
    ItemLookup lookup(
        caller, {.name = "in_bcta", .caption = QString(65, ' ') + "LISTADO DE ITEMS ", .movable = false},
        quantity_columns(), all_items(caller.tables));
    lookup.list->setObjectName("Grid2");
    lookup.add_searches(items_named, "Nombre Cuenta", "Código");
    lookup.add_exit("cmd_salir", {exit_face.caption, exit_face.picture, "Cancela Búsqueda"});
    lookup.on_leave(lookup.list, [&lookup](Leave how) {
        if (how == Leave::tab && lookup.list->current_column() == unit_column) focus_on(lookup.code_box());
        return true;
    });
    return lookup.choose_code_or_blank();
}

std::optional<QString> choose_item_by_price(const Context& caller) {
    ItemLookup lookup(
        caller,
        {.name = "in_bitemvf", .heading = "BUSCAR ITEMS", .frame = Frame::modulo, .band = Band::header},
        price_columns(), items_in_catalogue_order(caller.tables));
    // `field` is captured by value because it is a parameter that is gone once the outer lambda
    // returns. The look-up and the caller may be held by reference, since both outlive the modal
    // dialog. These searches, unlike those of add_searches, leave the other box's text alone.
    const auto search = [&](Searched field) {
        return [&, field](const QString& text) {
            lookup.list->set_rows(items_in_catalogue_order(caller.tables, field, text));
        };
    };
    lookup.add_search({"Txt_busca", "Nombre", {}, description_column}, search(Searched::name));
    lookup.add_search({"Txt_busca_cod", "Codigo", {}, description_column, code_length},
                      search(Searched::code));
    lookup.add_exit("Cmd_salir", exit_face);
    return lookup.choose_code_or_blank();
}

std::optional<QString> choose_item_by_stock(const Context& caller) {
    ItemLookup lookup(caller, {.name = "in_bcta3", .caption = "Items", .frame = Frame::themed},
                      stock_columns(), all_items(caller.tables));
    lookup.add_searches(items_named);
    lookup.add_exit("cmd_salir", exit_face);
    return lookup.choose_code_or_blank();
}
