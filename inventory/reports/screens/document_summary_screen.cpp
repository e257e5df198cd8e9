/*
 * Previews or exports a summary of entries or exits over a period. Both buttons get their rows
 * from summary(), which checks the period before it queries the tables and gives nothing once
 * either step is refused, so neither output starts without rows that passed.
 */
#include "common/ui/report_screen.h"
#include "inventory/reports/layouts/document_summary.h"
#include "inventory/reports/screens/listing_screens.h"

namespace {

class DocumentSummaryScreen : public ReportScreen {
public:
    DocumentSummaryScreen(Globals& globals, QWidget* main_window)
        : ReportScreen(globals, main_window, "in_eys", "Reporte Resumen de Entradas y Salidas") {
        tables.open<IN_TRANS>();
        add_to_body({period_panel(period_title), kind_});
        add_picture_buttons(
            RunFace::accept, [this] { print(); }, [this] { export_sheet(); });
    }

private:
    std::optional<DocumentSummary> summary() {
        if (period_refused()) return std::nullopt;
        auto summary = document_summary(tables, kind_->chosen(), period());
        if (refused(summary)) return std::nullopt;
        // The rows sit inside the outcome, so returning them without the move would copy them all.
        return std::move(*summary);
    }

    void print() {
        if (auto rows = summary()) preview_then_print(context(), document_summary_report(std::move(*rows)));
    }

    void export_sheet() {
        if (auto rows = summary())
            export_workbook(document_summary_workbook(std::move(*rows)), ExportNotices::of_summary());
    }

    OptionGroup* kind_ = kind_options();
};

} // namespace

ScreenMaker document_summary_screen() {
    return maker<DocumentSummaryScreen>();
}
