#pragma once

#include "common/data/figure_formats.h"
#include "common/ui/screen.h"
#include "inventory/shell/rules/login.h"

class LoginScreen : public Screen {
public:
    LoginScreen(Globals& globals, QWidget* main_window, Date working_date);

    /// What the user may open; nothing until a login has succeeded.
    const std::optional<std::vector<Permission>>& admitted() const { return admitted_; }

private:
    void paintEvent(QPaintEvent* event) override;
    void propose_day();
    void log_in();

    DateBox* date_ = with_tooltip(new DateBox("txtFecha"), "Fecha del comprobante");
    NumberBox* rate_ = new NumberBox("txttasa", rate_box_mask);
    NumberBox* ufv_ = new NumberBox("TxtUFV", ufv_box_mask);
    TextBox* user_ = new TextBox("txtusuario", 12);
    TextBox* password_;
    Proposal proposed_; ///< what the rate and UFV boxes were given for the date they show
    QPixmap backdrop_;
    std::optional<std::vector<Permission>> admitted_;
};
