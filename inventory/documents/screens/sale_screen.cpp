/*
 * Builds the sale screen on top of OutgoingScreen: its columns, vouchers, layout and totals, and
 * the making of a sale from a proforma. sell_proforma starts a new sale, fills the header, client
 * and lines from the chosen proforma and remembers its no_p in proforma_; read_own later puts that
 * number in the sale's header, and begin_new clears it. A proforma already sold leads to its
 * stored sale instead, unless check_sold_this_year refuses.
 */
#include "common/data/figure_formats.h"
#include "common/data/rates.h"
#include "inventory/catalogue/screens/item_lookups.h"
#include "inventory/documents/layouts/vouchers.h"
#include "inventory/documents/rules/from_pending.h"
#include "inventory/documents/screens/document_screens.h"
#include "inventory/documents/screens/outgoing_screen.h"
#include "inventory/pending/screens/pending_picker.h"

namespace {

// Place of "Importe (Bs.)" in sale_columns, counted from 0: code 0, name 1, unit 2, quantity 3,
// cost 4, price 5, amount 6. It must change whenever a column is added or moved before it.
constexpr int amount_at = 6;

LineGrid::Columns sale_columns() {
    return {LineGrid::code_column(),
            LineGrid::name_column(),
            LineGrid::unit_column(),
            LineGrid::quantity_column(),
            {"Costo U. (Bs.)", 16, &IN_TRANS::costo_bs, unit_cost_mask},
            {"Precio U.(Bs.)", 14, &IN_TRANS::pvta_bs, value_mask, true},
            {"Importe (Bs.)", 15, &IN_TRANS::imp_vta_bs, value_mask}};
}

class SaleScreen : public OutgoingScreen {
public:
    SaleScreen(Globals& globals, QWidget* main_window)
        : OutgoingScreen(globals, main_window,
                         {.movement = Movement::sale,
                          .name = "in_ventas",
                          .title = "VENTAS",
                          .columns = sale_columns(),
                          .choose_item = choose_item_for_sale,
                          .vouchers = {{"cmd_print", "&Visualizar", sale_voucher},
                                       {"Cmd_print2", "Nota &Rem.", delivery_note}}}) {
        auto* iva_box =
            add_iva_box("Con / IVA", [](bool invoiced) { return invoiced ? "Factura:" : "Recibo:"; });
        arrange(fields({{"No Salida", spanning(3, row({header.number, stretch, iva_box, header.document_label,
                                                       header.document_number, stretch, "Fecha", header.date,
                                                       stretch, "TCambio", header.rate}))},
                        {"Concepto", spanning(3, header.concept_box)},
                        {"Tipo de Salida:", header.type},
                        {"Cliente", spanning(3, client.layout)},
                        {"Autorizado por", authoriser.layout, "Vendedor", receiver.layout}}),
                row({"Importe Total  IVA", iva_total_, "Importe Total ", total}));
        // The lambda keeps a copy of the former background rule and falls back on it, so only the
        // amount column of a document under edit loses its usual colour.
        lines->background = [this, usual = lines->background](int row, int column) {
            return column == amount_at && frame.state() == DocumentState::edit ? QColor{}
                                                                               : usual(row, column);
        };
        frame.add_link(new Button("Cmd_Buscar", {"&Proformas", "busca.bmp"}, [this] { sell_proforma(); }));
        frame.browse();
    }

private:
    // Without the reset of proforma_, a sale typed after one made from a proforma would carry that
    // proforma's number.
    void begin_new() override {
        OutgoingScreen::begin_new();
        header.concept_box->clear();
        proforma_ = 0;
    }

    void read_own(Document& sale) const override {
        OutgoingScreen::read_own(sale);
        sale.header.no_p = proforma_;
    }

    void show_totals() override {
        const DocumentTotals totals = line_totals();
        // Plain exits are browsed here too, and their lines have no sale amount: one that cost 120
        // and has a sale total of 0 shows 120. A new sale without prices yet shows 0, not its
        // cost.
        const bool plain_exit = frame.state() != DocumentState::new_document && totals.imp_vta_bs == 0;
        total->set_value(plain_exit ? totals.importe_bs : totals.imp_vta_bs);
        iva_total_->set_value(totals.imp_iva_bs);
    }

    void sell_proforma() {
        if (!confirm_proforma_search(*this)) return;
        // Has to run before proforma_ is set, since it puts it back to 0. Cancelling the choice
        // after this leaves an empty grid, not the document that was shown before.
        begin_new();
        const auto proforma = pick_proforma(context());
        if (!proforma) return lines->set_rows({});
        if (proforma->header.no_venta > 0) return show_sale_of(proforma->header);

        proforma_ = proforma->header.no_p;
        header.rate->set_value(rate_of(tables, header.date->date()));
        header.date->set_value(proforma->header.fecha);
        show_party(client, proforma->header.no_clie, proforma->header.nom_clie);
        lines->set_rows(lines_from_pending(tables, *proforma));
        show_totals();
        frame.allow_printing();
    }

    void show_sale_of(const IN_GLOSA_POC& proforma) {
        refused(check_sold_this_year(tables, proforma)) ? frame.browse()
                                                        : frame.navigator.go_to(proforma.no_salida);
    }

    NumberBox* iva_total_ = display_only(new NumberBox("txtTimp_iva_bs", value_mask));
    Whole proforma_ = 0; ///< the one that the new sale is made from
};

} // namespace

// SaleScreen is local to this file, so the menu can reach it only through this maker.
ScreenMaker sale_screen() {
    return maker<SaleScreen>();
}
