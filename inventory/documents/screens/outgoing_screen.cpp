/*
 * Gives the exit and sale screens a client, two staff members and a group's shares, and moves them
 * between screen and document. show_own fills the controls and keeps shares_ from the document
 * shown; read_own writes the same four things back, so what one handles the other must too.
 * begin_new drops the group left by the last document, while each look-up button changes one party
 * at a time.
 */
#include "inventory/documents/screens/outgoing_screen.h"

#include "inventory/documents/screens/group_builder.h"
#include "inventory/parties/screens/party_lookups.h"

namespace {

// Sets these two fields whatever the derived screen passed: a sale leaves longest_concept at 0 and
// gets 200. It is a free function because the base class needs the result before any member of
// this class exists.
MovementScreen::Declaration outgoing(MovementScreen::Declaration declaration) {
    declaration.longest_concept = 200;
    declaration.frame.go_to_label = "Nro. de salida  a     mostrar :";
    return declaration;
}

} // namespace

OutgoingScreen::OutgoingScreen(Globals& globals, QWidget* main_window, Declaration declaration)
    : MovementScreen(globals, main_window, outgoing(std::move(declaration))) {
    frame.states.enable({client.button, authoriser.button, receiver.button},
                        {DocumentState::new_document, DocumentState::edit});
    client.button->on_click([this] { look_up_client(); });
    // Each lambda copies the pointer, so it still leads to the right member after the loop has
    // ended.
    for (LookedUp* person : {&authoriser, &receiver})
        person->button->on_click([this, person] { look_up_person(*person); });

    // Building groups is not offered: those that exist are only shown and carried over.
    auto* group_button = new Button("Cmd_AGrupo", {"Salida Grupal"}, [this] { open_group(); });
    frame.add_link(group_button);
    group_button->setEnabled(false);
    group_button->hide();
}

// A receiver other than group_mark is left as it stands here; only the mark is replaced, by code 0
// and no name.
void OutgoingScreen::begin_new() {
    MovementScreen::begin_new();
    shares_.clear();
    if (receiver.code() == group_mark) receiver.show(0, {});
}

void OutgoingScreen::show_own(const Document& document) {
    const IN_GLOSA& stored = document.header;
    client.show(stored.no_clie, party_name(tables, stored));
    authoriser.show(stored.no_empa, surnames_of(tables, stored.no_empa));
    receiver.show(stored.no_empe, surnames_of(tables, stored.no_empe));
    shares_ = document.shares;
}

void OutgoingScreen::read_own(Document& document) const {
    document.header.no_clie = client.code();
    document.header.no_empa = authoriser.code();
    document.header.no_empe = receiver.code();
    document.shares = shares_;
}

void OutgoingScreen::look_up_client() {
    if (const auto chosen = choose_client(context())) client.show(chosen->no_clie, chosen->nom_clie);
    focus_on(client.button);
}

void OutgoingScreen::look_up_person(LookedUp& person) {
    if (const auto chosen = choose_staff(context())) person.show(chosen->no_emp, surnames(*chosen));
    focus_on(person.button);
}

void OutgoingScreen::open_group() {
    if (!frame.save_button->isEnabled() && shown().header.no_empe == group_mark)
        return view_group(context(), shown());
    const auto group = build_group(context(), header.date->date());
    if (!group) return;
    shares_ = group->shares;
    receiver.show(group_mark, surnames_of(tables, group_mark));
    lines->change_all([&](std::vector<IN_TRANS>& all) {
        if (all.empty()) all.emplace_back();
        group->put_on(all.front());
    });
    lines->set_mode(LineGrid::Mode::view);
    show_totals();
}
