/*
 * Shows a fiscal year as a grid, with a row for each day of the month and a column for each month,
 * in which the clerk edits exchange rates or UFVs. CalendarScreen does the common work: it loads
 * the year, keeps that copy as loaded_, and on saving hands over both the copy and the grid, so
 * that the clerk's own changes can be told from what others stored meanwhile. The derived screens
 * supply the texts, the functions that load and import, and the overrides that save and print.
 */
#include "inventory/utilities/screens/calendar_screens.h"

#include "common/data/merge.h"
#include "common/data/rates.h"
#include "common/ui/folder_choice.h"
#include "common/ui/grid.h"
#include "inventory/utilities/layouts/calendar_layouts.h"
#include "inventory/utilities/screens/shared_messages.h"
#include "platform/print/output/printing.h"

namespace {

const QString processing = "P R O C E S A N D O  \n\n"
                           "Espere por Favor     ";

QString year_text(const Globals& globals) {
    return date_text(globals.fecha_inie) + "   -   " + date_text(globals.fecha_fine);
}

/// The calendar pattern. Saving, printing and importing each end the screen.
class CalendarScreen : public Screen {
protected:
    // Loading and importing come as function pointers rather than virtual methods, because the
    // base constructor already loads, and a virtual call there would not reach the derived class.
    struct Declaration {
        QString name;
        QString caption;
        QString instruction;
        Mask mask;
        Calendar (*load)(Tables&, Period);
        QString import_heading;
        QString browse_button;
        QString import_button;
        QString import_title;
        // On success it carries the text of what was left out, empty if there is nothing to tell.
        Outcome<QString> (*import)(Tables&, Period, const QString& folder);
    };

    CalendarScreen(Globals& globals, QWidget* main_window, const Declaration& declared)
        : Screen(globals, main_window, {declared.name, declared.caption, {}, Frame::nom, Band::footer}),
          load_(declared.load),
          grid_(gridd(declared.mask)) {
        add(top_row, {subtitle(declared.instruction), stretch});
        add_to_body({top_row, grid_});
        // The import button copies the declaration, because the reference is to a temporary that
        // is gone soon after this constructor returns.
        add_to_band({
            subtitle(declared.import_heading),
            folder_,
            new Button(declared.browse_button, hover_face("E&xaminar", "vur_bexaminar9.bmp"),
                       [this] { folder_->set_value(choose_folder(this, {.drive = this->globals.drive})); }),
            new Button(declared.import_button, hover_face("&Importar", "vur_bimportar1.bmp"),
                       [this, declared] { import(declared); }),
            stretch,
            new Button("Cmd_Grabar", hover_face("&Grabar", "vur_bgrabar3.bmp"), [this] { save_and_leave(); }),
            new Button("Cmd_Reporte", hover_face("&Reporte", "vur_breporte6.bmp"),
                       [this] { print_and_leave(); }),
            new Button("cmdPsetup", hover_face("Im&presora", "vur_belegiri.bmp", "Configura Impresora"),
                       [this] { print::set_up_printer(this); }),
            way_out(new Button("Cmd_salir", hover_face("&Salir", "vur_bsalir2.bmp", "Salir "),
                               [this] { leave(); })),
        });

        const ProgressNotice notice(processing);
        // loaded_ must stay as read: it is the base against which a save tells what the clerk
        // changed.
        loaded_ = load_(tables, globals.year());
        grid_->set_rows(loaded_);
        // Column 0 holds the day and takes no typing, so the cursor starts at the first month.
        grid_->go_to(0, 1);
    }

    virtual Verdict save(const Edited<Calendar>& calendar) = 0;
    /// After a save that another user overtook: what this screen shows besides the days, as stored now.
    virtual void show_as_stored() {}
    virtual void print(const Calendar& calendar) = 0;

    QHBoxLayout* const top_row = row({});

private:
    Grid<CalendarRow>* gridd(Mask mask) const {
        const auto months = months_of(globals.year());
        Grid<CalendarRow>::Columns columns{{"Dia", 9, &CalendarRow::dia, "99"}};
        for (const int month : months) {
            // The month is captured by value, since the cell is used long after the loop has
            // ended.
            const Cell<CalendarRow> cell{[month](const CalendarRow& row) { return row.in(month); },
                                         [month](CalendarRow& row, const Value& typed) {
                                             row.in(month) = from_value<Decimal<6>>(typed);
                                         }};
            columns.push_back({.heading = month_name(month),
                               .width = 11,
                               .cell = cell,
                               .mask = mask,
                               .editable = true,
                               .blank_zero = true});
        }
        auto* grid = new Grid<CalendarRow>("Grid1", columns);
        grid->show_whole(31);
        // A day that the year does not have, such as 31 February, is grey and takes no typing.
        grid->takes_typing = [months, year = globals.year()](int row, int column) {
            // Rows count from 0 and months start at column 1. In a year whose first month is
            // April, row 30 and column 1 ask for 31 April, which is not valid. The column is
            // tested first, as column 0 would read months[-1].
            return column > 0 && date_in(year, row + 1, months[column - 1]).isValid();
        };
        // Asks the same rule as the typing, so the two cannot drift apart; the day column comes
        // out grey by it too.
        grid->background = [grid](int row, int column) {
            return grid->takes_typing(row, column) ? QColor{} : QColor(215, 215, 215);
        };
        return grid;
    }

