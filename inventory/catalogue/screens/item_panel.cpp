/*
 * Lets the user add, modify and delete items in a panel tied to a list, and refills that list
 * after each successful save. The opening methods load an ItemCard into card_ and the boxes, and
 * save() then branches on the operation the frame is in. card_ is the shared state: it holds the
 * category pair being chosen and, when modifying, the item as it was when opened, while typed()
 * lays the boxes' contents over a copy of it. The global cod_prod_m_ decides whether a new item's
 * code is typed or derived from its category and sub-category.
 */
#include "inventory/catalogue/screens/item_panel.h"

#include "common/data/merge.h"
#include "inventory/catalogue/layouts/item_layouts.h"
#include "inventory/catalogue/rules/categories.h"
#include "inventory/catalogue/rules/item_codes.h"
#include "inventory/catalogue/screens/code_masters.h"
#include "inventory/catalogue/screens/sub_categories.h"

namespace {

using Host = ItemPanel::Host;

// Starts from the default buttons and changes only names and faces. The save and cancel buttons
// get other faces in a look-up only.
MasterButtons buttons_of(Host host) {
    MasterButtons buttons;
    buttons.add.face.tooltip.clear();
    buttons.modify.face = {"&Modificar", buttons.modify.face.picture};
    buttons.remove.face = {"&Borrar", buttons.remove.face.picture};
    buttons.print.name = "cmd_print";
    buttons.exit.name = "cmd_salir";
    if (host == Host::lookup) {
        buttons.save.face = {"&Aceptar", "vur_aceptar1.bmp", "Grabar"};
        buttons.cancel.face = {"&Cancelar", "vur_cancelar.bmp"};
    }
    return buttons;
}

Face chooser_face(Host host, const QString& tooltip) {
    return host == Host::screen ? combo_face(tooltip, "vur_combo_on_.bmp", "vur_combo_off_.bmp")
                                : combo_face(tooltip);
}

// Read once, when the panel is built, so units added later are not offered until a new panel is
// made. The names are trimmed because show_unit looks them up by their text.
std::vector<Choice> units_by_name(Tables& tables) {
    std::vector<Choice> units;
    for (const IN_UNID& unit : tables.table<IN_UNID>().ordered<&IN_UNID::nom_unid>())
        units.push_back({unit.no_unid, unit.nom_unid.trimmed()});
    return units;
}

} // namespace

// frame_ is declared last in the class, so the boxes and buttons exist when panel_fields() lays
// them out. The handlers capture `this`, so the panel must stay at the address where it was built.
ItemPanel::ItemPanel(const Context& context, Grid<ListedItem>* list, Host host)
    : context_(context),
      list_(list),
      units_(units_by_name(context.tables)),
      category_button_(
          new Button("cmd_Cate", chooser_face(host, "Elegir la categoría"), [this] { pick_category(); })),
      sub_category_button_(new Button("Cmd_SCate", chooser_face(host, "Elegir la sub-categoría"),
                                      [this] { pick_sub_category(); })),
      frame_(
          *context.form, list, {panel_fields()}, buttons_of(host),
          {.add = [this] { open_new(); },
           .modify = [this] { open_current(Operation::modify); },
           .remove = [this] { open_current(Operation::remove); },
           .print = [this] { preview_then_print(context_, stock_list(items_by_category(context_.tables))); },
           .save = [this] { return save(); }}) {
    using enum Operation;
    auto& states = frame_.states();
    // The list can be used in every state named here, so the user can still move through it while
    // the panel is open.
    states.enable({list}, {none, add, modify, remove});
    // The code and the category pair are open only for a new item. A stored item keeps them.
    states.enable({code_, category_button_, sub_category_button_}, {add});
    states.enable({description_, unit_}, {add, modify});
    // In a look-up controlled_ stays null, which open() and typed() test for.
    if (host == Host::screen) {
        controlled_ = new CheckBox("Chk_Controlada", "Substancias Controladas");
        context.form->add_to_body({controlled_});
        states.enable({controlled_}, {add, modify});
        // It stands outside the panel, but Enter visits it as the panel's last field.
        context.form->on_enter(unit_, [this] { focus_on(controlled_); });
        context.form->on_enter(controlled_, [this] { focus_on(frame_.save_button()); });
    }
    frame_.close();

    list->show_rows(18);
    // Moving on from a typed code opens the category look-up at once. A click or an access key goes where it
    // was aimed instead, so that "Cancelar" cancels and a row of the list can be chosen.
    context.form->on_leave(code_, [this](Leave how) {
        // open_new() disabled this button for a typed code, and a disabled button cannot take the
        // focus, so it is enabled before anything else.
        category_button_->setEnabled(true);
        if (how == Leave::click || how == Leave::access_key) return true;
        focus_on(category_button_);
        pick_category();
        return false;
    });
}

