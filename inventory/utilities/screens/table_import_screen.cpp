/*
 * Lets the user name the folder of an earlier installation and imports its tables into the folder
 * that is open. The path box is the one piece of state: browse() fills it and import() reads it,
 * so a path may be picked or typed. The import checks the source, works under a progress notice,
 * reports the end and leaves the screen.
 */
#include "inventory/utilities/screens/table_import_screen.h"

#include "common/ui/folder_choice.h"
#include "inventory/utilities/rules/table_import.h"
#include "inventory/utilities/screens/shared_messages.h"

namespace {

constexpr int longest_path = 1024;
/// Wide enough, too, for the explanation not to break inside its example paths.
constexpr int path_width = 660;

class TableImportScreen : public Screen {
public:
    TableImportScreen(Globals& globals, QWidget* main_window)
        : Screen(
              globals, main_window,
              {"in_ddos", "Importación de datos de la version anterior", {}, Frame::themed, Band::footer}) {
        add_to_body(
            {panel(
                 {paragraph(
                      R"(Esta opción permite actualizar los datos de la version anterior. Por ejemplo de  :  "C:\PEL-VURW\01-EMPRE\2003\"   DEBE RENOMBRAR POR    "C:\PEL-VURW\01-EMPRE\2003X ".  )",
                      "Label1"),
                  label("Ingrese en RUTA DE ACCESO, el DIRECTORIO donde se encuenta el anterior sistema.",
                        "Label2")}),
             subtitle("Ingrese la ubicación en la cual se encuentra el sistema anterior", "Label4"),
             row({path_,
                  new Button("Command4", {"&Examinar", "vur_bcarpeta24l.bmp"}, [this] { browse(); })})});
        add_to_band(
            {stretch,
             new Button("Command3", {"&Importa Datos Ver. Act.", "vur_importa.bmp"}, [this] { import(); }),
             way_out(new Button("Command1", {"&Cancelar", "vur_cancelar.bmp"}, [this] { leave(); }))});
        path_->setMinimumWidth(path_width);
    }

private:
    void browse() {
        // Whatever the dialog returns replaces the typed path; it is not judged until import()
        // runs.
        path_->setText(
            choose_folder(this, {.start = globals.drive.folder, .drive = globals.drive}).trimmed());
    }

    void import() {
        const auto source = import_source(globals, path_->text());
        // Stops before the notice opens, and before `*source` is read below.
        if (refused(source)) return;
        {
            // The inner block ends the notice's life before the closing message is shown.
            ProgressNotice notice(
                "A C T U A L I Z A N D O   L A   V E R S I O N  \n\n           Espere por favor...");
            import_tables(globals.folder, *source, tables.on_busy(), notice.pulser());
        }
        tell_copy_is_done(*this);
        leave();
    }

    TextBox* path_ = new TextBox("txtrutae_", longest_path);
};

} // namespace

ScreenMaker table_import_screen() {
    return maker<TableImportScreen>();
}
