#include "inventory/reports/screens/item_choice.h"

#include "common/data/items.h"
#include "inventory/catalogue/screens/item_lookups.h"
#include "inventory/reports/rules/kardex.h"

ItemChoice::ItemChoice(const Context& context, QWidget* next)
    : context_(context),
      search_(new Button("cmdBusca", {"...", "busca.bmp", "Buscar"}, [this, next] { look_up(next); })),
      block_(panel({subtitle("Datos del item"), fields({{"Código", row({code_, search_, stretch})},
                                                        {"Descripción", name_},
                                                        {"Unidad ", unit_}})})) {
    context.tables.open<IN_ITEMS>();
    context.form->on_leave(code_, [this](Leave) {
        show(item_coded(context_.tables, code_->text()));
        return true;
    });
}

void ItemChoice::show(const std::optional<IN_ITEMS>& item) {
    const IN_ITEMS shown = item.value_or(IN_ITEMS{});
    code_->set_value(shown.cod_prod.trimmed());
    name_->set_value(shown.nom_prod);
    unit_->set_value(shown.nom_unid);
}

void ItemChoice::look_up(QWidget* next) {
    const auto code = choose_item_by_stock(context_);
    if (!code) return;
    const auto item = item_coded(context_.tables, *code);
    show(item);
    if (!item) context_.form->refused(chosen_item_is_gone());
    focus_on(item ? next : search_);
}

std::optional<IN_ITEMS> ItemChoice::checked_item() {
    const auto item = item_to_report(context_.tables, code_->text());
    if (!context_.form->refused(item)) return *item;
    show(std::nullopt);
    return std::nullopt;
}
