/*
 * Opens a modal form in which the user picks a folder through a dialog and sees it in a box; the
 * update button answers with a notice and leaves the form open.
 */
#include "common/ui/folder_choice.h"
#include "launcher/screens/upkeep_form.h"
#include "launcher/screens/upkeep_forms.h"

namespace {

class VersionUpdateForm : public UpkeepForm {
public:
    explicit VersionUpdateForm(QWidget* chooser)
        : UpkeepForm(chooser, "cn_act_ver", "ACTUALIZACIÓN DE DATOS A LA NUEVA VERSIÓN",
                     "ADVERTENCIA !!!, Para la actualización de datos a la nueva versión...") {
        add_to_body(
            {subtitle("Debe Seleccionar la carpeta de la versión anterior de " + quoted_product +
                      " previamente  RENOMBRADO"),
             row({"Localizar la Carpeta", folder_,
                  new Button("CMD_Examinar", {"&Examinar", "vur_bcarpeta24l.bmp"}, [this] { browse(); })})});
        add_buttons({new Button("CMD_Actualizar", {"&Actualizar", "vur_actual24.bmp"}, [this] {
            tell("Esta opción no está disponible en esta versión del sistema.", "Actualizar", Icon::stop);
        })});
    }

private:
    void browse() {
        folder_->set_value(choose_folder(this, {"BUSCAR CARPETA \"Version anterior TOL-VURXXX\"",
                                                "Seleccione la carpeta de la versión anterior del sistema"}));
    }

    // This initializer runs after the base constructor and before the body of this one, so the box
    // exists by the time the row takes it. Text enters it through browse().
    TextBox* folder_ = display_only(new TextBox("txtrutae_", 1000));
};

} // namespace

bool cn_act_ver(QWidget* chooser) {
    return VersionUpdateForm(chooser).run();
}
