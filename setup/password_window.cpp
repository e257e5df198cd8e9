#include "setup/password_window.h"

#include "common/data/passwords.h"
#include "setup/installation.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit* password_box(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(longest_password);
    return box;
}

} // namespace

PasswordWindow::PasswordWindow()
    : password_(password_box("password")), confirmation_(password_box("confirmation")), fault_(new QLabel) {
    setWindowTitle("Instalación de TOL-VUR");
    fault_->setObjectName("fault");
    fault_->setStyleSheet("color: #b00020");

    auto* buttons = new QDialogButtonBox;
    buttons->addButton("&Instalar", QDialogButtonBox::AcceptRole);
    buttons->addButton("&Cancelar", QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow(new QLabel(QString("Cada empresa nueva comienza con un solo usuario, <b>ADMIN</b>.<br>"
                                    "Elija su contraseña, de hasta %1 caracteres.")
                                .arg(longest_password)));
    form->addRow("Contraseña :", password_);
    form->addRow("Confirmar contraseña :", confirmation_);
    form->addRow(fault_);
    form->addRow(buttons);
    password_->setFocus();
}

QString PasswordWindow::password() const {
    return password_->text();
}

void PasswordWindow::accept() {
    fault_->setText(password_fault(password()));
    if (!fault_->text().isEmpty()) return password_->setFocus();
    if (confirmation_->text() == password()) return QDialog::accept();

    // With the confirmation still to be typed, Enter just moves on to it.
    if (!confirmation_->text().isEmpty()) fault_->setText("La confirmación no es igual a la contraseña.");
    confirmation_->clear();
    confirmation_->setFocus();
}
