/*
 * Lets a report screen choose one item by a typed code or a look-up. A typed code only runs the
 * screen's own action, while the look-up shows the item first and then calls the screen. Before a
 * report, checked_item() goes back to the text in the code box, so the report does not rest on
 * what was shown earlier.
 */
#include "inventory/reports/screens/item_choice.h"

#include "common/data/items.h"
#include "inventory/catalogue/screens/item_lookups.h"
#include "inventory/reports/rules/kardex.h"

ItemChoice::ItemChoice(const Context& context) : context_(context) {
    context.tables.open<IN_ITEMS>();
    // Once the item is known, a further Enter should not open the look-up.
    context.form->on_enter(code_, [this] {
        focus_on(search_);
        if (!code_->text().trimmed().isEmpty()) move_on(search_, Leave::tab);
    });
}

QWidget* ItemChoice::block(const std::vector<Items>& further) const {
    std::vector<Items> rows{{"Código", row({code_, search_, stretch})},
                            {"Descripción", name_},
                            {"Unidad ", row({unit_, stretch})}};
    rows.insert(rows.end(), further.begin(), further.end());
    return panel({subtitle("Datos del item"), fields(rows)});
}

void ItemChoice::on_typed(std::function<void(const QString&)> action) {
    context_.form->on_leave(code_, [this, action = std::move(action)](Leave) {
        action(code_->text());
        return true;
    });
}

void ItemChoice::show(const Found& item) {
    const IN_ITEMS shown = item.value_or(IN_ITEMS{});
    code_->set_value(shown.cod_prod.trimmed());
    name_->set_value(shown.nom_prod.trimmed());
    unit_->set_value(shown.nom_unid.trimmed());
}

void ItemChoice::look_up() {
    const auto code = choose_item_by_stock(context_);
    if (!code) return;
    const Found item = item_coded(context_.tables, *code);
    show(item);
    // Called for a deleted item too, so that the screen can empty figures of its own before the
    // message appears.
    looked_up_(item);
    if (item) return;
    context_.form->refused(chosen_item_is_gone());
    focus_on(search_);
}

ItemChoice::Found ItemChoice::checked_item() {
    const auto item = item_to_report(context_.tables, code_->text());
    if (!context_.form->refused(item)) return *item;
    // A refused code is wiped along with its name and unit; a blank one leaves the other boxes
    // alone.
    if (!code_->text().trimmed().isEmpty()) show(std::nullopt);
    return std::nullopt;
}
