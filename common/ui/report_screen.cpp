/*
 * Builds what report screens have in common: the two date boxes, the band of buttons and the
 * export to a spreadsheet. The two protected constructors only fill in a look and pass it to the
 * private one, which opens the tables and sets the dates. The period panel and the buttons are
 * placed by separate calls, left to the derived screen. The dates are read from the boxes again
 * whenever the period is asked for, so a check covers what stands there at that moment.
 */
#include "common/ui/report_screen.h"

#include "common/data/dictionary.h"
#include "common/data/report_period.h"
#include "platform/desktop/spreadsheet_program.h"

ExportNotices ExportNotices::of_summary() {
    return {.starting = "Espere un momento ..."
                        "\n\n"
                        "ABRIENDO APLICACIÓ EXCEL ' EXCEL",
            .starting_centred = true};
}

ReportScreen::ReportScreen(Globals& globals, QWidget* main_window, const QString& name,
                           const QString& caption, Placing placing)
    : ReportScreen(globals, main_window,
                   {.name = name,
                    .caption = caption,
                    .heading = caption,
                    .frame = Frame::nom,
                    .band = Band::footer,
                    .movable = placing == Placing::movable}) {}

ReportScreen::ReportScreen(Globals& globals, QWidget* main_window, const QString& name,
                           const QString& caption, const QString& title, WithoutTitleBar)
    : ReportScreen(globals, main_window, {name, caption, title, Frame::nom, Band::footer, false}) {}

ReportScreen::ReportScreen(Globals& globals, QWidget* main_window, const Look& look)
    : Screen(globals, main_window, look) {
    // The date boxes are made by their member initialisers, which run after the base class and
    // before this body, so they can be filled here.
    tables.open<IN_E_S_P, IN_PERSO>();
    txtFecha1->set_value(globals.fecha_inie);
    txtFecha2->set_value(globals.fecha_fine);
}

QWidget* ReportScreen::period_panel(const QString& title, const QString& from, const QString& to) {
    Items contents{row({from, txtFecha1, to, txtFecha2, stretch})};
    // With an empty title the panel holds the date row alone.
    if (!title.isEmpty()) contents.insert(contents.begin(), subtitle(title));
    return panel(contents);
}

bool ReportScreen::period_refused() {
    return refused(check_report_period(globals.year(), period()));
}

void ReportScreen::add_picture_buttons(RunFace face, std::function<void()> run,
                                       std::function<void()> export_sheet) {
    const Face run_face = face == RunFace::preview ? hover_face("&Visualizar", "vur_ver3.bmp", "Grabar")
                                                   : hover_face("&Aceptar", "vur_baceptar1.bmp", "Grabar");
    add_to_band({stretch, new Button("CMD_OK", run_face, std::move(run))});
    if (export_sheet) {
        // An empty `export_sheet` tests false, so a screen without an export gets no button that
        // would call an empty function.
        add_to_band(
            {new Button("CMD_XLS", hover_face("&Excel", "excel.bmp", "Grabar"), std::move(export_sheet))});
    }
    auto* close = new Button("CMD_NOK", hover_face("&Cancelar", "vur_bcancelar.bmp"), [this] { leave(); });
    add_to_band({close});
    close_like(close);
}

void ReportScreen::add_captioned_buttons(const Items& buttons) {
    add_to_band({stretch});
    add_to_band(buttons);
    auto* close = new Button("Command1", {"&Salir", "vur_salir_.bmp"}, [this] { leave(); });
    add_to_band({close});
    close_like(close);
}

void ReportScreen::export_workbook(const sheet::Workbook& workbook, const ExportNotices& notices) {
    // NOWAIT is needed here: without it the centred notice would hold the program until a key,
    // before the search had even begun.
    if (notices.starting_centred)
        WaitWindowsCentrado(notices.starting, "NOWAIT");
    else
        passing_notice(notices.starting);
    const auto program = desktop::SpreadsheetProgram::find();
    if (!program) {
        // Leaves before anything is written, so without a spreadsheet program there is no workbook
        // file.
        return tell("No se puede procesar el archivo porque no tiene la aplicación\n"
                    "Microsoft Excel instalada en su computador.",
                    "Exportar a EXCEL", Icon::stop);
    }
    // The callback fills the file at the path it is given. It borrows `workbook` and `notices` by
    // reference, so it has to run before this function returns. The progress notice lives only as
    // long as the callback, and its pulser keeps the windows painting while the rows are written.
    program->open_new(objectName(), [&](const QString& path) {
        ProgressNotice notice(notices.filling);
        sheet::write_xlsx(workbook, path, notice.pulser());
    });
    tell("Minimice el Sistema de Inventarios y\n"
         "abra la APLICACION EXCEL.\n\n"
         "Grabe el archivo en EXCEL, para luego\n"
         "dar un formato diferente. ",
         "EXPORTACION EN FORMATO EXCEL", Icon::information);
}
