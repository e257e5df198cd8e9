/*
 * Two screens that ask for a period and then preview or export a report: the kardex summary, and
 * the balance by category. Both buttons follow the same path: check the period, compute the
 * figures, stop if they were refused, and otherwise hand them to a layout for printing or for a
 * workbook. Nothing is kept between presses, so each one computes from what the screen shows at
 * that moment.
 */
#include "inventory/reports/screens/balance_screens.h"

#include "common/ui/report_screen.h"
#include "inventory/reports/layouts/balance_layouts.h"

namespace {

const QString dates_title = QStringLiteral("Fechas para el Reporte");

class KardexSummaryScreen : public ReportScreen {
public:
    KardexSummaryScreen(Globals& globals, QWidget* main_window)
        : ReportScreen(globals, main_window, "in_rkard", "Resumen del Kardex", Placing::fixed) {
        add_to_body({period_panel(dates_title)});
        add_picture_buttons(
            RunFace::accept, [this] { print(); }, [this] { export_sheet(); });
    }

private:
    void print() {
        if (period_refused()) return;
        auto summary = kardex_summary(tables, period());
        // The outcome may be read only after `refused` has returned false. The summary is not used
        // again, so it is moved into the report.
        if (!refused(summary)) preview_then_print(context(), summary_report(std::move(*summary)));
    }

    void export_sheet() {
        if (period_refused()) return;
        auto summary = kardex_summary(tables, period());
        if (!refused(summary))
            export_workbook(summary_workbook(std::move(*summary)), ExportNotices::of_summary());
    }
};

class PeriodBalanceScreen : public ReportScreen {
public:
    PeriodBalanceScreen(Globals& globals, QWidget* main_window)
        : ReportScreen(globals, main_window, "in_catys", "Reportes", Placing::fixed) {
        tables.open<IN_CATE, IN_SCATE>();
        std::vector<Choice> choices;
        for (const IN_CATE& category : category_choices(tables))
            choices.push_back({category.no_cate, category.nom_cate});
        // The box is filled with codes as well as names, so `code()` can later go straight to the
        // check and to the balance.
        category_->fill(choices);
        // An access key presses a button, and the report's own check then says it, once.
        on_leave(category_, [this](Leave how) {
            // The check only shows its message here; the handler returns true whether or not a
            // category was chosen.
            if (how != Leave::access_key) refused(check_category_chosen(category_->code()));
            return true;
        });

        add_to_body({period_panel(dates_title, "Desde Fecha:", "Hasta Fecha:"),
                     panel({subtitle("Tipo de Reporte"),
                            fields({{"Categoria :", category_}, {"Agrupados por :", grouping_}})})});
        add_picture_buttons(
            RunFace::accept, [this] { print(); }, [this] { export_sheet(); });
    }

private:
    Outcome<Balances> chosen_balance() {
        // Must stay in the order of the captions given to `grouping_`.
        constexpr std::array groupings{Grouping::category, Grouping::sub_category, Grouping::item};
        // Options count from 1 and the array from 0: "Items", the third, reads index 2. `at`
        // throws for a number outside 1 to 3.
        return period_balance(tables, period(), category_->code(), groupings.at(grouping_->chosen() - 1));
    }

    void print() {
        if (period_refused()) return;
        auto balance = chosen_balance();
        if (!refused(balance)) preview_then_print(context(), balance_report(std::move(*balance)));
    }

    void export_sheet() {
        if (period_refused()) return;
        auto balance = chosen_balance();
        if (!refused(balance)) export_workbook(balance_workbook(std::move(*balance)));
    }

    // Created by the member initialisers, which run before the constructor's body, where the box
    // is filled and placed.
    ChoiceBox* category_ = new ChoiceBox("cmbnom_cate");
    OptionGroup* grouping_ =
        new OptionGroup("OPG_ca_sca", {"Categoria", "Sub Categoria", "Items"}, Qt::Horizontal);
};

} // namespace

ScreenMaker kardex_summary_screen() {
    return maker<KardexSummaryScreen>();
}

ScreenMaker period_balance_screen() {
    return maker<PeriodBalanceScreen>();
}
