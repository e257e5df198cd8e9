/*
 * Lays out listings grouped by type of movement, by category and sub-category, or by supplier,
 * client or employee. Each report puts together its leading columns, and `with_amounts` ends those
 * that depend on entry or exit. The listings by party get columns and groups from `party_layout`,
 * while title, period and paper are filled in by `report_by_party`.
 */
#include "inventory/reports/layouts/grouped_listings.h"

#include "inventory/reports/layouts/listing_columns.h"

namespace {

using namespace listed;

/// An entry shows how its invoice splits into tax and cost.
std::vector<Column> with_amounts(std::vector<Column> columns, Whole e_s) {
    // The invoice columns go in before the cost, so an entry ends in invoice, tax and cost, an
    // exit in cost alone.
    if (e_s == e_s_entry) columns.insert(columns.end(), {invoice_amount(), tax_credit()});
    columns.push_back(value());
    return columns;
}

// Leaves title, subtitles and paper unset for the caller. Suppliers are laid out as entries,
// clients and employees as exits.
Layout party_layout(Party party) {
    if (party == Party::supplier) {
        return {
            .name = "IN_PROV_SCATE",
            .columns = with_amounts({date(), document(e_s_entry), invoice_number(), code(), description(92)},
                                    e_s_entry),
            .groups = {print::numbered_group("Proveedor", &ListedLine::no_party, &ListedLine::nom_party)}};
    }
    // Shared by the client and employee layouts, which differ only in name and group.
    const std::vector<Column> columns{date(), document(e_s_exit), code(),      description(96),
                                      unit(), quantity(),         unit_cost(), value()};
    if (party == Party::client) {
        return {.name = "IN_CLIE_SCATE",
                .columns = columns,
                .groups = {print::numbered_group("Cliente", &ListedLine::no_party, &ListedLine::nom_party)}};
    }
    // Reached for a party that is neither supplier nor client. The group goes by employee number,
    // so two people of the same name stay apart.
    const auto receiver = [](const ListedLine& line) { return line.receiver.surnames_first(); };
    return {.name = "IN_EMPE_SCATE",
            .columns = columns,
            .groups = {print::numbered_group("Empleado", &ListedLine::no_empe, receiver)}};
}

} // namespace

print::Report report_by_type(const Listing& listing, Whole e_s, Period period) {
    const bool entries = e_s == e_s_entry;
    // Without unit and item columns the party gets the room: 62 on an entry, 125 on an exit, which
    // has neither invoice number nor invoice amounts.
    return over({.name = entries ? "IN_ENT_TIPO" : "IN_SAL_TIPO",
                 .title = entries ? "ENTRADAS POR TIPO DE ENTRADA" : "SALIDAS POR TIPO DE SALIDA",
                 .subtitles = {listing_period(period)},
                 .columns = with_amounts(
                     entries ? std::vector{document(e_s), date(), invoice_number(), party("Proveedor", 62)}
                             : std::vector{document(e_s), date(), party("Cliente o destino", 125)},
                     e_s),
                 .groups = {print::numbered_group("Tipo", &ListedLine::no_tmov, &ListedLine::nom_tmov)}},
                listing);
}

print::Report report_by_sub_category(const Listing& listing, Whole e_s, Period period) {
    const bool entries = e_s == e_s_entry;
    // The description gives up 38 of its 96 on an entry, towards the 49 that the two invoice
    // columns need. The sub-category group is nested in that of its category, so the order of the
    // two matters.
    return over(
        {.name = entries ? "IN_ENT_SCATE" : "IN_SAL_SCATE",
         .title = entries ? "ENTRADAS POR SUB-CATEGORÍA" : "SALIDAS POR SUB-CATEGORÍA",
         .subtitles = {listing_period(period)},
         .columns = with_amounts({code(), description(entries ? 58 : 96), unit(), quantity()}, e_s),
         .groups = {print::numbered_group("Categoría", &ListedLine::no_cate, &ListedLine::nom_cate),
                    print::numbered_group("Sub-categoría", &ListedLine::no_scate, &ListedLine::nom_scate)}},
        listing);
}

// `listing` and `party` must agree: the title comes from the one, the columns and the group from
// the other.
print::Report report_by_party(const PartyListing& listing, Party party, Period period) {
    Layout layout = party_layout(party);
    layout.title = listing.TITULOX;
    layout.subtitles = {listing_period(period)};
    layout.paper = print::Paper::landscape;
    return over(layout, listing.lines);
}
