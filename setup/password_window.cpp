/*
 * Asks for the password of ADMIN in a modal form. The install button passes both boxes to `check`,
 * and the form is left only when that brings no refusal. The text is handed back when `exec` ends
 * as accepted; any other end gives nothing.
 */
#include "setup/password_window.h"

#include "common/data/passwords.h"
#include "common/ui/form.h"
#include "common/ui/theme.h"
#include "setup/installation.h"

namespace {

constexpr auto title = "Instalación de TOL-VUR";

// The password's own fault comes before the comparison, so blanks typed twice alike are still
// refused. The last part of a refusal is the name of the text box it concerns.
Verdict check(const QString& password, const QString& confirmation) {
    if (const QString fault = password_fault(password); !fault.isEmpty()) {
        return Refusal{fault, title, Icon::exclamation, "password"};
    }
    if (confirmation == password) return {};
    return Refusal{"La confirmación no es igual a la contraseña.", title, Icon::exclamation, "confirmation"};
}

} // namespace

std::optional<QString> ask_admin_password() {
    prepare_application();
    Form form(
        nullptr,
        {.name = "setup", .caption = title, .frame = Frame::nom, .band = Band::footer, .close_box = true});
    auto* password = new TextBox("password", longest_password, Typing::password);
    auto* confirmation = new TextBox("confirmation", longest_password, Typing::password);
    // Captures the two box pointers by reference, which holds because `exec` returns before they
    // go out of scope.
    const auto install = [&] {
        if (!form.refused(check(password->text(), confirmation->text()))) form.leave();
    };
    form.add_to_body({"Cada empresa nueva comienza con un solo usuario, ADMIN.",
                      QString("Elija su contraseña, de hasta %1 caracteres.").arg(longest_password),
                      fields({{"Contraseña :", password}, {"Confirmar contraseña :", confirmation}})});
    form.add_to_band({stretch, new Button("install", {"&Instalar", "vur_5ok_24a.bmp"}, install),
                      new Button("cancel", {"&Cancelar", "vur_5cancel_24a.bmp"}, [&] { form.close(); })});
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return password->text();
}
