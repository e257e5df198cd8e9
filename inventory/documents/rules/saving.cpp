/*
 * Saves a new document and corrects the header of a saved one, each in one write over the tables
 * involved. Saving tidies and values the lines, checks the document, takes its numbers, calls
 * `consume_pending`, then stores header, shares and lines while moving the stock. Correcting
 * merges the user's changes into the stored header field by field and carries the shared values
 * down to the lines; quantities, costs and stock stay as they were.
 */
#include "inventory/documents/rules/saving.h"

#include "common/data/document_date.h"
#include "common/data/figure_formats.h"
#include "common/data/merge.h"
#include "common/data/stock_balance.h"
#include "inventory/documents/rules/checks.h"
#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/names.h"
#include "inventory/pending/rules/consumption.h"

namespace {

constexpr Whole highest_project = 99;

// 99 passes and 100 is refused. A project of 0, none chosen, passes too, and `check_header` asks
// for a source from entries alone.
Verdict check_project(const IN_GLOSA& header) {
    if (header.no_fuente <= highest_project) return {};
    return header_refusal(header.e_s, "Una salida solo admite proyectos con número hasta 99.",
                          "CMB_Proyecto");
}

/// The builder hands a group out of the line that it fills; the shares must still be those of that line.
Verdict check_group(const Document& typed) {
    if (typed.header.no_empe != group_mark) return {};
    const IN_TRANS* line = typed.lines.empty() ? nullptr : &typed.lines.front();
    Whole shared_out = 0;
    // Starting false when there is no line keeps the loop from reaching through the null pointer.
    bool same_item = line != nullptr;
    for (const IN_AGRUPO& share : typed.shares) {
        shared_out += share.cantidad;
        same_item = same_item && share.cod_prod.trimmed() == line->cod_prod;
    }
    // A line of 10 shared as 4 and 6 passes; the same shares are refused once the line has been
    // changed to 8. The test for empty shares catches a group in which nobody was chosen.
    if (same_item && !typed.shares.empty() && line->cantidad == shared_out) return {};
    return Refusal{"El personal de la salida grupal no corresponde al item y la cantidad de la salida",
                   "Salida grupal", Icon::stop, "Grid1"};
}

Verdict check_new(Tables& tables, const Globals& globals, Movement movement, Document& typed) {
    Lines& lines = typed.lines;
    const IN_GLOSA& header = typed.header;
    const bool may_lack_number = movement == Movement::entry && header.f_r != f_r_invoice;
    // The order decides which problem the user hears of first. For an entry without an invoice the
    // document number is passed over here, but `check_header` still asks for it after the line
    // checks. A sale's stock is looked at early, a plain exit's near the end.
    return first_refusal({
        [&] { return check_quantities(lines); },
        [&] { return movement == Movement::sale ? check_stock(tables, lines) : Verdict{}; },
        [&] { return check_amounts(movement, lines); },
        [&] { return may_lack_number ? Verdict{} : check_document_number(header); },
        [&] { return check_duplicates(lines); },
        [&] { return check_items_exist(tables, lines); },
        [&] { return check_has_value(movement, lines); },
        [&] { return check_header(tables, header, Saving::new_document); },
        [&] { return check_document_date(globals.year(), header.fecha); },
        [&] { return check_project(header); },
        [&] { return check_amounts_fit(lines); },
        [&] {
            return movement == Movement::exit ? check_stock(tables, lines, ShortLine::keeps_cost) : Verdict{};
        },
        [&] { return check_group(typed); },
    });
}

void take_numbers(Write& write, Movement movement, IN_GLOSA& header) {
    auto& counters = write.table<IN_NTRAN>();
    // The first save in an empty store creates the counter record, on which the `value()` below
    // depends.
    if (!counters.first()) write.append(IN_NTRAN{});
    auto last = counters.first().value();
    header.no_corre = ++last.no_corre;
    // With `no_corre` at 40, `no_salida` at 25 and `no_venta` at 8, a sale gets 41, 26 and 9. A
    // plain exit gets 41 and 26 with 0 as its sale number, by which `movement_of` tells the two
    // apart.
    header.no_orden = movement == Movement::entry ? ++last.no_entrada : ++last.no_salida;
    header.no_venta = movement == Movement::sale ? ++last.no_venta : 0;
    write.update(last);
}

/// The stock that the item is left with must fit its fields.
Verdict post(Write& write, const IN_TRANS& line) {
    // The item is expected to be there because `check_items_exist` ran earlier in the same write.
    // It is read afresh for each line, so a line builds on the balance left by those before it.
    auto item = write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(line.cod_prod).value();
    StockBalance balance = StockBalance::of(item);
    if (line.e_s == e_s_entry) {
        balance.receive(line.cantidad, line.importe_bs);
    } else {
        balance.issue(line.cantidad, line.importe_bs);
    }
    balance.store_in(item);
    if (auto refusal = check_stock_fits(item)) return refusal;
    write.update(item);
    return {};
}

void store_shares(Write& write, const IN_GLOSA& header, std::vector<IN_AGRUPO> shares) {
    for (IN_AGRUPO& share : shares) {
        share.e_s = header.e_s;
        share.no_orden = header.no_orden;
        write.append(share);
    }
}

void copy_corrected(const IN_GLOSA& header, IN_TRANS& line) {
    line.no_fact = header.no_fact;
    line.fecha = header.fecha;
    line.tc = header.tc;
    line.ref = header.ref;
    // The project of an exit is not among the values corrected, so its lines keep the one that
    // `stamp` gave them.
    if (header.e_s == e_s_entry) line.no_fuente = header.no_fuente;
}

/// How the header boxes name each value that can be corrected.
QString corrected_label(std::string_view field, Movement movement) {
    const bool entry = movement == Movement::entry;
    if (field == "no_fact") return "Nro. de documento";
    if (field == "fecha") return "Fecha";
    if (field == "tc") return "TCambio";
    if (field == "ref") return "Concepto";
    if (field == "no_tmov") return entry ? "Tipo de Ingreso" : "Tipo de Salida";
    if (field == "no_prov") return "Proveedor";
    if (field == "no_clie") return movement == Movement::sale ? "Cliente" : "Destino (Cliente)";
    if (field == "no_fuente") return entry ? "Fuente (Recursos)" : "Proyecto";
    if (field == "no_empa") return "Autorizado por";
    if (field == "no_empe") return movement == Movement::sale ? "Vendedor" : "Entregado a";
    // A blank label keeps the field out of the comparison in `merge_corrected`. A field newly
    // added to `copy_corrected` needs a label here, or its correction would be stored without
    // looking for another user's change.
    return {};
}

/// The name by which the header shows the code in a field, when it shows one.
QString HeaderNames::*name_in(std::string_view field) {
    if (field == "no_prov" || field == "no_clie") return &HeaderNames::party;
    if (field == "no_tmov") return &HeaderNames::type;
    if (field == "no_fuente") return &HeaderNames::source;
    if (field == "no_empa") return &HeaderNames::authoriser;
    if (field == "no_empe") return &HeaderNames::receiver;
    return nullptr;
}

/// Values that mean something only together: a rate for its date, a document number for the supplier or
/// client who issued it.
int group_of(std::string_view field) {
    constexpr int date_and_rate = 1;
    constexpr int party_and_number = 2;
    if (field == "fecha" || field == "tc") return date_and_rate;
    if (field == "no_fact" || field == "no_prov" || field == "no_clie") return party_and_number;
    // 0 marks a value that stands alone, like the reference. If one user corrects the rate after
    // another has changed the date, their common group is what gets the correction refused.
    return 0;
}

/// Puts on the stored header the corrections that `typed` makes to `shown`, unless another user has
/// changed one of them, or a value that goes with one, since the header was shown.
Verdict merge_corrected(Tables& tables, Movement movement, const IN_GLOSA& shown, const IN_GLOSA& typed,
                        IN_GLOSA& stored) {
    // Just the fields that `copy_corrected` touches can differ from what was shown; the rest of
    // `typed` has no effect.
    IN_GLOSA wanted = shown;
    copy_corrected(typed, wanted);
    std::vector<Reading> readings;
    dbf::for_each_field<IN_GLOSA>([&](auto field) {
        const QString label = corrected_label(field.name, movement);
        if (label.isEmpty()) return;
        Showing showing = field.name == "tc" ? Showing{.mask = rate_box_mask} : Showing{};
        // The header shows a party, a person, a type or a source by its name.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(shown.*field.member)>, Whole>) {
            if (const auto name = name_in(field.name)) {
                // The tables and the stored header are held by reference, so the readings must not
                // outlive this call. Putting the code into a copy of the header lets `names_of`
                // pick the right table for its kind.
                showing.named = [&tables, &stored, member = field.member, name](const Value& code) {
                    IN_GLOSA named = stored;
                    named.*member = std::get<Number>(code).whole();
                    return names_of(tables, named).*name;
                };
            }
        }
        readings.push_back(reading(label, shown.*field.member, wanted.*field.member, stored.*field.member,
                                   group_of(field.name), showing));
    });
    if (auto refusal = overtaken(readings)) return refusal;
    // Fields the user left alone keep their stored value, even one that another user has saved
    // meanwhile: a reference corrected here and a client changed there both survive.
    dbf::for_each_field<IN_GLOSA>([&](auto field) {
        if (!(wanted.*field.member == shown.*field.member)) stored.*field.member = wanted.*field.member;
    });
    return {};
}

} // namespace

