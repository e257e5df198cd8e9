/*
 * Checks and saves pro-formas, and prepares stored ones to be shown again. `check_proforma` works
 * on the caller's document, so tidied lines and a cleared date reach the screen. `save_proforma`
 * works on its own copy and, inside one write, takes the number, settles the client and appends
 * the rows. The header it returns is therefore the one that holds the final number and client.
 */
#include "inventory/pending/rules/proformas.h"

#include "base/text.h"
#include "common/data/document_checks.h"
#include "common/data/document_date.h"
#include "common/data/items.h"
#include "common/data/merge.h"
#include "common/data/movement_tables.h"
#include "common/data/next_code.h"
#include "inventory/pending/rules/proforma_lines.h"

namespace {

using Line = IN_TRANS_POC;

constexpr Whole days_of_validity = 365;

Refusal refusal_of(const QString& text, const QString& field = {}) {
    return {text, proformas_title, Icon::stop, field};
}

// Gives refusals from the shared checks the same stop icon as those made here.
Verdict with_stop_icon(Verdict verdict) {
    if (verdict) verdict->icon = Icon::stop;
    return verdict;
}

// Looks at the stored lines, not at the headers.
bool is_taken(const Tables& tables, Whole number) {
    return tables.table<Line>().find<&Line::no_p>(number).has_value();
}

/// Pro-formas pass on from year to year, so one of a later year, or a mistyped one, is no measure.
Date latest_proforma_date(const Tables& tables, Period year) {
    Date latest;
    tables.table<Line>().scan([&](const Record<Line>& line) {
        const Date date = line.get<&Line::fecha>();
        // Orders share this table and have no pro-forma number, so their dates are left out.
        if (line.get<&Line::no_p>() != 0 && year.contains(date)) latest = std::max(latest, date);
    });
    return latest;
}

/// The client step. Gives the number that the pro-forma bears. A name typed over one that another user has
/// changed in the register since the client was identified is refused.
Outcome<Whole> keep_client(Write& write, const IN_GLOSA_POC& header, const QString& identified_as) {
    const Table<IN_CLIE>& clients = write.table<IN_CLIE>();
    // The client is kept when number and NIT still belong together in the register. With a NIT
    // changed since, the code below adds a new client instead.
    if (keeps_identified(clients, header.no_clie, header.nit)) {
        // A name left as the register gave it is no change: the register keeps what another user has stored
        // since.
        // The screen shows every name in capitals, which is no reason to respell a stored one.
        const Showing in_capitals{.capitals = true};
        if (!left_otherwise(identified_as, header.nom_clie, in_capitals)) return header.no_clie;
        const QString shown = upper(identified_as.trimmed());
        const auto same_client =
            clients.find_all<&IN_CLIE::no_clie, &IN_CLIE::nit>(header.no_clie, header.nit);
        // Several rows may bear the same number and NIT. All are compared before the first is
        // renamed, so a refusal comes ahead of any change of name.
        for (const auto& client : same_client) {
            const std::array name{
                reading("Señores", shown, header.nom_clie, upper(client.nom_clie.trimmed()), 0, in_capitals)};
            if (auto refusal = overtaken(name, proformas_title)) return *refusal;
        }
        for (const auto& client : same_client) {
            if (left_otherwise(client.nom_clie, header.nom_clie, in_capitals))
                write.set<&IN_CLIE::nom_clie>(client.record, header.nom_clie);
        }
        return header.no_clie;
    }
    // Without a NIT nobody is registered, and the pro-forma bears client number 0.
    if (header.nit == 0) return 0;
    const IN_CLIE added{
        .no_clie = next_code(clients, &IN_CLIE::no_clie), .nom_clie = header.nom_clie, .nit = header.nit};
    write.append(added);
    return added.no_clie;
}

} // namespace

// The 0 for a taken number is what `check_proforma_number` refuses.
Whole proposed_proforma_number(const Tables& tables) {
    const Whole number = next_numbers(tables).no_p;
    return is_taken(tables, number) ? 0 : number;
}

// The screen asks this before a save and `keep_client` asks it during one, so both decide by the
// same rule. A change here affects both.
bool keeps_identified(const Table<IN_CLIE>& clients, Whole no_clie, Whole nit) {
    return no_clie != 0 && clients.find<&IN_CLIE::no_clie, &IN_CLIE::nit>(no_clie, nit).has_value();
}

std::optional<IN_CLIE> client_with_nit(const Tables& tables, Whole nit) {
    // Without this, the search would find the first client stored with no NIT.
    if (nit == 0) return std::nullopt;
    return tables.table<IN_CLIE>().find<&IN_CLIE::nit>(nit);
}

