/*
 * Lets the user choose one stored purchase order or pro-forma in a modal form. A single form class
 * serves both: a Wording gives its texts and box names, and the PendingKind decides which rules
 * apply. load() runs the search list, fetches the document, shows its header and opens the way to
 * the accept button. pick() hands the document over once the form has been accepted.
 */
#include "inventory/pending/screens/pending_picker.h"

#include "base/text.h"
#include "inventory/pending/rules/consumption.h"
#include "inventory/pending/screens/pending_search.h"

namespace {

struct Labelled {
    const char* name;
    const char* label;
};

struct Wording {
    const char* name;
    const char* heading;
    Labelled searched;
    Labelled number;
    Labelled party;
    int party_length; ///< that of the register's names
};

constexpr Wording order_wording{"in_boc",
                                "SELECCIONAR ORDEN DE COMPRA",
                                {"TxtNo_OCe", "No. Orden de Compra:"},
                                {"TxtNo_OC", "No. de Ord. Compra"},
                                {"TxtNom_prov", "Proveedor"},
                                50};

constexpr Wording proforma_wording{"fc_bpp",
                                   "SELECCIONAR PROFORMA",
                                   {"TxtNo_Pe", "No. Proforma:"},
                                   {"TxtNo_P", "No. de Proforma"},
                                   {"txtrazon_s", "Señores"},
                                   75};

NumberBox* shown_number(const QString& name) {
    return display_only(new NumberBox(name, "999999999999999"));
}

class Picker : public Form {
public:
    Picker(const Context& caller, PendingKind kind, const Wording& wording)
        : Form(caller.form, {.name = wording.name,
                             .heading = wording.heading,
                             .frame = Frame::modulo,
                             .band = Band::footer,
                             .movable = false}),
          context_(caller.within(*this)),
          kind_(kind),
          searched_(shown_number(wording.searched.name)),
          number_(shown_number(wording.number.name)),
          party_(display_only(new TextBox(wording.party.name, wording.party_length))->showing_whole()) {
        std::vector<Items> loaded{
            {wording.number.label, number_}, {"Fecha", date_}, {wording.party.label, party_}};
        // An order has no such box, so nit_ stays null for it and load() tests the pointer before
        // use.
        if (kind == PendingKind::proforma) {
            nit_ = shown_number("txtno_ruc");
            loaded.push_back({"NIT/CI  (Cliente)", nit_});
        }
        auto* search =
            new Button("Cmd_bp", {.picture = "find_18.bmp", .tooltip = "Buscar"}, [this] { load(); });
        add_to_body({row({wording.searched.label, searched_, search, stretch}), panel({fields(loaded)})});
        add_to_band({stretch, accept_, way_out(new Button("cmd_salir", {"&Salir", "vur_salir_.bmp"}, [this] {
                         done(Rejected);
                     }))});
        // Stays off until load() has a document, so the form cannot be accepted through this
        // button while loaded_ is empty.
        accept_->setEnabled(false);
    }

    // loaded_ may already hold a document when the user leaves by the exit button, so the dialog's
    // result decides and not whether something was loaded.
    std::optional<PendingDocument> pick() { return exec() == Accepted ? loaded_ : std::nullopt; }

private:
    // Giving up the search leaves the form as it was, including a document loaded earlier and its
    // accept button.
    void load() {
        const auto number = search_pending(context_, kind_);
        if (!number) return;
        searched_->set_value(*number);
        // Switched off before the fetch. If the new document is refused, loaded_ still holds the
        // earlier one, which must not be accepted under the number now shown in the search box.
        accept_->setEnabled(false);
        const auto document = find_pending(context_.tables, kind_, *number);
        if (refused(document)) return;
        // The answer is kept instead of returning at once: the user is told, and the header is
        // still shown so that it is clear which document was meant.
        const bool pending = !refused(check_pending(kind_, document->header));

        // This header, with the party as now registered, is for display. loaded_ takes the
        // document as it was stored, so the caller does not receive the substituted name.
        const IN_GLOSA_POC header = with_current_party(context_.tables, kind_, document->header);
        const bool order = kind_ == PendingKind::order;
        number_->set_value(*number);
        date_->set_value(header.fecha);
        party_->set_value(upper(order ? header.nom_prov : header.nom_clie));
        if (nit_) nit_->set_value(header.nit);
        loaded_ = *document;

        // An invoiced pro-forma can still be reprinted, or lead to its sale.
        if (order && !pending) return;
        accept_->setEnabled(true);
        focus_on(accept_);
    }

    Context context_;
    PendingKind kind_;
    std::optional<PendingDocument> loaded_;
    NumberBox* searched_;
    NumberBox* number_;
    TextBox* party_;
    NumberBox* nit_ = nullptr;
    DateBox* date_ = display_only(new DateBox("txtfe_fact"));
    Button* accept_ = new Button("cmd_ok", {"&Aceptar", "vur_aceptar1.bmp"}, [this] { leave(); });
};

} // namespace

std::optional<PendingDocument> pick_order(const Context& caller) {
    return Picker(caller, PendingKind::order, order_wording).pick();
}

bool confirm_proforma_search(Form& form) {
    return form.confirm("BUSCAR PROFORMA, LOS DATOS ACTUALES NO SE GUARDARAN...    DESEA CONTINUAR ?",
                        "Proforma");
}

std::optional<PendingDocument> pick_proforma(const Context& caller) {
    return Picker(caller, PendingKind::proforma, proforma_wording).pick();
}
