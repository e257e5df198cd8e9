/*
 * Shows the pending documents of one kind in a lookup and gives the number of the row chosen.
 * order_list() and proforma_list() describe the columns and search boxes of the two kinds, and
 * search_pending() builds the lookup from the one that applies. The rows are read once, and the
 * searches filter them in memory.
 */
#include "inventory/pending/screens/pending_search.h"

#include "common/ui/lookup.h"
#include "inventory/pending/rules/pending_list.h"

namespace {

using Row = ListedPending;

// A search box with the test that its text is put to. The test is a plain function pointer, so it
// works from the row and the text alone and cannot carry captured state.
struct Filter {
    SearchBox box;
    bool (*matches)(const Row&, const QString&);
};

struct SearchList {
    QString name;
    QString heading;
    Grid<Row>::Columns columns;
    std::vector<Filter> filters;
};

constexpr Mask number_mask = "9,999";

// Shows estado_fac as a check mark. The two lists differ only in the letter above it, "R" for
// orders and "F" for pro-formas.
GridColumn<Row> consumed_column(const QString& heading) {
    return {.heading = heading, .width = 4, .cell = &Row::estado_fac, .is_check = true};
}

Filter by_number(const QString& box) {
    return {{.name = box, .label = "No.", .limit = 12}, number_matches};
}

SearchList order_list() {
    return {"in_oc_buscar",
            "BUSCAR ORDEN DE COMPRA",
            {{"No. Or. Comp.", 14, &Row::number, number_mask},
             {"Fecha", 11, &Row::fecha},
             {"Proveedor", 56, &Row::party},
             consumed_column("R")},
            {{{"TxtNom_Prov", "Proveedor", "Ingrese el nombre aproximado"}, party_matches},
             by_number("TxtNo_OCE")}};
}

SearchList proforma_list() {
    return {"fc_p_buscar",
            "BUSCAR PROFORMAS",
            {{"Nro. Proforma", 14, &Row::number, number_mask},
             {"Fecha", 11, &Row::fecha},
             {"Señores", 50, &Row::party},
             {"NIT / CI (Cliente)", 17, &Row::nit, "999999999999999"},
             consumed_column("F")},
            {{{.name = "TxtNo_RucE", .label = "NIT", .limit = 20}, nit_matches}, by_number("TxtNo_PE")}};
}

} // namespace

std::optional<Whole> search_pending(const Context& caller, PendingKind kind) {
    // list and all are declared before lookup so that they outlive it: the search callbacks hold
    // references to both.
    const SearchList list = kind == PendingKind::order ? order_list() : proforma_list();
    const std::vector<Row> all = list_pending(caller.tables, kind);
    Lookup<Row> lookup(caller.form, {list.name, {}, list.heading, Frame::modulo, Band::footer}, list.columns);
    for (const Filter& filter : list.filters) {
        lookup.add_search(filter.box, [&](const QString& text) {
            // Starts from the full set each time, so a search replaces the one before it. A search
            // by name followed by one by number does not narrow the first result.
            std::vector<Row> found;
            std::ranges::copy_if(all, std::back_inserter(found),
                                 [&](const Row& row) { return filter.matches(row, text); });
            lookup.list->set_rows(std::move(found));
        });
    }
    if (kind == PendingKind::proforma) lookup.add_to_search_row({stretch});
    lookup.add_exit("Cmd_salir", {"&Salir", "vur_salir_.bmp"});
    lookup.list->set_rows(all);
    const auto chosen = lookup.choose();
    // Leaving without a choice gives no number, which the caller must tell apart from a document.
    return chosen ? std::optional(chosen->number) : std::nullopt;
}
