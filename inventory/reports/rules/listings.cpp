/*
 * Describes each listing of movements as a `LineJoin` (kind, period, names needed, filter, orders)
 * and runs it over a snapshot that the caller already holds. The tables passed alongside supply
 * the names. A result without rows becomes a refusal whose wording depends on the kind of movement
 * and the period. For parties, `report_of` yields what differs between clients, suppliers and
 * staff, so that one function serves the three, and `parties_by_name` lists the codes and names
 * that a choice is made from.
 */
#include "inventory/reports/rules/listings.h"

#include "inventory/reports/rules/no_movements.h"

namespace {

using Header = LineJoin::Header;
using Key = LineJoin::DocumentKey;

// The period is needed only for the refusal, which words a single day differently from a range. A
// listing with rows passes through unchanged.
Outcome<Listing> unless_empty(Listing listing, const NoMovements& message, Period period) {
    if (listing.size == 0) return message.in(period);
    return listing;
}

/// How the three listings by party differ.
struct PartyReport {
    Whole e_s;
    // Points at the header field that holds the party's code: `no_party` for clients and
    // suppliers, `no_empe` for staff. The filter and the document order both read through it, so
    // they cannot disagree about whose code is meant.
    Whole Header::*code;
    bool by_document; ///< within a party; otherwise by date
    const char* title_of_all;
    const char* title_of_one;
    Refusal none_chosen;
};

PartyReport report_of(Party party) {
    if (party == Party::client) {
        return {e_s_exit,    &Header::no_party,
                true,        "REPORTE POR CLIENTES",
                "CLIENTE :", {"Seleccione Cliente", "Reporte por Cliente", Icon::information, "CMB_CLIE"}};
    }
    if (party == Party::supplier) {
        return {
            e_s_entry,     &Header::no_party,
            false,         "REPORTE POR PROVEEDORES",
            "PROVEEDOR :", {"Seleccione Proveedor", "Reporte por Proveedor", Icon::information, "CMB_PROVE"}};
    }
    // Staff are what remains after the two tests above, so a new `Party` value would be reported
    // as staff until it gets a branch of its own.
    return {e_s_exit,
            &Header::no_empe,
            false,
            "REPORTE DE ENTREGA POR EMPLEADOS",
            "REPORTE DE ENTREGA A :",
            {"Seleccione Empleado", "Reporte por Empleado", Icon::information, "CMB_EMPE"}};
}

} // namespace

Outcome<Listing> daily_listing(Tables& tables, const Snapshot& snapshot, Whole e_s, Period period) {
    const LineJoin join{.e_s = e_s,
                        .period = period,
                        .needs = {.party = true, .receiver = true, .categories = true},
                        .item_order = LineJoin::ItemOrder::category};
    return unless_empty(joined_lines(tables, snapshot, join),
                        e_s == e_s_entry ? no_entries_lower_case : no_exits_lower_case, period);
}

Outcome<Listing> listing_by_type(Tables& tables, const Snapshot& snapshot, Whole e_s, Period period) {
    const LineJoin join{.e_s = e_s,
                        .period = period,
                        .needs = {.party = true, .type = true},
                        .document_order = [](const Header& header) {
                            // The type leads the key and the document number follows: document 15
                            // of type 2 has the key {2, 15}.
                            return Key{header.no_tmov, header.no_orden};
                        }};
    return unless_empty(joined_lines(tables, snapshot, join),
                        e_s == e_s_entry ? no_entries : no_exits_lower_case, period);
}

Outcome<Listing> listing_by_sub_category(Tables& tables, const Snapshot& snapshot, Whole e_s, Period period) {
    const LineJoin join{
        .e_s = e_s, .period = period, .needs = {.party = true, .receiver = true, .categories = true}};
    return unless_empty(totals_per_item(tables, snapshot, join),
                        e_s == e_s_entry ? no_entries_lower_case : no_exits_of_items, period);
}

std::vector<PartyName> parties_by_name(Tables& tables, Party party) {
    std::vector<PartyName> names;
    if (party == Party::client) {
        for (const IN_CLIE& client : tables.table<IN_CLIE>().ordered<&IN_CLIE::nom_clie>())
            names.push_back({client.no_clie, client.nom_clie.trimmed()});
    } else if (party == Party::supplier) {
        for (const IN_PROV& supplier : tables.table<IN_PROV>().ordered<&IN_PROV::nom_prov>())
            names.push_back({supplier.no_prov, supplier.nom_prov.trimmed()});
    } else {
        // The table is read by `ap_pat`, and the displayed name starts with the same field, so the
        // list looks sorted. Only staff get `columns`, with the code as text in the last one.
        for (const IN_PERSO& member : tables.table<IN_PERSO>().ordered<&IN_PERSO::ap_pat>()) {
            const auto name = StaffName::of(member);
            names.push_back({member.no_emp,
                             name.surnames_first(),
                             {name.ap_pat, name.ap_mat, name.nom_emp, QString::number(member.no_emp)}});
        }
    }
    return names;
}

Outcome<PartyListing> listing_by_party(Tables& tables, const Snapshot& snapshot, const PartyChoice& choice,
                                       Period period) {
    const PartyReport report = report_of(choice.party);
    // Checked before any lines are joined. Past this point `one` holds a value whenever `all` is
    // false, and the filter and the title below rely on that.
    if (!choice.all && !choice.one) return report.none_chosen;

    const bool of_staff = choice.party == Party::staff;
    const LineJoin join{.e_s = report.e_s,
                        .period = period,
                        .needs = {.party = !of_staff, .receiver = of_staff, .item = true},
                        .only =
                            [report, choice](const Header& header) {
                                // With `all` set the test stops before it reads `one`, which may
                                // then be empty. Both captures are copies, so the filter does not
                                // depend on the caller's objects.
                                return choice.all || header.*report.code == choice.one->code;
                            },
                        .document_order =
                            [report](const Header& header) {
                                // The party leads, so its documents stay together. The second part
                                // is the document number for clients and the day number for the
                                // others: an entry of supplier 7 on 1 January 2000 gives {7,
                                // 2451545}.
                                return Key{header.*report.code,
                                           report.by_document ? header.no_orden : header.fecha.toJulianDay()};
                            },
                        .item_order = LineJoin::ItemOrder::code};
    const Listing lines = joined_lines(tables, snapshot, join);
    // The result here is a `PartyListing`, so the empty case is handled directly and not through
    // `unless_empty`.
    if (lines.size == 0) return (report.e_s == e_s_entry ? no_entries : no_exits).in(period);
    return PartyListing{choice.all ? report.title_of_all : report.title_of_one + choice.one->name, lines};
}
