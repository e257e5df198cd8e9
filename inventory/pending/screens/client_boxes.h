#pragma once

#include "common/data/party_tables.h"
#include "common/ui/screen.h"

/// The client of a pro-forma: a name and a NIT that are typed freely, and the registered client, if any, whom
/// the look-up or the NIT has identified.
class ClientBoxes {
public:
    explicit ClientBoxes(const Context& context);

    NumberBox* const number = display_only(new NumberBox("TxtNO_CLIE", "999999999999999"));
    TextBox* const name = (new TextBox("txtrazon_s", 75, Typing::capitals))->showing_whole();
    NumberBox* const nit = new NumberBox("txtno_ruc", "999999999999999");
    Button* const search_button;

    /// 0 when nobody is identified, whatever the number box shows.
    Whole identified() const { return identified_; }
    /// The name that the register had for the identified client when it was identified.
    const QString& identified_as() const { return identified_as_; }

    /// The identified client's name as the register holds it now, identified again by it.
    void show_as_stored();
    /// Identifies nobody, and leaves the number box as it is.
    void show(const QString& client_name, Whole client_nit);
    /// Empty boxes, and the number that a new client would get.
    void begin_new();
    /// Before a save: the question of the NIT box, unless the save is to keep the client identified.
    void settle();

private:
    void identify(const IN_CLIE& client);
    void look_up();
    void ask_about_nit();

    Context context_;
    Whole identified_ = 0;
    QString identified_as_;
};
