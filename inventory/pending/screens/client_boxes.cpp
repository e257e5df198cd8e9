/*
 * Runs the client boxes of a pro-forma and remembers which registered client they stand for.
 * `identified_` and `identified_as_` are set together, and the save uses them to choose between
 * keeping, renaming and adding a client. The number box is no guide to this, since it may show a
 * number that nobody has yet.
 */
#include "inventory/pending/screens/client_boxes.h"

#include "common/data/next_code.h"
#include "inventory/parties/screens/party_lookups.h"
#include "inventory/pending/rules/proformas.h"

ClientBoxes::ClientBoxes(const Context& context)
    : search_button(new Button("Cmd_bclie", combo_face("Buscar"), [this] { look_up(); })), context_(context) {
    context.form->on_enter(name, [this] { focus_on(nit); });
    context.form->on_leave(nit, [this](Leave) {
        ask_about_nit();
        return true;
    });
}

void ClientBoxes::show(const QString& client_name, Whole client_nit) {
    name->set_value(client_name.trimmed());
    nit->set_value(client_nit);
    identified_ = 0;
    identified_as_.clear();
}

void ClientBoxes::show_as_stored() {
    // Searches with the NIT now in the box, so if it was retyped to one that is not this client's,
    // the boxes stay as they are.
    const auto client =
        context_.tables.table<IN_CLIE>().find<&IN_CLIE::no_clie, &IN_CLIE::nit>(identified_, nit->whole());
    if (!client) return;
    name->set_value(client->nom_clie.trimmed());
    identify(*client);
}

void ClientBoxes::begin_new() {
    show({}, 0);
    number->set_value(next_code(context_.tables.table<IN_CLIE>(), &IN_CLIE::no_clie));
}

void ClientBoxes::identify(const IN_CLIE& client) {
    identified_ = client.no_clie;
    identified_as_ = client.nom_clie.trimmed();
    number->set_value(identified_);
}

void ClientBoxes::look_up() {
    if (const auto client = pick_client(context_)) {
        // `show` forgets the identified client, so `identify` has to come after it.
        show(client->nom_clie, client->nit);
        identify(*client);
    }
    focus_on(nit);
}

// F11 leaves the NIT box without its question, and the save would then register the NIT a second time.
void ClientBoxes::settle() {
    if (!keeps_identified(context_.tables.table<IN_CLIE>(), identified_, nit->whole())) ask_about_nit();
}

// After No the typed name stays, and the save gives it to that client.
void ClientBoxes::ask_about_nit() {
    const auto client = client_with_nit(context_.tables, nit->whole());
    // An unknown NIT leaves the earlier identification standing. The save then finds no client
    // with that number and NIT, and adds one.
    if (!client) return;
    const QString registered = client->nom_clie.trimmed();
    if (context_.form->confirm("Señores " + registered + "?...", "Cliente")) name->set_value(registered);
    // Runs after either answer. After No, `identified_as_` holds the registered name, which lets
    // the save see the typed one as a change.
    identify(*client);
}
