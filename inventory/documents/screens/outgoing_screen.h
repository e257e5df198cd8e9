#pragma once

#include "common/data/figure_formats.h"
#include "inventory/documents/screens/movement_screen.h"

/// What the exit and sale screens share: a client, two members of the staff, and group exits. Both browse
/// every exit and every sale.
class OutgoingScreen : public MovementScreen {
protected:
    OutgoingScreen(Globals& globals, QWidget* main_window, Declaration declaration);

    /// A new document begins without a group, and so without the receiver that stands for one.
    void begin_new() override;
    void show_own(const Document& document) override;
    void read_own(Document& document) const override;

    LookedUp client{"Prov", "Cliente", longest_client};
    LookedUp authoriser{"EmpA", "Personal", longest_surnames};
    LookedUp receiver{"EmpE", "Personal", longest_surnames};
    NumberBox* const total = display_only(new NumberBox("txtTimporte_bs", value_mask));

private:
    void look_up_client();
    void look_up_person(LookedUp& person);
    void open_group();

    /// Of the group shown, or of the one that the builder has given the new document.
    std::vector<IN_AGRUPO> shares_;
};