QLayout* ItemPanel::panel_fields() {
    return fields({{"Código :", code_},
                   {"Categoría :", spanning(3, row({category_, category_button_, stretch}))},
                   {"Sub Categoría :", spanning(3, row({sub_category_, sub_category_button_, stretch}))},
                   {"Descripción :", spanning(3, description_)},
                   {"Unidad : ", unit_}});
}

// Opening for add enables both the code box and the category button, so the choice between them
// must follow open(). With cod_prod_m_ true the user starts in the code box. With it false the
// code box is closed and the category look-up comes up at once.
void ItemPanel::open_new() {
    const bool manual = context_.globals.cod_prod_m_;
    open(Operation::add, {});
    code_->setEnabled(manual);
    category_button_->setEnabled(!manual);
    if (manual) return focus_on(code_);
    focus_on(category_button_);
    pick_category();
}

void ItemPanel::open_current(Operation operation) {
    // The item is read afresh from the tables, since the row may be older than the stored item.
    // With no current row an empty code is asked for, and a refused card leaves the panel as it
    // was.
    const auto card = item_card(context_.tables, list_->current() ? list_->current()->code() : QString());
    if (context_.form->refused(card)) return;
    open(operation, *card);
    // The cast gives both branches one pointer type. A removal has nothing to edit, so it goes
    // straight to the save button.
    focus_on(operation == Operation::modify ? static_cast<QWidget*>(description_) : frame_.save_button());
}

void ItemPanel::open(Operation operation, const ItemCard& card) {
    // Must come first, because show_categories() and show_unit() read card_ and not the parameter.
    card_ = card;
    code_->set_value(card.cod_prod);
    description_->set_value(card.nom_prod);
    if (controlled_) controlled_->setChecked(card.controlada.value_or(false));
    show_categories();
    show_unit();
    frame_.open(operation);
}

void ItemPanel::show_categories() {
    category_->set_value(card_.nom_cate);
    sub_category_->set_value(card_.nom_scate);
    // A sub-category needs a category, so its button looks inactive until one is named.
    sub_category_button_->set_dimmed(card_.nom_cate.isEmpty());
}

// An item keeps its unit as a text, which may have been cut short or renamed since. It is then offered too.
void ItemPanel::show_unit() {
    unit_->fill(units_);
    if (card_.nom_unid.isEmpty()) return;
    if (unit_->findText(card_.nom_unid) < 0) unit_->addItem(card_.nom_unid);
    unit_->setCurrentText(card_.nom_unid);
}

void ItemPanel::pick_category() {
    const auto chosen = choose_category(context_, "in_bcatei");
    if (!chosen) return;
    // Replaces the whole card, which drops a sub-category chosen under the former category.
    // Nothing stored is lost, as this is reached only while adding, and a typed code or
    // description stays in its box.
    card_ = {.no_cate = chosen->no_cate, .nom_cate = category_name(context_.tables, chosen->no_cate)};
    show_categories();
    // No sub-category is chosen yet, so with automatic codes this only clears the code proposed
    // for the former pair.
    propose_code();
    focus_on(card_.nom_cate.isEmpty() ? category_button_ : sub_category_button_);
}