    void save_and_leave() {
        const Verdict verdict = [&] {
            const ProgressNotice notice(processing);
            return save({loaded_, grid_->rows()});
        }();
        // Another user changed a day that the clerk changed: the grid shows it as stored, and keeps what was
        // typed in the others.
        if (is_overtaken(verdict)) {
            // This needs the old loaded_ to tell typed days from untouched ones, so loaded_ is
            // read again only afterwards.
            grid_->set_rows(as_stored(tables, globals.year(), {loaded_, grid_->rows()}, load_));
            loaded_ = load_(tables, globals.year());
            show_as_stored();
        }
        // The screen stays open after a refusal, and a new save after an overtaken one starts from
        // the days just read.
        if (refused(verdict)) return;
        leave();
    }

    // Prints what the grid holds, saved or not, and stores nothing.
    void print_and_leave() {
        print(grid_->rows());
        leave();
    }

    void import(const Declaration& declared) {
        const QString loss = "\nADEMAS SE BORRARAN LOS DATOS EXISTENTES Y SERAN REMPLAZADOS.  \n\n";
        if (!confirm_others_have_left(*this, declared.import_title, loss)) return;
        const Outcome<QString> outcome = [&] {
            const ProgressNotice notice("COPIANDO DATOS ");
            return declared.import(tables, globals.year(), folder_->text().trimmed());
        }();
        if (refused(outcome.refusal())) return;
        tell_copy_is_done(*this, *outcome);
        // The grid still holds the days from before the import, so the screen closes instead of
        // letting them be saved over the new ones.
        leave();
    }

    Calendar (*load_)(Tables&, Period);
    Grid<CalendarRow>* grid_;
    TextBox* folder_ = display_only(new TextBox("txtrutae_", 4096));
    Calendar loaded_;
};

class RateCalendar : public CalendarScreen {
public:
    RateCalendar(Globals& globals, QWidget* main_window)
        : CalendarScreen(globals, main_window,
                         {.name = "cn_tc",
                          .caption = QString(20, ' ') + Expresado_en(globals) +
                                     "               GESTION :   " + year_text(globals),
                          .instruction = "Registre Tipos de Cambio  por  Fecha (Dia)",
                          .mask = "99.99999",
                          .load = rate_calendar,
                          .import_heading = "  Importa T/C  ",
                          .browse_button = "Cmd_Procesar",
                          .import_button = "cmd_add",
                          .import_title = "IMPORTACION DE DATOS (Tipo de Cambio) ",
                          .import = import_rates}) {}

private:
    // Static, because the constructor calls it before the base class has been built.
    static QString Expresado_en(const Globals& globals) {
        return "TIPO CAMBIO EN Bs. POR UNIDAD DE " + globals.money_;
    }

    Verdict save(const Edited<Calendar>& rates) override { return save_rates(tables, globals.year(), rates); }
    void print(const Calendar& rates) override {
        preview(context(), rate_report(rates, globals.year(), Expresado_en(globals)));
    }
};

// Adds one value to the calendar: the UFV of the day before the year begins, which is saved along
// with the days.
class UfvCalendar : public CalendarScreen {
public:
    UfvCalendar(Globals& globals, QWidget* main_window)
        : CalendarScreen(
              globals, main_window,
              {.name = "cn_ufv",
               .caption = QString(35, ' ') + "UFV CORRESPONDIENTE A LA GESTION :      " + year_text(globals),
               .instruction = "Registre las UFV's por fecha (día)",
               .mask = "9.999999",
               .load = ufv_calendar,
               .import_heading = "  Importa UFV",
               .browse_button = "Cmd_Examinar",
               .import_button = "cmd_Importar",
               .import_title = "IMPORTACION DE DATOS (UFV) ",
               .import = import_ufvs}) {
        auto* last_day = display_only(new DateBox("TxtFeult_gestant"));
        // A year that begins on 1 April shows 31 March here.
        last_day->set_value(globals.fecha_inie.addDays(-1));
        previous_year_->set_value(loaded_previous_year_);
        add(top_row, {"Indice UFV de Fecha", last_day, previous_year_});
    }

private:
    Verdict save(const Edited<Calendar>& ufvs) override {
        // The old and the new value go together, as with the days, so that another user's change
        // to it can be noticed.
        return save_ufvs(tables, globals.year(), ufvs, {loaded_previous_year_, previous_year_->decimal<6>()});
    }
    void show_as_stored() override {
        const Decimal<6> stored = previous_year_ufv(tables);
        // The typed value survives only if the clerk changed it and nobody else did. Loaded as
        // 2.300000 and typed as 2.350000, it stays while 2.300000 is still stored, but gives way
        // if 2.310000 is found. The comparison needs the old loaded value, which is therefore
        // replaced after it.
        if (previous_year_->decimal<6>() == loaded_previous_year_ || stored != loaded_previous_year_)
            previous_year_->set_value(stored);
        loaded_previous_year_ = stored;
    }
    void print(const Calendar& ufvs) override {
        preview_then_print(context(), ufv_report(ufvs, globals.year()));
    }

    Decimal<6> loaded_previous_year_ = previous_year_ufv(tables);
    NumberBox* previous_year_ = new NumberBox("TxtUFV_gesant", "9.999999");
};

} // namespace

ScreenMaker rate_calendar_screen() {
    return maker<RateCalendar>();
}

ScreenMaker ufv_calendar_screen() {
    return maker<UfvCalendar>();
}
