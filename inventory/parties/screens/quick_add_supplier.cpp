/*
 * Shows a dialog that adds one supplier and hands the stored row back to the caller. The form
 * copies its boxes from the supplier master and shows the next code as a proposal. Saving moves
 * the texts into the row and adds it under the supplier rules; a refusal keeps the dialog open,
 * and after success `ask` reads the row back by its key.
 */
#include "inventory/parties/rules/parties.h"
#include "inventory/parties/screens/party_lookups.h"
#include "inventory/parties/screens/party_masters.h"

namespace {

/// The boxes of the supplier master's panel, in a dialog of their own.
class QuickAddForm : public Form {
public:
    explicit QuickAddForm(const Context& caller)
        : Form(caller.form, {.name = "in_bprov_add",
                             .heading = "AÑADIR PROVEEDOR",
                             .frame = Frame::modulo,
                             .band = Band::header}),
          tables_(caller.tables) {
        // Only a proposal: the add may store the supplier under another code, which `save` then
        // reports.
        supplier_.no_prov = supplier_rules.next_code(tables_, supplier_);
        auto* code = display_only(new NumberBox(master_.code_box, "9999999999"));
        code->set_value(supplier_.no_prov);

        std::vector<Items> rows{{"Código", code}};
        for (const auto& declared : master_.boxes) {
            // `boxes_` keeps the order of `master_.boxes`, because `save` pairs the two by index.
            boxes_.push_back(new TextBox(declared.name, declared.limit, declared.typing));
            rows.push_back({QString(declared.label).remove(" :"), boxes_.back()});
        }
        add_to_band({fields(rows)});
        add_to_body({row(
            {stretch, new Button("cmd_ok", {"&Aceptar", "vur_aceptar1.bmp"}, [this] { save(); }),
             way_out(new Button("cmd_salir", {"&Salir", "vur_salir_.bmp"}, [this] { done(Rejected); }))})});
        focus_on(boxes_.front());
    }

    std::optional<IN_PROV> ask() {
        if (exec() != Accepted) return std::nullopt;
        // Read back, because a text may have been cut to fit its field.
        return supplier_rules.with_key_of(tables_.table<IN_PROV>(), supplier_).at(0);
    }

private:
    void save() {
        for (size_t at = 0; at < boxes_.size(); ++at)
            master_.boxes[at].cell.set(supplier_, boxes_[at]->value());
        // Kept before the add, which may change `no_prov`. If 41 was shown and 42 was stored, the
        // user is told both numbers.
        const Whole shown_code = supplier_.no_prov;
        if (refused(add_supplier(tables_, supplier_, boxes_.front()->objectName()))) return;
        tell(supplier_.no_prov == shown_code ? master_added_text
                                             : code_given_text(shown_code, supplier_.no_prov),
             master_title);
        leave();
    }

    Tables& tables_;
    Master<IN_PROV> master_ = supplier_master();
    IN_PROV supplier_;
    std::vector<TextBox*> boxes_;
};

} // namespace

std::optional<IN_PROV> quick_add_supplier(const Context& caller) {
    return QuickAddForm(caller).ask();
}