void copy_corrected(const IN_GLOSA& typed, IN_GLOSA& stored) {
    stored.no_fact = typed.no_fact;
    stored.fecha = typed.fecha;
    stored.tc = typed.tc;
    stored.ref = typed.ref;
    stored.no_tmov = typed.no_tmov;
    stored.no_empa = typed.no_empa;
    stored.no_empe = typed.no_empe;
    if (typed.e_s == e_s_entry) {
        stored.no_prov = typed.no_prov;
        stored.no_fuente = typed.no_fuente;
    } else {
        stored.no_clie = typed.no_clie;
    }
}

void stamp(IN_TRANS& line, const IN_GLOSA& header) {
    copy_corrected(header, line);
    line.e_s = header.e_s;
    line.no_orden = header.no_orden;
    line.no_corre = header.no_corre;
    line.no_venta = header.no_venta;
    line.no_fuente = header.no_fuente;
    line.f_r = header.f_r;
}

Outcome<Whole> save_document(Tables& tables, const Globals& globals, Movement movement, Document& typed) {
    tidy(typed.lines);
    // The screen's values may date from before the line's last change. The checks look at the lines as
    // they are stored.
    for (IN_TRANS& line : typed.lines) subtotal(movement, line, iva_on(typed.header, globals.p_cf_ivae));
    return tables.write<IN_NTRAN, IN_GLOSA, IN_ITEMS, IN_TRANS, IN_AGRUPO, IN_GLOSA_POC, IN_TRANS_POC>(
        [&](Write& write) -> Outcome<Whole> {
            if (auto refusal = check_new(tables, globals, movement, typed)) return *refusal;
            // The numbers go into a copy, so the typed header stays without them if the save is
            // refused.
            IN_GLOSA header = typed.header;
            take_numbers(write, movement, header);
            if (auto refusal = consume_pending(write, header)) return *refusal;
            write.append(header);
            if (header.no_empe == group_mark) store_shares(write, header, typed.shares);
            for (const IN_TRANS& typed_line : typed.lines) {
                IN_TRANS line = typed_line;
                stamp(line, header);
                // A line of an order that was then dropped must not lead a correction to that order.
                if (header.no_oc == 0) line.no_oc = 0;
                // By now the numbers are taken and the header is appended, so a refusal relies on
                // the write being dropped as a whole. `at_line` gets the typed line, since that is
                // the one belonging to `typed.lines`.
                if (auto refusal = post(write, line)) return at_line(*refusal, typed.lines, typed_line);
                write.append(line);
            }
            return header.no_orden;
        });
}

