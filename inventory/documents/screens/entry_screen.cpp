/*
 * Takes goods into the store, typed by hand or copied from a purchase order. MovementScreen runs
 * the browsing, typing and saving, and calls the overrides here for what an entry adds: supplier,
 * funding source, two members of staff and purchase totals. An order that is picked fills the same
 * boxes and grid as typing does, and its number waits in order_ until read_own puts it in the
 * header. begin_new forgets that number, so it has to run before an order is filled in.
 */
#include "common/data/document_date.h"
#include "common/ui/purchase_totals.h"
#include "inventory/catalogue/screens/item_lookups.h"
#include "inventory/documents/layouts/vouchers.h"
#include "inventory/documents/rules/from_pending.h"
#include "inventory/documents/screens/document_screens.h"
#include "inventory/documents/screens/movement_screen.h"
#include "inventory/parties/screens/party_lookups.h"
#include "inventory/pending/screens/pending_picker.h"

namespace {

class EntryScreen : public MovementScreen {
public:
    EntryScreen(Globals& globals, QWidget* main_window)
        : MovementScreen(globals, main_window,
                         {.movement = Movement::entry,
                          .name = "in_orden",
                          .title = "ENTRADA AL ALMACEN",
                          .longest_concept = 70,
                          .columns = entry_columns("Bs"),
                          .choose_item = choose_item_for_movement,
                          .vouchers = {{"cmd_print", "&Visualizar", entry_voucher}}}) {
        auto* iva_box = add_iva_box("Con /IVA", entry_document_label);
        arrange(header_fields(
                    {{"No Ingreso", spanning(3, row({header.number, stretch, iva_box, header.document_label,
                                                     header.document_number, stretch, "Fecha", header.date,
                                                     stretch, "TCambio", header.rate}))},
                     {"Concepto", header.concept_box, "Tipo de Ingreso", header.type},
                     {"Proveedor", supplier_.layout, "Fuente (Recursos)", source_},
                     {"Autorizado por", authoriser_, "Entregado a", receiver_}}),
                totals_.layout());
        frame.states.enable({supplier_.button, source_, authoriser_, receiver_},
                            {DocumentState::new_document, DocumentState::edit});

        supplier_.button->on_click([this] { look_up_supplier(); });
        supplier_.cover_name(
            new Button("Command1", {.tooltip = "Proveedor"}, [this] { look_up_supplier(); }));
        frame.add_link(new Button("Cmd_Buscar", {"&Orden", "busca.bmp"}, [this] { receive_order(); }));
        // Comes last, and not in the base constructor, because the frame's callbacks reach
        // show_own and show_totals, which use controls that exist only once the members of this
        // class are built.
        frame.browse();
    }

private:
    void begin_new() override {
        MovementScreen::begin_new();
        source_->setCurrentIndex(0);
        // Without this, read_own would write the order of an earlier entry on the next one typed
        // by hand.
        order_ = 0;
    }

    void show_own(const Document& entry) override {
        supplier_.show(entry.header.no_prov, party_name(tables, entry.header));
        select_if_listed(source_, entry.header.no_fuente);
        select_if_listed(authoriser_, entry.header.no_empa);
        select_if_listed(receiver_, entry.header.no_empe);
    }

    void read_own(Document& entry) const override {
        entry.header.no_oc = order_;
        entry.header.no_prov = supplier_.code();
        entry.header.no_fuente = source_->code().value_or(0);
        entry.header.no_empa = authoriser_->code().value_or(0);
        entry.header.no_empe = receiver_->code().value_or(0);
    }

    void show_totals() override { totals_.show(line_totals()); }

    void look_up_supplier() {
        // A cancelled look-up keeps the supplier already shown; the focus goes back to the button
        // either way.
        if (const auto supplier = choose_supplier(context()))
            supplier_.show(supplier->no_prov, supplier->nom_prov);
        focus_on(supplier_.button);
    }

    void receive_order() {
        if (!confirm("BUSCAR ORDEN DE COMPRA, LOS DATOS ACTUALES NO SE GUARDARAN...    DESEA CONTINUAR ?",
                     "Orden de Compra"))
            return;
        // Whatever was on the screen is dropped, also when no order is picked: its lines may be another's.
        begin_new();
        // begin_new leaves the supplier as it was, so it is emptied here, before the picker opens:
        // a cancelled pick then leaves an entry with nobody as supplier.
        supplier_.show(0, {});
        const auto order = pick_order(context());
        if (!order) return;

        order_ = order->header.no_oc;
        header.date->set_value(order->header.fecha);
        header.rate->set_value({});
        header.concept_box->clear();
        header.type->setCurrentIndex(0);
        authoriser_->select({});
        receiver_->select({});
        // A supplier still in the register is shown under its present name; otherwise the order's
        // own name appears with code 0.
        show_party(supplier_, order->header.no_prov, order->header.nom_prov);
        lines->set_rows(lines_from_pending(tables, *order));
        set_invoiced(true);
        // Asked for outright, since ticking a box that was already ticked reports no change and
        // would leave the new rows uncosted.
        cost_all_lines();
        // The answer is not used: a refused date is reported, but the order's values stay on the
        // screen.
        refused(check_document_date(globals.year(), order->header.fecha));
    }

    Whole order_ = 0; ///< the one that the new entry receives
    LookedUp supplier_{"Prov", "Proveedor", longest_supplier};
    ChoiceBox* source_ = new ChoiceBox("cmbfuente", funding_sources(tables));
    ChoiceBox* authoriser_ = new ChoiceBox("cmbnom_empa", staff_list(tables));
    ChoiceBox* receiver_ = new ChoiceBox("cmbnom_empe", staff_list(tables));
    PurchaseTotals totals_;
};

} // namespace

ScreenMaker entry_screen() {
    return maker<EntryScreen>();
}
