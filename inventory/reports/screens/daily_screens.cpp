#include "common/ui/report_screen.h"
#include "inventory/reports/layouts/daily_listing.h"
#include "inventory/reports/rules/listings.h"
#include "inventory/reports/screens/listing_screens.h"

namespace {

/// Lists, day by day, the movements as they stood when it opened.
class DailyScreen : public ReportScreen {
protected:
    DailyScreen(Globals& globals, QWidget* main_window, const QString& name, const QString& title,
                const QString& sub_title, Snapshot (*take_snapshot)(Tables&))
        : ReportScreen(globals, main_window, name, listings_caption, title, without_title_bar),
          snapshot_(take_snapshot(tables)) {
        add_to_body({period_panel(sub_title)});
    }

    Button* view_button() {
        return new Button("Command2", {"&Visualiza Reporte", "vur_ver1.bmp"}, [this] { print(); });
    }

    /// Nothing when the user has been told why not.
    std::optional<Listing> listing(Whole e_s) {
        if (period_refused()) return std::nullopt;
        const auto lines = daily_listing(tables, snapshot_, e_s, period());
        if (refused(lines)) return std::nullopt;
        return *lines;
    }

private:
    virtual void print() = 0;

    Snapshot snapshot_;
};

class DailyListingScreen : public DailyScreen {
public:
    DailyListingScreen(Globals& globals, QWidget* main_window)
        : DailyScreen(globals, main_window, "in_e_s_p", entries_and_exits_title,
                      "Detalle diario de entradas y salidas", snapshot_of_movements) {
        add_to_body({kind_});
        add_captioned_buttons({view_button(), new Button("Command3", {"&Exporta a XLS", "excel.bmp"},
                                                         [this] { export_sheet(); })});
    }

private:
    void print() override {
        const Whole e_s = kind_->chosen();
        if (const auto lines = listing(e_s))
            preview_then_print(context(), daily_report(*lines, e_s, period()));
    }

    void export_sheet() {
        const Whole e_s = kind_->chosen();
        ExportNotices notices;
        if (e_s == e_s_exit) {
            notices.filling = "GENERANDO EL ARCHIVO EN FORMATO EXCEL "
                              "\n\n"
                              "           Espere...Por Favor";
        }
        if (const auto lines = listing(e_s)) export_workbook(daily_workbook(*lines, e_s), notices);
    }

    OptionGroup* kind_ = kind_options();
};

class DailySalesScreen : public DailyScreen {
public:
    DailySalesScreen(Globals& globals, QWidget* main_window)
        : DailyScreen(globals, main_window, "in_rventas", "REPORTE DE  VENTAS", "Detalle diario de ventas",
                      snapshot_of_sales) {
        add_captioned_buttons({view_button()});
    }

private:
    void print() override {
        if (const auto lines = listing(e_s_exit))
            preview_then_print(context(), daily_sales_report(*lines, period()));
    }
};

} // namespace

ScreenMaker daily_listing_screen() {
    return maker<DailyListingScreen>();
}

ScreenMaker daily_sales_screen() {
    return maker<DailySalesScreen>();
}
