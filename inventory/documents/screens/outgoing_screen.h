#pragma once

#include "common/data/figure_formats.h"
#include "inventory/documents/screens/movement_screen.h"

/// What the exit and sale screens share: a client, two members of the staff, and group exits. Both browse
/// every exit and every sale.
class OutgoingScreen : public MovementScreen {
protected:
    OutgoingScreen(Globals& globals, QWidget* main_window, Declaration declaration);

    void show_own(const Document& document) override;
    void read_own(Document& document) const override;

    LookedUp client{"Prov", "Cliente"};
    LookedUp authoriser{"EmpA", "Personal"};
    LookedUp receiver{"EmpE", "Personal"};
    NumberBox* const total = display_only(new NumberBox("txtTimporte_bs", value_mask));

private:
    void look_up_client();
    void look_up_person(LookedUp& person);
    void open_group();

    /// Like the receiver they stand for, they pass from the document shown to a new one.
    std::vector<IN_AGRUPO> shares_;
};