Verdict correct_header(Tables& tables, const Globals& globals, Movement movement, const IN_GLOSA& shown,
                       const IN_GLOSA& typed) {
    if (auto refusal = check_header(tables, typed, Saving::correction)) return refusal;
    if (auto refusal = check_document_date(globals.year(), typed.fecha)) return refusal;
    return tables.write<IN_GLOSA, IN_TRANS, IN_GLOSA_POC, IN_TRANS_POC>([&](Write& write) -> Verdict {
        bool rate_moves = false;
        // Serves the lines when no stored header is found.
        IN_GLOSA corrected = typed;
        for (auto& header : write.table<IN_GLOSA>().find_all<&IN_GLOSA::e_s, &IN_GLOSA::no_orden>(
                 typed.e_s, typed.no_orden)) {
            const Decimal<2> rate = header.tc;
            if (auto refusal = merge_corrected(tables, movement, shown, typed, header)) return refusal;
            rate_moves = rate_moves || header.tc != rate;
            // The lines take the merged header, including what another user had already corrected.
            corrected = header;
            write.update(header);
        }
        auto lines =
            write.table<IN_TRANS>().find_all<&IN_TRANS::e_s, &IN_TRANS::no_orden>(typed.e_s, typed.no_orden);
        for (auto& line : lines) {
            // Lines follow a new rate; otherwise each keeps its own, as the initial inventory's, which carry
            // none.
            const Decimal<2> rate = line.tc;
            copy_corrected(corrected, line);
            // `copy_corrected` has just overwritten the line's rate. When the reference alone is
            // corrected, a line with a rate of 0 gets its 0 back; when the header's rate moves
            // from 6.90 to 6.95, the line takes 6.95.
            if (!rate_moves) line.tc = rate;
            write.update(line);
        }
        // The first line is passed on after the loop, so it bears the corrected values; a document
        // without lines has none to pass.
        if (movement != Movement::exit && !lines.empty())
            correct_pending_marks(write, dbf::copy_fields<IN_GLOSA>(lines.front()));
        return {};
    });
}
