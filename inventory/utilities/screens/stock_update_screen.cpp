/*
 * Offers two jobs on the stock: bringing unit costs forward by the UFV, and recomputing the
 * balances. The constructor opens the tables, three of them exclusively, and shows the closing day
 * with its UFV. Each job first asks whether to go on now that other users must have left, then
 * works under a progress notice fed with item codes, and closes the screen when done. The
 * revaluation also prints reports and writes sheets from the result it gets back.
 */
#include "inventory/utilities/screens/stock_update_screen.h"

#include "common/data/dictionary.h"
#include "common/data/rates.h"
#include "inventory/utilities/layouts/revaluation_layouts.h"
#include "inventory/utilities/rules/file_stamp.h"
#include "inventory/utilities/rules/recomputation.h"
#include "inventory/utilities/screens/shared_messages.h"

namespace {

const QString updating_notice = QStringLiteral("ACTUALIZANDO  SALDOS...Espere por favor  ");

/// The year-end revaluation and the recomputation of balances. Either closes the screen when it is done.
class StockUpdateScreen : public Screen {
public:
    StockUpdateScreen(Globals& globals, QWidget* main_window)
        : Screen(globals, main_window, {"in_actpu", "ACTUALIZACION ", {}, Frame::nom, Band::footer}) {
        const Face accept{"&Aceptar", "vur_aceptar1.bmp"};
        add_to_body(
            {panel({centred_title("              OPCION A EJECUTAR CADA FIN DE PERIODO     "),
                    subtitle("ACTUALIZACION A VALORES CORRIENTES  (COSTO UNITARIO DE LAS ULTIMAS COMPRAS)"),
                    row({"Ajuste a la Fecha :", date_, "UFV :", ufv_, stretch,
                         new Button("Command2", accept, [this] { revalue(); })})}),
             panel(
                 {centred_title("    OPCION A EJECUTAR SI LOS SALDOS NO SON CORRECTOS   "),
                  paragraph(
                      "Esta opción, permite actualizar los saldos.  Si existen otros USUARIOS  utilizando el \"Sistema de Inventarios\", para actualizar saldos, deberán abandonar  la RED."),
                  row({stretch, new Button("Command3", accept, [this] { recompute(); })})})});
        add_to_band(
            {stretch, way_out(new Button("Command1", {"&Salir", "vur_salir.bmp"}, [this] { leave(); }))});

        tables.open<IN_ITEMS, IN_GLOSA, IN_TRANS>(Access::exclusive);
        tables.open<CN_UFV, IN_CATE, IN_SCATE>();
        make_work_tables(tables);
        date_->set_value(globals.fecha_fine);
        // The UFV is looked up for the closing day and both boxes are display-only, so the clerk
        // cannot revalue to another day or rate from here.
        ufv_->set_value(ufv_of(tables, globals.fecha_fine));
    }

private:
    static QLabel* centred_title(const QString& text) {
        QLabel* title = panel_title(text);
        title->setAlignment(Qt::AlignCenter);
        return title;
    }

    bool confirmed() { return confirm_others_have_left(*this, "PARA LA ACTUALIZACION DEL INVENTARIO ... "); }

    void revalue() {
        const Adjustment adjustment{date_->date(), ufv_->decimal<6>()};
        // The question comes first; after a no, the || skips the check.
        if (!confirmed() || refused(check_adjustment(adjustment, globals.year()))) return;
        const auto revaluation = run_revaluation(adjustment);
        if (refused(revaluation)) return;

        // The values are stored by now, so a printer or a file that fails must not hold back the rest.
        guarded(this, [&] { preview_then_print(context(), revaluation_report(*revaluation)); });
        // Each output has a guard of its own, so that when one fails the next is still tried.
        guarded(this, [&] { write_revaluation_sheet(globals.drive, *revaluation); });
        // When no item ran short, the second report and its sheet are left out.
        if (!revaluation->ran_short.empty()) {
            guarded(this, [&] { preview_then_print(context(), short_items_report(*revaluation)); });
            guarded(this, [&] { write_short_items_sheet(globals.drive, *revaluation); });
        }
        leave();
    }

    // The notice closes on return, before a refusal is handled. A code given to the callback is
    // worked into the text, so that "A-01" shows as "ACTUALIZANDO  SALDOS  A-01...Espere por favor
    // "; an empty one brings back the general text.
    Outcome<Revaluation> run_revaluation(const Adjustment& adjustment) {
        ProgressNotice notice(updating_notice);
        return revalue_stock(tables, adjustment, ReplayProgress([&](const QString& code) {
                                 notice.pulse(code.isEmpty() ? updating_notice
                                                             : "ACTUALIZANDO  SALDOS  " + code +
                                                                   "...Espere por favor  ");
                             }));
    }

    void recompute() {
        if (!confirmed()) return;
        // The call has returned, and its progress notice has closed, before the loop shows the
        // first text. Each text that comes back gets a notice of its own.
        for (const QString& passed_over : run_recomputation()) waiting_notice(passed_over);
        leave();
    }

    QStringList run_recomputation() {
        ProgressNotice notice(updating_notice);
        const ReplayProgress progress(
            [&](const QString& code) { notice.pulse(code.isEmpty() ? updating_notice : code); });
        // The stamp takes the clock at the moment of the run, not when the screen was opened.
        return recompute_balances(tables, file_stamp(globals.cod_empx_, globals.fecha_inie, globals.clock()),
                                  progress);
    }

    DateBox* date_ = display_only(new DateBox("txtFe_ajuste"));
    NumberBox* ufv_ = display_only(new NumberBox("TxtUFV", "99.999999"));
};

} // namespace

ScreenMaker stock_update_screen() {
    return maker<StockUpdateScreen>();
}
