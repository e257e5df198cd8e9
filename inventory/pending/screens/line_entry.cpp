/*
 * Handles the boxes in which a line is typed and the list under which finished lines stand. A code
 * that is typed or looked up goes through `propose`, which fills the boxes and lets the screen's
 * `item_found` accept or refuse the item. Entering the line is left to the screen, while removing
 * one is done here and reported through `line_removed`.
 */
#include "inventory/pending/screens/line_entry.h"

#include "common/data/items.h"
#include "inventory/catalogue/screens/item_lookups.h"

// The members are initialised in the order of the class, where `declared_` stands last. The others
// can thus still read `declaration` before it is moved from.
LineEntry::LineEntry(const Context& context, Declaration declaration)
    : quantity(new NumberBox("CANTIDADB", declaration.quantity_mask)),
      money(declaration.money),
      list(new Grid<IN_TRANS_POC>("Grid1", declaration.columns)),
      remove_button(
          new Button("CMD_DELETE", {"&Eliminar Fila  [F5]  ", "vur_borra_.bmp"}, [this] { remove_line(); })),
      context_(context),
      declared_(std::move(declaration)) {
    list->show_rows(10);
    context.form->on_leave(code, [this](Leave) {
        // An empty code box can be left without a message.
        if (code->text().trimmed().isEmpty()) return true;
        propose(code->text());
        // An unknown code stays in the box and lets the focus go; a refused item is gone from it.
        return !code->text().isEmpty();
    });
    context.form->on_key(Qt::Key_F11, [this] {
        if (code->isEnabled()) focus_on(code);
    });
}

QLayout* LineEntry::boxes(const QString& code_label,
                          const std::vector<std::pair<QString, NumberBox*>>& figures) const {
    // The name takes a row of its own, to show the longest whole.
    auto* item = row({column({code_label, code})});
    item->addLayout(column({"Nombre Item", name}), 1);
    auto* typed = row({});
    for (const auto& [caption, box] : figures) typed->addLayout(column({caption, box}));
    typed->addStretch();
    return column({item, typed});
}

std::optional<IN_ITEMS> LineEntry::seek(const QString& item_code, Icon icon) {
    if (auto item = item_coded(context_.tables, item_code)) return item;
    name->set_value(QString("CODIGO INEXISTENTE"));
    context_.form->tell(typed_item_is_unknown(item_code).text, declared_.unknown_item_title, icon);
    quantity->set_value({});
    return std::nullopt;
}

void LineEntry::search_item(QWidget* next) {
    const auto chosen = choose_item_by_price(context_);
    // The focus returns to the code box when the search is cancelled and also when the screen
    // refuses the chosen item.
    focus_on(chosen && propose(*chosen) ? next : code);
}

void LineEntry::clear() {
    for (InputBox* box : std::initializer_list<InputBox*>{code, name, quantity, money}) box->set_value({});
}

bool LineEntry::propose(const QString& item_code) {
    const auto item = seek(item_code);
    if (!item) {
        if (declared_.item_missing) declared_.item_missing();
        return false;
    }
    code->set_value(item->cod_prod.trimmed());
    name->set_value(item->nom_prod);
    quantity->set_value(1);
    // The boxes are filled before the screen is asked, so `item_found` can read or change them. A
    // refusal empties them, which is how the leave handler of the code box recognises it.
    if (declared_.item_found(*item)) return true;
    clear();
    return false;
}

void LineEntry::remove_line() {
    focus_on(list);
    const QString item_code = list->current() ? list->current()->cod_prod : QString();
    // With no current row, or one without a code, nothing is asked and nothing is removed.
    if (item_code.isEmpty() ||
        !context_.form->confirm("ESTA ELIMINANDO LA FILA DEL ITEM, " + item_code + "     DESEA CONTINUAR ?",
                                declared_.removal_title))
        return;
    list->change_all([at = list->current_row()](PendingLines& lines) { lines.erase(lines.begin() + at); });
    // Called once the row is gone, so whatever the screen works out from the list leaves that row
    // out.
    declared_.line_removed();
    focus_on(code);
}
