/*
 * Builds the dialogs in which a form looks up a party or a project, and answers with the chosen
 * row or with nothing. The choose functions for suppliers, clients and staff take the master of
 * the menu screen, restyle it and run it in a `MasterLookup`. The pick functions fill a plain
 * `Lookup` through `parties_named`, which leaves out codes of 0 or less. The project dialog has
 * two search boxes, where typing in one empties the other.
 */
#include "inventory/parties/screens/party_lookups.h"

#include "inventory/parties/rules/parties.h"
#include "inventory/parties/screens/party_masters.h"

namespace {

const QString approximate_name = QStringLiteral("Ingrese el nombre aproximado");
const SearchBox name_search{.name = "Txt_busca",
                            .label = "Buscar (Por Nombre)",
                            .tooltip = approximate_name,
                            .list_column = 1,
                            .label_name = "Lbl_busca"};

// Changes its own copy of the master: look and buttons are replaced, while columns, boxes and
// rules stay as the menu screen has them.
template <class Row>
Master<Row> as_lookup(Master<Row> master, const QString& name, const QString& title) {
    master.look = {name, title, title, Frame::none, Band::header};
    // Replaces the whole set of buttons, so it has to come before the faces that are set one by
    // one below.
    master.buttons = MasterButtons::with_plain_pictures();
    master.buttons.save.face = {"&Aceptar", "vur_aceptar1.bmp"};
    master.buttons.cancel.face = {"&Cancelar", "vur_cancel1.bmp"};
    return master;
}

template <class Row>
Master<Row> as_firm_lookup(const Master<Row>& screen, const QString& name, const QString& title) {
    auto master = as_lookup(screen, name, title);
    // Relies on `firm_master` adding the fax column last.
    master.columns.back().heading = "fax";
    // Starts at 1, so the name box keeps its label; "Contacto :" becomes "Contacto".
    for (size_t at = 1; at < master.boxes.size(); ++at) master.boxes[at].label.remove(" :");
    // Boxes are reached by position: 1 and 2 are the first two that `firm_master` adds after the
    // name. A box inserted before them would receive these limits instead.
    master.boxes[1].limit = 30; // contact
    master.boxes[2].limit = 60; // address
    master.buttons.modify.face.picture = "vur_editc.bmp";
    master.buttons.print.face.picture = "vur_ver1.bmp";
    master.buttons.exit.face.picture = "vur_salir_.bmp";
    return master;
}

template <class Row>
std::optional<Row> choose(const Context& caller, const Master<Row>& master) {
    MasterLookup<Row> lookup(caller, master);
    lookup.add_search(name_search, [&](const QString& wanted) {
        // This filter tests the name alone; it does not itself drop codes of 0 or less, as
        // `parties_named` does for the pick lists.
        lookup.part.refill([&](const Row& row) { return name_holds(row.*master.rules.name, wanted); });
    });
    return lookup.choose();
}

template <class Row>
std::optional<Row> pick(const Context& caller, const QString& name, const QString& heading,
                        const MasterRules<Row>& rules, typename Grid<Row>::Columns columns) {
    Lookup<Row> lookup(caller.form,
                       {.name = name, .heading = heading, .frame = Frame::modulo, .band = Band::header},
                       std::move(columns));
    const auto search = [&](const QString& wanted) {
        // Reads the table again at each search instead of narrowing the rows on show, so a shorter
        // text brings rows back.
        lookup.list->set_rows(parties_named(caller.tables, rules, wanted));
    };
    lookup.add_search(name_search, search);
    lookup.add_to_band({"Para elegir, pulse Enter en su fila o haga doble clic en la primera columna."});
    lookup.add_exit("cmd_salir", {"&Salir", "vur_salir_.bmp"});
    // An empty text matches every name, so this fills the list before the dialog opens.
    search({});
    return lookup.choose();
}

} // namespace

std::optional<IN_PROV> choose_supplier(const Context& caller) {
    return choose(caller, as_firm_lookup(supplier_master(), "in_bprov", "PROVEEDOR"));
}

std::optional<IN_CLIE> choose_client(const Context& caller) {
    return choose(caller, as_firm_lookup(client_master(), "in_bclie", "CLIENTES"));
}

std::optional<IN_PERSO> choose_staff(const Context& caller) {
    auto master = as_lookup(staff_master(), "in_bperso", "PERSONAL");
    // Keeps the picture that `as_lookup` has just set and changes the texts.
    master.buttons.save.face = {"Aceptar", master.buttons.save.face.picture, "Grabar"};
    master.buttons.cancel.face = {"Cancelar", master.buttons.cancel.face.picture, "Cancelar"};
    return choose(caller, master);
}

std::optional<IN_PROYECTO> choose_project(const Context& caller) {
    Lookup<IN_PROYECTO> lookup(
        caller.form,
        {.name = "in_bproyecto", .heading = "PROYECTOS", .frame = Frame::modulo, .band = Band::footer},
        {{"CÓDIGO", 9, &IN_PROYECTO::no_proyec, "9999"}, {"PROYECTO", 80, &IN_PROYECTO::nom_proyec}});
    lookup.add_search_title("BUSCAR POR :");
    // Declared ahead of both boxes because the first handler needs the second box, which does not
    // exist yet. The handlers capture the pointers by reference and so see the final values once
    // `choose` runs.
    TextBox* by_number = nullptr;
    TextBox* by_name =
        lookup.add_search({"Text1", "Nombre Proyecto :", approximate_name, 1}, [&](const QString& wanted) {
            // An empty text leaves the other box alone, so emptying one box cannot wipe what is
            // being typed in the other. The rows are set after the clear, so this search decides
            // what the list shows.
            if (!wanted.isEmpty()) by_number->clear();
            lookup.list->set_rows(projects_named(caller.tables, wanted));
        });
    by_number =
        lookup.add_search({"Text2", "Código Proyecto :", "Ingrese Código aproximado", 0, 10, Typing::digits},
                          [&](const QString& digits) {
                              if (!digits.isEmpty()) by_name->clear();
                              lookup.list->set_rows(projects_numbered(caller.tables, digits));
                          });
    lookup.add_exit("cmd_salir", {"&Salir", "vur_salir_.bmp", "Cancela Búsqueda"});
    lookup.list->set_rows(project_rules.all(caller.tables));
    return lookup.choose();
}

std::optional<IN_PROV> pick_supplier(const Context& caller) {
    return pick(caller, "in_bprov2", "BUSCAR PROVEEDOR", supplier_rules,
                {{"Código", 12, &IN_PROV::no_prov, "9999999999"}, {"Nombre", 60, &IN_PROV::nom_prov}});
}

std::optional<IN_CLIE> pick_client(const Context& caller) {
    return pick(caller, "in_bcliex", "BUSCAR CLIENTE", client_rules,
                {{"Numero", 12, &IN_CLIE::no_clie, "9999999999"},
                 {"Codigo", 14, &IN_CLIE::cod_clie},
                 {"Nombre", 56, &IN_CLIE::nom_clie},
                 {"NIT", 18, &IN_CLIE::nit}});
}
