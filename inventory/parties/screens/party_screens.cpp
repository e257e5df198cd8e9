/*
 * Declares the master screens of clients, suppliers, staff and movement types out of shared parts.
 * `plain_master` supplies code and name, `firm_master` adds the contact fields that clients and
 * suppliers have in common, and `type_screen` adds the limit on new codes and wraps the result in
 * a screen maker. The three party masters are also handed out as plain values, which the look-ups
 * restyle and the quick add reads, so the order of their columns and boxes matters outside this
 * code.
 */
#include "inventory/parties/screens/party_screens.h"

#include "inventory/parties/layouts/party_lists.h"
#include "inventory/parties/rules/parties.h"
#include "inventory/parties/screens/party_masters.h"

namespace {

/// Longer than any field: such a box never fills up and moves on, and its text is cut when it is stored.
constexpr int unlimited = 254;

template <class Row>
Master<Row> plain_master(const QString& screen, const QString& title, const MasterRules<Row>& rules,
                         int limit) {
    auto master = code_and_name(screen, title, rules.code, rules.name, limit);
    master.code_box = "TXTno_NCAMPO";
    // The first box edits the field that `rules.name` points to; the boxes added later carry the
    // same name with a number behind it.
    master.boxes.front().name = "TXTnom_CCAMPO";
    master.buttons = MasterButtons::with_plain_pictures();
    master.failed_edit_disables_print = true;
    return master;
}

template <class Row>
Master<Row> firm_master(const QString& screen, const QString& title, const MasterRules<Row>& rules) {
    auto master = plain_master(screen, title, rules, 50);
    // The name column is still the last one here. It gets its width before the insert, because
    // afterwards `back()` would be the fax column.
    master.columns.back().width = 36;
    // Fax must stay last: the firm look-ups change its heading through `columns.back()`.
    master.columns.insert(master.columns.end(), {{"Contacto", 22, &Row::contacto},
                                                 {"Direccion", 32, &Row::dir},
                                                 {"Ciudad", 15, &Row::ciudad},
                                                 {"Telefono", 18, &Row::telf},
                                                 {"Fax", 11, &Row::fax}});
    // Contacto and Dirección must stay directly after the name box, since the firm look-ups set
    // limits on boxes 1 and 2 by position.
    master.boxes.insert(master.boxes.end(),
                        {{"TXTnom_CCAMPO1", "Contacto :", &Row::contacto, unlimited, Typing::capitals},
                         {"TXTnom_CCAMPO2", "Dirección :", &Row::dir, unlimited, Typing::capitals},
                         {"TXTnom_CCAMPO3", "Ciudad :", &Row::ciudad, unlimited, Typing::capitals},
                         {"TXTnom_CCAMPO4", "Teléfono :", &Row::telf, unlimited},
                         {"TXTnom_CCAMPO5", "Fax :", &Row::fax, unlimited}});
    return master;
}

template <class Row>
ScreenMaker type_screen(const QString& screen, const QString& title, Whole Row::*code, QString Row::*name,
                        print::Report (*layout)(std::vector<Row>)) {
    // `Row` is spelled out because it cannot be deduced from the braces around `code` and `name`.
    auto master = plain_master<Row>(screen, title, {code, name}, 60);
    // Captures the member pointer by value, as the check is kept in the master and runs after this
    // function has returned.
    master.rules.first_check = [code](const Row& type, Operation operation) {
        return check_type_code(type.*code, operation);
    };
    master.layout = layout;
    return maker<MasterScreen<Row>>(master);
}

} // namespace

Master<IN_CLIE> client_master() {
    auto master = firm_master("in_clie", "CLIENTES", client_rules);
    master.layout = client_list;
    // Drops the plain pictures that `plain_master` chose, so the menu screen has the default
    // buttons. The client look-up is not affected, because `as_lookup` sets its own.
    master.buttons = {};
    return master;
}

Master<IN_PROV> supplier_master() {
    auto master = firm_master("in_prov", "PROVEEDORES", supplier_rules);
    master.layout = supplier_list;
    return master;
}

Master<IN_PERSO> staff_master() {
    auto master = plain_master("in_perso", "PERSONAL", staff_rules, 60);
    // Takes the place of the general name column. For staff, the name in `staff_rules` is the
    // paternal surname, so that is also what a search by name in the staff look-up compares.
    master.columns.back() = {"Ap. Paterno", 20, &IN_PERSO::ap_pat};
    master.columns.insert(master.columns.end(), {{"Ap. Materno", 20, &IN_PERSO::ap_mat},
                                                 {"Nombre", 24, &IN_PERSO::nom_emp},
                                                 {"C.I.", 14, &IN_PERSO::ci},
                                                 {"Cargo", 28, &IN_PERSO::cargo},
                                                 {"Fecha de Ingreso", 16, &IN_PERSO::fe_ing}});
    master.boxes.front().label = "Paterno :";
    master.boxes.insert(master.boxes.end(),
                        {{"TXTnom_CCAMPO1", "Materno :", &IN_PERSO::ap_mat, unlimited, Typing::capitals},
                         {"TXTnom_CCAMPO2", "Nombre :", &IN_PERSO::nom_emp, unlimited, Typing::capitals},
                         {"TXTnom_CCAMPO3", "C.I. :", &IN_PERSO::ci, unlimited, Typing::capitals},
                         {"TXTnom_CCAMPO4", "Cargo :", &IN_PERSO::cargo, unlimited},
                         {"TXTnom_CCAMPO5", "Fecha Ing. :", &IN_PERSO::fe_ing}});
    master.layout = staff_list;
    // A function and not a ready row, so that today's date is read when a blank record is asked
    // for, not when the master is declared.
    master.blank = [](const Globals& globals) { return IN_PERSO{.fe_ing = globals.today()}; };
    return master;
}

ScreenMaker client_screen() {
    return maker<MasterScreen<IN_CLIE>>(client_master());
}

ScreenMaker supplier_screen() {
    return maker<MasterScreen<IN_PROV>>(supplier_master());
}

ScreenMaker staff_screen() {
    return maker<MasterScreen<IN_PERSO>>(staff_master());
}

ScreenMaker entry_type_screen() {
    return type_screen("in_tent", "TIPO DE ENTRADA", &IN_TENT::no_tent, &IN_TENT::nom_tent, entry_type_list);
}

ScreenMaker exit_type_screen() {
    return type_screen("in_tsal", "TIPO DE SALIDA", &IN_TSAL::no_tsal, &IN_TSAL::nom_tsal, exit_type_list);
}