void ItemPanel::pick_sub_category() {
    Form& form = *context_.form;
    // Stops here when the category fails its check, so the look-up below is not opened for it.
    if (form.refused(
            check_category(card_.no_cate, card_.nom_cate, "Selección de Categoria", Icon::information)))
        return;
    const auto chosen = choose_sub_category(context_, {card_.no_cate, card_.nom_cate});
    if (!chosen) return;
    card_.no_scate = chosen->no_scate;
    card_.nom_scate = sub_category_name(context_.tables, card_.no_cate, card_.no_scate);
    show_categories();
    if (!card_.nom_scate.isEmpty()) focus_on(description_);
    propose_code();
}

// An automatic code belongs to the pair chosen: without a sub-category, or past the pair's last sequence,
// there is none to show.
void ItemPanel::propose_code() {
    // A typed code belongs to the user and is not overwritten.
    if (context_.globals.cod_prod_m_) return;
    code_->clear();
    if (card_.nom_scate.isEmpty()) return;
    const auto next = next_item_code(context_.tables, card_.no_cate, card_.no_scate);
    if (!context_.form->refused(next)) code_->set_value(next->cod_prod);
}

// Starting from a copy of card_ carries over what has no editable box, such as the category
// numbers. Where the check box does not exist, controlada is left unset, which is not the same as
// unchecked.
ItemCard ItemPanel::typed() const {
    ItemCard card = card_;
    card.cod_prod = code_->text().trimmed();
    card.nom_prod = left_in(*description_, card_.nom_prod).trimmed();
    card.nom_unid = unit_->currentText();
    card.controlada = controlled_ ? std::optional(controlled_->isChecked()) : std::nullopt;
    return card;
}

// Whatever is neither add nor modify ends in a removal, so a further operation with a save button
// would need its own branch here.
bool ItemPanel::save() {
    if (frame_.sw_op() == Operation::add) return save_new();
    return frame_.sw_op() == Operation::modify ? save_changes() : save_removal();
}

bool ItemPanel::save_new() {
    // Read before the box is overwritten below, since the message depends on whether the stored
    // code differs from it.
    const QString shown_code = code_->text().trimmed();
    const auto code = add_item(context_.tables, typed(), context_.globals.cod_prod_m_);
    if (context_.form->refused(code)) return false;
    code_->set_value(*code);
    // The automatic code is taken when the item is stored: another user may have taken the one shown.
    if (*code != shown_code) {
        context_.form->tell(code_given_text(shown_code, *code), master_title, Icon::information);
    } else {
        context_.form->tell("Datos Grados  ", master_title, Icon::information);
    }
    refill(*code);
    return true;
}

bool ItemPanel::save_changes() {
    // Gets the card as it was opened beside the card as typed.
    const Verdict verdict = modify_item(context_.tables, card_, typed());
    // Another user changed the item first: the panel shows it as stored, for the clerk to change again.
    if (is_overtaken(verdict)) {
        // Reloading makes the stored item the new card_, so the next save is compared with that.
        // Asking refusal() directly keeps a failed reload silent, and the user sees just the
        // verdict below. If the reload fails, the panel keeps what was typed.
        if (const auto stored = item_card(context_.tables, card_.cod_prod); !stored.refusal())
            open(Operation::modify, *stored);
    }
    if (context_.form->refused(verdict)) return false;
    context_.form->tell("Datos modificados  ", "modificación de datos", Icon::information);
    refill(card_.cod_prod);
    return true;
}

bool ItemPanel::save_removal() {
    Form& form = *context_.form;
    // A reference into card_, which must therefore not be replaced before refill() has used it.
    const QString& code = card_.cod_prod;
    // Checked before the question, so the user is not asked about an item that cannot go. The
    // removal itself can still be refused after the answer.
    if (form.refused(check_removable(context_.tables, code))) return false;
    if (!form.confirm("Desea Borrar el items -->  " + code + "      ?", "Borrado de items")) return false;
    if (form.refused(remove_item(context_.tables, code))) return false;
    form.tell("    Datos Borrados", "Borrado de datos", Icon::information);
    refill(code);
    return true;
}

// Among thousands of items the user must not lose the place: it is at that code, or where it stood.
void ItemPanel::refill(const QString& code) {
    // Loading all items ends any search in a look-up, so a new item is listed even if it did not
    // match. place_of needs these new rows, so the order matters.
    list_->set_rows(all_items(context_.tables));
    list_->go_to(place_of(list_->rows(), code), 0);
}
