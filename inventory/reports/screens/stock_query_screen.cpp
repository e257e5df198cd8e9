/*
 * Shows the quantity, cost, price and amounts of one item, and previews its kardex. A typed code
 * and a look-up both end in show_figures(), which counts the quantity from the item's lines and
 * takes the other figures from the stored record. Printing uses none of these figures: it checks
 * the item again from its code and gathers the rows anew.
 */
#include "inventory/reports/screens/stock_query_screen.h"

#include "common/data/figure_formats.h"
#include "common/data/items.h"
#include "common/ui/report_screen.h"
#include "inventory/reports/layouts/kardex_layouts.h"
#include "inventory/reports/screens/item_choice.h"

namespace {

NumberBox* figure_box(const QString& name, Mask mask) {
    return display_only(new NumberBox(name, mask));
}

/// Only the quantity is worked out afresh, so the stored values beside it can disagree with it.
class StockQueryScreen : public ReportScreen {
public:
    StockQueryScreen(Globals& globals, QWidget* main_window)
        : ReportScreen(globals, main_window, "in_consulta", "EXISTENCIA DE SALDOS", Placing::fixed) {
        item_.on_typed([this](const QString& code) { take_typed(code); });
        item_.on_looked_up([this](const ItemChoice::Found& item) { show_figures(item); });

        for (NumberBox* box : {quantity_, value_, price_, sale_value_})
            box->setMinimumWidth(cost_->sizeHint().width()); // so that the figures end in one line

        QWidget* const dates = period_panel(kardex_period_title);
        add_to_body({item_.block({{"Cantidad", row({quantity_, stretch})},
                                  {"Costo (Bs)", row({cost_, stretch})},
                                  {"Importe (Bs)", row({value_, stretch})},
                                  {"Precio de Venta (Bs)", row({price_, stretch})},
                                  {"Importe Precio de Venta (Bs)", row({sale_value_, stretch})}}),
                     dates});
        // The panel is built although the user never sees it, because print() still checks and
        // reads the period through it.
        dates->setEnabled(false);
        dates->hide();
        add_picture_buttons(RunFace::preview, [this] { print(); });
    }

private:
    void take_typed(const QString& code) {
        // Leaving an empty code box starts no search and gives no message.
        if (code.trimmed().isEmpty()) return;
        const auto item = item_coded(tables, code);
        item_.show(item);
        show_figures(item);
        // Told here only for a typed code, once the boxes are emptied; after a look-up, ItemChoice
        // gives this message itself.
        if (!item) refused(chosen_item_is_gone());
    }

    void show_figures(const ItemChoice::Found& item) {
        const IN_ITEMS stored = item.value_or(IN_ITEMS{});
        // Without an item the count is skipped and the quantity is 0, while the other boxes take
        // the values of a newly built record, so no figure of the previous item stays on show.
        quantity_->set_value(item ? counted(*item) : 0);
        cost_->set_value(stored.costo_bs);
        value_->set_value(stored.importe_bs);
        price_->set_value(stored.pvta_bs);
        sale_value_->set_value(stored.imp_vta_bs);
    }

    Decimal<2> counted(const IN_ITEMS& item) {
        // The notice lives until the function returns, so it covers the whole count.
        const ProgressNotice notice("P R O C E S A N D O  ... Espere por favor");
        return quantity_by_lines(tables, item);
    }

    void print() {
        const auto item = item_.checked_item();
        if (!item || period_refused()) return;
        // No order is passed, as in the export of the kardex screen, since this screen offers no
        // choice of one.
        auto rows = kardex(tables, *item, period());
        if (!refused(rows)) preview_then_print(context(), kardex_report(std::move(*rows)));
    }

    ItemChoice item_{context()};
    NumberBox* quantity_ = figure_box("TxtCantidad", quantity_mask);
    NumberBox* cost_ = figure_box("TxtCosto_Bs", unit_cost_mask);
    NumberBox* value_ = figure_box("TxtImporte_Bs", cents_mask);
    NumberBox* price_ = figure_box("TxtPvta_Bs", cents_mask);
    NumberBox* sale_value_ = figure_box("TxtImp_Vta_Bs", cents_mask);
};

} // namespace

ScreenMaker stock_query_screen() {
    return maker<StockQueryScreen>();
}
