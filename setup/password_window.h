#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

/// Asks for ADMIN's password, twice. It is accepted only with a sound password that was typed alike.
class PasswordWindow : public QDialog {
public:
    PasswordWindow();

    QString password() const;
    void accept() override;

private:
    QLineEdit* password_;
    QLineEdit* confirmation_;
    QLabel* fault_;
};
