/*
 * Two screens share a base that takes a snapshot on opening, asks for a period, and previews or
 * exports the daily listing. The derived classes choose the snapshot function, the kind of
 * movement and the report layout; the base does the rest through `kind` and `report`. Each press
 * makes a new listing from the same snapshot, so changing the period does not read the movements
 * again.
 */
#include "common/ui/report_screen.h"
#include "inventory/reports/layouts/daily_listing.h"
#include "inventory/reports/rules/listings.h"
#include "inventory/reports/screens/listing_screens.h"

namespace {

/// Lists, day by day, the movements as they stood when it opened.
class DailyScreen : public ReportScreen {
protected:
    // The snapshot is taken in the initialiser list, once the base class has been constructed,
    // because it needs `tables`. This constructor must not call `kind` or `report`: the derived
    // part does not exist yet, and both are pure virtual here.
    DailyScreen(Globals& globals, QWidget* main_window, const QString& name, const QString& title,
                const QString& sub_title, Snapshot (*take_snapshot)(Tables&))
        : ReportScreen(globals, main_window, name, listings_caption, title, without_title_bar),
          snapshot_(take_snapshot(tables)) {
        add_to_body({period_panel(sub_title)});
        add_captioned_buttons({view_, export_});
    }

    Button* const view_ = new Button("Command2", {"&Visualiza Reporte", "vur_ver1.bmp"}, [this] { print(); });
    Button* const export_ =
        new Button("Command3", {"&Exporta a XLS", "excel.bmp"}, [this] { export_sheet(); });

private:
    /// The `e_s` of the movements to list.
    virtual Whole kind() const = 0;
    // Receives only the lines; an override reads the period from the screen itself.
    virtual print::Report report(const Listing& lines) const = 0;

    /// Nothing when the user has been told why not.
    std::optional<Listing> listing() {
        // The period comes first, so no listing is made for one that was refused.
        if (period_refused()) return std::nullopt;
        const auto lines = daily_listing(tables, snapshot_, kind(), period());
        if (refused(lines)) return std::nullopt;
        return *lines;
    }

    void print() {
        if (const auto lines = listing()) preview_then_print(context(), report(*lines));
    }

    void export_sheet() {
        ExportNotices notices;
        // Exits get their own text to show while the sheet is filled; entries keep the default
        // notices.
        if (kind() == e_s_exit) {
            notices.filling = "GENERANDO EL ARCHIVO EN FORMATO EXCEL "
                              "\n\n"
                              "           Espere...Por Favor";
        }
        if (const auto lines = listing()) export_workbook(daily_workbook(*lines, kind()), notices);
    }

    Snapshot snapshot_;
};

class DailyListingScreen : public DailyScreen {
public:
    DailyListingScreen(Globals& globals, QWidget* main_window)
        : DailyScreen(globals, main_window, "in_e_s_p", entries_and_exits_title,
                      "Detalle diario de entradas y salidas", snapshot_of_movements) {
        add_to_body({kind_});
    }

private:
    // The number of the chosen option is used directly as the `e_s`, so the order of the options
    // must match those codes.
    Whole kind() const override { return kind_->chosen(); }
    print::Report report(const Listing& lines) const override {
        return daily_report(lines, kind(), period());
    }

    // Created after the base constructor has finished, which is why this class adds it to the body
    // itself.
    OptionGroup* kind_ = kind_options();
};

class DailySalesScreen : public DailyScreen {
public:
    DailySalesScreen(Globals& globals, QWidget* main_window)
        : DailyScreen(globals, main_window, "in_rventas", "REPORTE DE  VENTAS", "Detalle diario de ventas",
                      snapshot_of_sales) {
        export_->hide(); // the sheet has columns for costs, not for sale prices
    }

private:
    // A snapshot of sales holds no entries, so exits are the only kind to list.
    Whole kind() const override { return e_s_exit; }
    print::Report report(const Listing& lines) const override { return daily_sales_report(lines, period()); }
};

} // namespace

ScreenMaker daily_listing_screen() {
    return maker<DailyListingScreen>();
}

ScreenMaker daily_sales_screen() {
    return maker<DailySalesScreen>();
}
