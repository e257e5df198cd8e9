/*
 * Prints the kardex of one item over a period, for two screens that share a class and differ by a
 * Variant. The item is checked first, then the period, and only then does the variant's rule
 * gather rows for its layout. The export follows the same checks but calls one fixed rule and
 * ignores the variant's.
 */
#include "inventory/reports/screens/kardex_screen.h"

#include "common/ui/report_screen.h"
#include "inventory/reports/layouts/kardex_layouts.h"
#include "inventory/reports/rules/no_movements.h"
#include "inventory/reports/screens/item_choice.h"

namespace {

/// How the two kardex screens differ.
struct Variant {
    QString name;
    // Plain function pointers, so a rule for a new variant must take exactly these arguments, the
    // order included.
    Outcome<Kardex> (*rule)(Tables&, const IN_ITEMS&, Period, KardexOrder);
    print::Report (*layout)(Kardex);
    bool exports = false;
};

class KardexScreen : public ReportScreen {
public:
    KardexScreen(Globals& globals, QWidget* main_window, const Variant& variant)
        : ReportScreen(globals, main_window, variant.name, kardex_title, Placing::fixed), variant_(variant) {
        // A code that finds nothing empties the boxes without a message.
        item_.on_typed([this](const QString& code) { item_.show(item_coded(tables, code)); });
        item_.on_looked_up([this](const ItemChoice::Found& item) {
            if (item) focus_on(txtFecha1);
        });
        add_to_body(
            {item_.block(), period_panel(kardex_period_title), row({"Ordenado por :", order_, stretch})});

        std::function<void()> to_sheet;
        // For a variant that does not export, the function stays empty and is handed over like
        // that.
        if (variant.exports) to_sheet = [this] { export_sheet(); };
        add_picture_buttons(
            RunFace::preview, [this] { print(); }, to_sheet);
    }

private:
    void print() {
        const auto item = item_.checked_item();
        // The item is tested first, so when both it and the period are wrong, only the item is
        // reported.
        if (!item || period_refused()) return;
        const auto order = order_->chosen() == 1 ? KardexOrder::by_sequence : KardexOrder::by_date;
        auto rows = variant_.rule(tables, *item, period(), order);
        if (!refused(rows)) preview_then_print(context(), variant_.layout(std::move(*rows)));
    }

    /// Always in the order of saving, whichever is chosen.
    void export_sheet() {
        const auto item = item_.checked_item();
        if (!item || period_refused()) return;
        auto rows = kardex(tables, *item, period());
        if (!refused(rows)) export_workbook(kardex_workbook(std::move(*rows)));
    }

    // A copy, because print() needs the rule and layout long after the constructor's argument is
    // gone.
    Variant variant_;
    ItemChoice item_{context()};
    OptionGroup* order_ =
        new OptionGroup("OPG_Orden", {"Por orden de Movimiento", "Por Fecha :"}, Qt::Horizontal);
};

} // namespace

ScreenMaker kardex_screen() {
    return maker<KardexScreen>(
        Variant{.name = "in_kardex", .rule = printed_kardex, .layout = kardex_report, .exports = true});
}

ScreenMaker controlled_kardex_screen() {
    return maker<KardexScreen>(
        Variant{.name = "in_scontrolada", .rule = controlled_kardex, .layout = controlled_report});
}
