#pragma once

// The report pattern: a period, the screen's own choices, and buttons that print, export and close. The
// screen stays open after each run.

#include "common/ui/screen.h"
#include "platform/sheet/workbook.h"

/// What an export says while the spreadsheet program is looked for, and while the sheet is filled.
struct ExportNotices {
    QString starting = "Abriendo aplicación Excel.";
    bool starting_centred = false;
    QString filling = "Espere un momento ..."
                      "\n\n"
                      "GENERANDO EL ARCHIVO EN FORMATO EXCEL";

    /// With the longer starting text of the two summaries.
    static ExportNotices of_summary();
};

class ReportScreen : public Screen {
protected:
    enum class Placing { movable, fixed };
    ReportScreen(Globals& globals, QWidget* main_window, const QString& name, const QString& caption,
                 Placing placing = Placing::movable);
    /// For the screens that show their title in a label of their own instead of a title bar.
    static constexpr struct WithoutTitleBar {
    } without_title_bar{};
    ReportScreen(Globals& globals, QWidget* main_window, const QString& name, const QString& caption,
                 const QString& title, WithoutTitleBar);

    /// The two date boxes in a row, under the title when there is one. They start as the fiscal year.
    QWidget* period_panel(const QString& title,
                          const QString& from = "Desde :", const QString& to = "Hasta :");
    /// As typed.
    Period period() const { return {txtFecha1->date(), txtFecha2->date()}; }
    /// True when the period is no good, which the user has then been told.
    bool period_refused();

    enum class RunFace { preview, accept };
    /// `CMD_OK`, `CMD_XLS` when there is an export, and `CMD_NOK`.
    void add_picture_buttons(RunFace face, std::function<void()> run,
                             std::function<void()> export_sheet = {});
    /// The given buttons and then "Salir".
    void add_captioned_buttons(const Items& buttons);

    /// Writes the workbook and opens it in the desktop's spreadsheet program.
    void export_workbook(const sheet::Workbook& workbook, const ExportNotices& notices = {});

    DateBox* const txtFecha1 = new DateBox("txtFecha1");
    DateBox* const txtFecha2 = new DateBox("txtFecha2");

private:
    ReportScreen(Globals& globals, QWidget* main_window, const Look& look);
};
