#include "inventory/reports/screens/kardex_screen.h"

#include "common/ui/report_screen.h"
#include "inventory/reports/layouts/kardex_layouts.h"
#include "inventory/reports/screens/item_choice.h"

namespace {

class KardexScreen : public ReportScreen {
public:
    KardexScreen(Globals& globals, QWidget* main_window)
        : ReportScreen(globals, main_window, "in_kardex", "Kardex Físico Valorado") {
        add_to_body({item_.block(), period_panel("Rango de fechas para el Reporte"),
                     row({"Ordenado por :", order_, stretch})});
        add_picture_buttons(
            RunFace::preview, [this] { print(); }, [this] { export_sheet(); });
    }

private:
    void print() {
        const auto item = item_.checked_item();
        if (!item || period_refused()) return;
        const auto order = order_->chosen() == 1 ? KardexOrder::by_sequence : KardexOrder::by_date;
        auto rows = printed_kardex(tables, *item, period(), order);
        if (!refused(rows)) preview_then_print(context(), kardex_report(std::move(*rows)));
    }

    void export_sheet() {
        const auto item = item_.checked_item();
        if (!item || period_refused()) return;
        auto rows = kardex(tables, *item, period());
        if (!refused(rows)) export_workbook(kardex_workbook(std::move(*rows)));
    }

    ItemChoice item_{context(), txtFecha1};
    OptionGroup* order_ =
        new OptionGroup("OPG_Orden", {"Por orden de Movimiento", "Por Fecha :"}, Qt::Horizontal);
};

} // namespace

ScreenMaker kardex_screen() {
    return maker<KardexScreen>();
}
