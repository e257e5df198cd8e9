/*
 * Turns rows that the caller has already read into printable reports of clients, suppliers, staff
 * and movement types. A function here chooses a column layout and moves its vector into `over`,
 * which yields the report; the rows are neither sorted nor filtered on the way. Clients and
 * suppliers share one landscape table, the two movement types share a table of two columns, and
 * staff has a layout of its own.
 */
#include "inventory/parties/layouts/party_lists.h"

#include "platform/print/layout.h"

namespace {

// Code and name come in as member pointers because their fields differ from one row type to the
// other; the remaining five fields must exist in `Row` under the names used here. The widths add
// up to 250.
template <class Row>
print::Layout<Row> directory(const QString& layout, const QString& title, Whole Row::*code,
                             QString Row::*name) {
    return {.name = layout,
            .title = title,
            .paper = print::Paper::landscape,
            .columns = {{"Código", 14, code},
                        {"Nombre", 62, name},
                        {"Contacto", 42, &Row::contacto},
                        {"Dirección", 58, &Row::dir},
                        {"Ciudad", 26, &Row::ciudad},
                        {"Teléfono", 28, &Row::telf},
                        {"Fax", 20, &Row::fax}}};
}

template <class Row>
print::Layout<Row> type_list(const QString& layout, const QString& title, Whole Row::*code,
                             QString Row::*name) {
    // No paper is named, so the layout's default holds; the widths add up to 190, not the 250 of
    // the landscape lists.
    return {.name = layout, .title = title, .columns = {{"Código", 20, code}, {"Nombre", 170, name}}};
}

} // namespace

print::Report client_list(std::vector<IN_CLIE> clients) {
    return directory("IN_CLIE", "CLIENTES", &IN_CLIE::no_clie, &IN_CLIE::nom_clie).over(std::move(clients));
}

print::Report supplier_list(std::vector<IN_PROV> suppliers) {
    return directory("IN_PROV", "PROVEEDORES", &IN_PROV::no_prov, &IN_PROV::nom_prov)
        .over(std::move(suppliers));
}

print::Report staff_list(std::vector<IN_PERSO> staff) {
    return print::Layout<IN_PERSO>{
        .name = "IN_PERSO",
        .title = "PERSONAL",
        .paper = print::Paper::landscape,
        .columns = {{"Código", 16, &IN_PERSO::no_emp},
                    {"Apellidos|Paterno", 38, &IN_PERSO::ap_pat},
                    {"Apellidos|Materno", 38, &IN_PERSO::ap_mat},
                    {"Nombre", 46, &IN_PERSO::nom_emp},
                    {"C.I.", 30, &IN_PERSO::ci},
                    {"Cargo", 60, &IN_PERSO::cargo},
                    {"Fecha de Ingreso", 22, &IN_PERSO::fe_ing, print::centred}},
    }
        .over(std::move(staff));
}

print::Report entry_type_list(std::vector<IN_TENT> types) {
    return type_list("IN_TENT", "TIPOS DE ENTRADA", &IN_TENT::no_tent, &IN_TENT::nom_tent)
        .over(std::move(types));
}

print::Report exit_type_list(std::vector<IN_TSAL> types) {
    return type_list("IN_TSAL", "TIPOS DE SALIDA", &IN_TSAL::no_tsal, &IN_TSAL::nom_tsal)
        .over(std::move(types));
}
