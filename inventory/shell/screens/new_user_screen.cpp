/*
 * Offers the form that adds a user account. Its button leads to add, which checks the three
 * entries, has add_account store them in USUARIO, and closes the form on success. After a refusal
 * by add_account the form stays open with the entries at fault emptied. Callers get it through
 * new_user_screen, as a maker and not as a finished screen.
 */
#include "common/data/passwords.h"
#include "common/ui/pictures.h"
#include "inventory/shell/rules/accounts.h"
#include "inventory/shell/screens/account_screens.h"

namespace {

class NewUserScreen : public Screen {
public:
    NewUserScreen(Globals& globals, QWidget* main_window)
        : Screen(globals, main_window,
                 {"cn_llave", "Agregar usuario", "Crear un nuevo usuario", Frame::nom, Band::footer}) {
        add_to_body(
            {row({picture_label("usuario_.bmp", 72), fields({{"Nombre de usuario :", name_},
                                                             {"Contraseña :", password_},
                                                             {"Confirmar contraseña :", confirmation_}})})});
        add_to_band({stretch,
                     new Button("Cmd_Ok", hover_face("&Aceptar", "vur_baceptar1.bmp"), [this] { add(); }),
                     way_out(new Button("Cmd_nOk", hover_face("&Cancelar", "vur_bcancelar.bmp"),
                                        [this] { leave(); }))});
        // Opened with the form, so that the table is ready by the time add passes tables to
        // add_account.
        tables.open<USUARIO>();
    }

private:
    void add() {
        const NewAccount account{name_->text(), password_->text(), confirmation_->text()};
        // Checked before the table is involved; a refusal here leaves the three boxes as typed.
        if (refused(check_new_account(account))) return;
        const Verdict taken = add_account(tables, account);
        if (!refused(taken)) {
            passing_notice("USUARIO  " + account.name.trimmed() + "    REGISTRADO");
            // The verdict names the field at fault by its box's object name. One about the name
            // empties that box and keeps the passwords; one about another field empties both
            // password boxes, since masked text cannot be corrected by sight.
            leave();
        } else if (taken->field == name_->objectName()) {
            name_->clear();
        } else {
            password_->clear();
            confirmation_->clear();
        }
    }

    TextBox* name_ = new TextBox("txtusuario", 12);
    TextBox* password_ = new TextBox("txtclave", longest_password, Typing::password);
    TextBox* confirmation_ = new TextBox("txtrclave", longest_password, Typing::password);
};

} // namespace

// The class stays private to this file; the screen is built when the maker is called with the
// globals and the main window.
ScreenMaker new_user_screen() {
    return maker<NewUserScreen>();
}
