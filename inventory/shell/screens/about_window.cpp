/*
 * Shows the about dialog over the main window, one at a time: a call while it is open brings the
 * open one forward.
 */
#include "inventory/shell/screens/about_window.h"

#include "common/ui/form.h"
#include "common/ui/pictures.h"

void show_about_window(QWidget* main_window) {
    // Finds the dialog by the name given below. This relies on WA_DeleteOnClose: a closed dialog
    // that lived on would be found and activated but not shown again.
    if (auto* open = main_window->findChild<QDialog*>("cn_acerc")) return open->activateWindow();

    auto* about = new Form(main_window, {.name = "cn_acerc", .title_bar = false});
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowIcon(picture("tolvur0.ico"));
    about->setStyleSheet("#cn_acerc { border: 1px solid rgb(0,0,128); background: white; }"
                         "#SHP_MARGEN0 { margin: 2px; border: 4px solid rgb(36,80,179); }");
    // Shared by both buttons. It captures the pointer by value because it runs after this function
    // has returned.
    const auto close = [about] { about->leave(); };
    auto* product = subtitle("TOL-VUR");
    product->setStyleSheet("font-size: 26pt;");
    auto* accept = new Button("CMD_ACEPTAR", {.caption = "&Aceptar", .tooltip = "Aceptar"}, close);
    const Face cross{.picture = "vur_noo.bmp", .highlighted_picture = "vur_sii.bmp", .picture_only = true};

    about->add_to_body({row({subtitle("Acerca de TOL-VUR "), stretch, new Button("Command3", cross, close)}),
                        row({picture_label("acerca_de.bmp", 128),
                             column({stretch, product, "Versión :   09.16.2303", stretch})})});
    about->add_to_band({stretch, about->way_out(accept)});
    focus_on(accept);
    about->show();
}