PendingDocument brought_back(const Tables& tables, PendingDocument proforma) {
    proforma.header = with_current_party(tables, PendingKind::proforma, proforma.header);
    for (Line& line : proforma.lines) {
        const auto item = item_coded(tables, line.cod_prod);
        // An item that is no longer in the catalogue shows a blank name, but its line stays.
        line.nom_prod = item ? item->nom_prod : QString();
    }
    subtotal(proforma.lines);
    return proforma;
}

Verdict check_proforma_number(Whole number) {
    if (number == 0) return refusal_of("No existe el número de PROFORMA ");
    return {};
}

Verdict check_proforma(const Tables& tables, Period year, PendingDocument& proforma, Decimal<2> iva_debit) {
    IN_GLOSA_POC& header = proforma.header;
    PendingLines& lines = proforma.lines;
    // Comes before the total is tested, so the total is that of the tidied lines. A list without
    // lines has a total of 0 and is refused there.
    tidy(lines);
    if (!header.fecha.isValid()) return refusal_of("No existe la fecha de la PROFORMA ");
    if (proforma_total(lines) == 0) return refusal_of("No existe el importe ");
    if (header.tc <= 0) return refusal_of("No existe el tipo de cambio ", "txttasa");
    if (header.nom_clie.isEmpty()) return refusal_of("No existe el nombre del cliente ");
    if (iva_debit == 0) return refusal_of("No Existe el porcentaje (%) del Crédito Fiscal ");
    if (auto outside = check_document_date(year, header.fecha, proforma_date_box)) return outside;
    // The same day is allowed: with a latest date of 10 March, 10 March passes and 9 March is
    // refused. The date is then cleared, so another try without a new one stops at the first
    // check.
    if (header.fecha < latest_proforma_date(tables, year)) {
        header.fecha = {};
        return Refusal{"FECHA DE PROFORMA NO PERMITIDA", "ERROR", Icon::stop, proforma_date_box};
    }
    return with_stop_icon(first_refusal({
        [&] { return check_duplicates(lines, proformas_title); },
        [&] { return check_items_exist(tables, lines); },
        [&] { return header.controlsin == with_stock_control ? check_stock(tables, lines) : Verdict{}; },
    }));
}

Verdict check_proforma_lines(const PendingDocument& proforma) {
    const PendingLines& lines = proforma.lines;
    // One line with `scontrol` 1 is enough to waive the test of cost. When it does apply, the cost
    // counted is that of lines with `scontrol` 0.
    const bool needs_cost = proforma.header.controlsin == with_stock_control &&
                            std::ranges::none_of(lines, [](const Line& line) { return line.scontrol == 1; });
    const auto controlled_cost = [](const Line& line) { return line.scontrol == 0 ? line.importe_bs : 0; };
    return with_stop_icon(first_refusal({
        [&] { return needs_cost ? check_has_value(lines, controlled_cost) : Verdict{}; },
        [&] { return check_has_value(lines, &Line::imppvta_bs); },
        [&] { return check_quantities(lines); },
        [&] { return check_amounts(lines, &Line::imppvta_bs); },
    }));
}

Outcome<IN_GLOSA_POC> save_proforma(Tables& tables, PendingDocument proforma, const QString& identified_as) {
    IN_GLOSA_POC& header = proforma.header;
    header.e_s = e_s_exit;
    header.no_poc = 1;
    header.no_alma = main_warehouse;
    header.dias_p = days_of_validity;
    header.impfac_bs = header.impfacn_bs = proforma_total(proforma.lines);
    return tables.write<FC_CODIG, IN_CLIE, IN_GLOSA_POC, Line>([&](Write& write) -> Outcome<IN_GLOSA_POC> {
        auto counter = next_numbers(tables);
        // Takes the counter's value and moves the counter on: from 41, the pro-forma gets 41 and
        // 42 is stored.
        header.no_p = counter.no_p++;
        // A number already in use refuses the save, where an order would move on to a free one.
        // The test stands before the counter is stored.
        if (is_taken(tables, header.no_p))
            return refusal_of("ERROR!!! La PROFORMA Nro.  ---> " + QString::number(header.no_p) +
                              "  ya existe  ");
        write.update(counter);
        const auto client = keep_client(write, header, identified_as);
        if (auto refusal = client.refusal()) return *refusal;
        // Number and client must both be in the header before `append_pending` copies its values
        // into the lines.
        header.no_clie = *client;
        append_pending(write, proforma);
        return header;
    });
}
