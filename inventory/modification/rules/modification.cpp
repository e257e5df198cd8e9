#include "inventory/modification/rules/modification.h"

#include "common/data/costing.h"
#include "common/data/items.h"
#include "inventory/documents/rules/checks.h"
#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/saving.h"
#include "inventory/modification/rules/replay.h"

#include <QSet>

namespace {

/// On these screens the party and the persons are lists, not look-up buttons.
Verdict on_lists(Verdict verdict) {
    static const QHash<QString, QString> lists{
        {"Cmd_Prov", "cmbnom_prov"}, {"Cmd_EmpA", "cmbnom_empa"}, {"Cmd_EmpE", "cmbnom_empe"}};
    if (verdict) verdict->field = lists.value(verdict->field, verdict->field);
    return verdict;
}

/// The stored line that this one still reads as in every figure that a clerk types on a line of its kind:
/// the item and its quantity, and the invoice amount of an entry or the price of a sale. A document holds one
/// line per item, so no two stored lines read alike.
const IN_TRANS* standing_line(Movement movement, const Lines& stored, const IN_TRANS& line) {
    const auto found = std::ranges::find_if(stored, [&](const IN_TRANS& old) {
        return old.cod_prod.trimmed() == line.cod_prod.trimmed() && old.cantidad == line.cantidad &&
               (movement != Movement::entry || old.imp_fac_bs == line.imp_fac_bs) &&
               (movement != Movement::sale || old.pvta_bs == line.pvta_bs);
    });
    return found == stored.end() ? nullptr : &*found;
}

/// The figures that were worked out from what a line holds, taken whole from another line.
void take_figures(const IN_TRANS& from, IN_TRANS& line) {
    line.precio_bs = from.precio_bs;
    line.costo_bs = from.costo_bs;
    line.importe_bs = from.importe_bs;
    line.imp_vta_bs = from.imp_vta_bs;
    line.imp_iva_bs = from.imp_iva_bs;
}

/// The amounts of a line that still reads as stored were judged when it was stored, and what the replay of
/// another document has costed it since is no fault of the clerk's: judged again, it could keep the clerk
/// from correcting even the concept. Only the lines that the clerk changed are judged.
Judged changed_from(Movement movement, const Lines& before) {
    return [movement, &before](const IN_TRANS& line) { return !standing_line(movement, before, line); };
}

/// Once the clerk has changed, added or removed a line, the document must be worth something in all, as it
/// would have to be when typed new: lines that are each still worth what they were stored at do not excuse
/// it. A document whose lines all read as stored is worth what it was.
Judged counted_from(Movement movement, const Lines& lines, const Lines& before) {
    const Judged changed = changed_from(movement, before);
    if (lines.size() != before.size() || std::ranges::any_of(lines, changed)) return EveryLine{};
    return changed;
}

/// As the same document typed new, on the lines that the clerk changed.
Verdict check_edited(Tables& tables, Document& edited, const Lines& before) {
    const Movement movement = movement_of(edited.header);
    return first_refusal({
        [&] { return on_lists(check_header(tables, edited.header, Saving::correction)); },
        [&] { return check_quantities(edited.lines); },
        [&] { return check_amounts(movement, edited.lines, changed_from(movement, before)); },
        [&] { return check_duplicates(edited.lines); },
        [&] { return check_items_exist(tables, edited.lines, UnknownLine::kept); },
        [&] { return check_has_value(movement, edited.lines, counted_from(movement, edited.lines, before)); },
        [&] { return check_amounts_fit(edited.lines, before); },
    });
}

/// The rows of the document: there is one header, unless the data came from elsewhere.
template <class Row>
std::vector<Stored<Row>> stored_rows(Write& write, const IN_GLOSA& document) {
    auto rows =
        write.table<Row>().template find_all<&Row::e_s, &Row::no_orden>(document.e_s, document.no_orden);
    std::erase_if(rows, [&](const Row& row) { return row.no_corre != document.no_corre; });
    return rows;
}

const QString edit_again = "No se grabó nada. Se muestra de nuevo como está guardado: vuelva a editarlo.";

Refusal changed_since_shown(const QString& what) {
    return {.text = what + "\n" + edit_again,
            .title = "Inventarios",
            .icon = Icon::exclamation,
            .overtaken = true};
}

bool same_lines(const std::vector<Stored<IN_TRANS>>& now, const Lines& then, bool but_costs) {
    return std::ranges::equal(now, then, [but_costs](const IN_TRANS& line, IN_TRANS shown) {
        if (but_costs) std::tie(shown.costo_bs, shown.importe_bs) = std::tie(line.costo_bs, line.importe_bs);
        return dbf::same_fields(line, shown);
    });
}

QString document_name(const IN_TRANS& line) {
    const QString kind = line.e_s == e_s_entry ? "la entrada" : line.no_venta > 0 ? "la venta" : "la salida";
    return kind + " Nro. " + QString::number(line.no_orden);
}

/// A modification stores its document's lines anew, so a line that comes before this document in its item's
/// history and was stored after this document's lines is of an earlier document modified since: the one
/// whose replay costed these lines again. The latest such line names it, unless a line of another earlier
/// document was stored after it: that document may have dropped its lines of these items, and costed them
/// again so, and which of the two did is not known.
std::optional<QString> costed_by(Write& write, const std::vector<Stored<IN_TRANS>>& lines) {
    if (lines.empty()) return std::nullopt;
    const auto own_latest = std::ranges::max(lines, {}, &Stored<IN_TRANS>::record).record;
    const Whole place = lines.front().no_corre;
    const auto stored_since = [&](const Stored<IN_TRANS>& line) {
        return line.no_corre < place && line.record > own_latest;
    };
    std::optional<Stored<IN_TRANS>> latest;
    for (const IN_TRANS& line : lines) {
        for (const auto& earlier : write.table<IN_TRANS>().find_all<&IN_TRANS::cod_prod>(line.cod_prod)) {
            if (stored_since(earlier) && (!latest || earlier.record > latest->record)) latest = earlier;
        }
    }
    if (!latest) return std::nullopt;
    for (const auto& other : write.table<IN_TRANS>().all()) {
        if (stored_since(other) && other.record > latest->record && other.no_corre != latest->no_corre)
            return std::nullopt;
    }
    return document_name(*latest);
}

/// Nothing when the stored header and lines read as they did when the document was shown, line by line in
/// stored order; otherwise what tells the user why the document must be edited again.
Verdict changed_since(Write& write, const IN_GLOSA& header, const std::vector<Stored<IN_TRANS>>& lines,
                      const Document& shown) {
    Lines shown_lines = shown.lines;
    std::erase_if(shown_lines, [&](const IN_TRANS& line) { return line.no_corre != shown.header.no_corre; });
    const bool same_header = dbf::same_fields(header, shown.header);
    if (same_header && same_lines(lines, shown_lines, false)) return {};
    if (!same_header || !same_lines(lines, shown_lines, true))
        return changed_since_shown("Otro usuario modificó este documento mientras usted lo editaba.");
    // Only the costs moved: another document of the same items was modified, and its replay costed this
    // one's lines again.
    const auto other = costed_by(write, lines);
    return changed_since_shown("Mientras usted lo editaba, otro usuario modificó " +
                               other.value_or("otro documento anterior de sus items") +
                               ", y con ello cambiaron los costos de las líneas de este documento.");
}

/// Date and rate cannot be changed here, so a correction that another user made meanwhile stands.
IN_GLOSA rewritten(const IN_GLOSA& stored, IN_GLOSA edited) {
    edited.fecha = stored.fecha;
    edited.tc = stored.tc;
    IN_GLOSA header = stored;
    copy_corrected(edited, header);
    return header;
}

/// A line that the user changed has its values worked out again, as the same line typed new; one that reads
/// as stored keeps that line's figures: an entry's as the screen gave them, to the last decimal, since they
/// follow the credit once it starts or stops applying.
/// Whether the figures that a line is worked out from are within the reach of its fields: a line beyond it is
/// refused at its row by the width rule, as it would be when typed.
bool workable(Movement movement, const IN_TRANS& line) {
    // An entry's cost comes from its amount, which always fits the arithmetic.
    return !first_refusal({
        [&] { return check_fits<&IN_TRANS::cantidad>(line.cantidad); },
        [&] { return check_fits<&IN_TRANS::pvta_bs>(line.pvta_bs); },
        [&] { return check_worth<&IN_TRANS::imp_vta_bs>(line.pvta_bs, line.cantidad); },
        [&] {
            return movement == Movement::entry
                       ? Verdict{}
                       : check_worth<&IN_TRANS::importe_bs>(line.costo_bs, line.cantidad);
        },
    });
}

void settle(IN_TRANS& line, const IN_GLOSA& header, const Lines& before, Decimal<2> rate) {
    const Movement movement = movement_of(header);
    const IN_TRANS* standing = standing_line(movement, before, line);
    if (!standing) {
        if (workable(movement, line)) subtotal(movement, line, rate);
    } else if (movement != Movement::entry) {
        take_figures(*standing, line);
    }
    stamp(line, header);
    // The rate cannot change here, so a line that reads as stored keeps its own: the initial inventory's
    // lines carry none.
    if (standing) line.tc = standing->tc;
}

bool same_item(const IN_TRANS& one, const IN_TRANS& other) {
    return one.cod_prod.trimmed() == other.cod_prod.trimmed();
}

/// The price at which the stored sale sold the item of this line: its line of the same quantity first.
std::optional<Decimal<3>> price_in_sale(const Lines& stored, const IN_TRANS& line) {
    const IN_TRANS* first = nullptr;
    for (const IN_TRANS& old : stored) {
        if (!same_item(old, line)) continue;
        if (old.cantidad == line.cantidad) return old.pvta_bs;
        if (!first) first = &old;
    }
    if (!first) return std::nullopt;
    return first->pvta_bs;
}

Refusal without_sale_price(const QString& code) {
    return {"El item " + code.trimmed() +
                " no tiene precio de venta en el catálogo: no se puede agregar a esta venta.",
            "Items"};
}

/// The initial inventory may hold an amount that fits its field only with fewer decimals.
void append_line(Write& write, IN_TRANS line) {
    const Decimal<2> amount = std::exchange(line.imp_fac_bs, {});
    write.set_fitting<&IN_TRANS::imp_fac_bs>(write.append(line), amount);
}

QString whole_text(Number number) {
    return number.rounded(0).text();
}

Refusal shortage_refusal(Whole modified, const IN_TRANS& line, const Shortage& shortage) {
    const QStringList text{"NO DEBE Borrar  el Ingreso Nro. --->" + whole_text(modified), "",
                           "Porque el item  --->" + line.cod_prod + "  " + line.nom_prod.trimmed(),
                           "en la Salida  Nro. " + whole_text(shortage.no_orden) + "   La Cantidad --->" +
                               whole_text(shortage.wanted),
                           "NO ES SUFICIENTE , La cantidad existente es --->" +
                               whole_text(shortage.in_stock)};
    return {text.join('\n'), "Editar  Entradas ", Icon::information};
}

/// The lines of the items whose history the edit changes, the document's own first, then those it lost. An
/// item whose lines read as they did to the last decimal keeps its balance and the costs of its exits: a
/// replay would work out again the average that the year's stock was opened at.
Lines changed_items(const Lines& now, const Lines& before) {
    using Figures = std::tuple<Decimal<2>, Decimal<6>, Decimal<3>>;
    const auto by_item = [](const Lines& lines) {
        QHash<QString, std::vector<Figures>> figures;
        for (const IN_TRANS& line : lines)
            figures[line.cod_prod.trimmed()].emplace_back(line.cantidad, line.costo_bs, line.importe_bs);
        return figures;
    };
    const auto is = by_item(now);
    const auto was = by_item(before);
    Lines changed;
    for (const Lines* lines : {&now, &before}) {
        std::ranges::copy_if(*lines, std::back_inserter(changed), [&](const IN_TRANS& line) {
            return is.value(line.cod_prod.trimmed()) != was.value(line.cod_prod.trimmed());
        });
    }
    return changed;
}

/// Each item once, at its first line. A figure too large is refused at the row of its item, or named with the
/// later document whose line it is.
Verdict replay_items(Write& write, const IN_GLOSA& modified, Lines affected, const Lines& rows) {
    tidy(affected);
    QSet<QString> replayed;
    for (const IN_TRANS& line : affected) {
        if (replayed.contains(line.cod_prod)) continue;
        replayed.insert(line.cod_prod);
        if (const auto item = write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(line.cod_prod)) {
            const auto stop = replay_history(write, *item);
            if (!stop) continue;
            if (const auto* shortage = std::get_if<Shortage>(&*stop))
                return shortage_refusal(modified.no_orden, line, *shortage);
            Refusal refusal;
            if (const auto* unfit = std::get_if<Unfit>(&*stop)) {
                refusal = unfit->refusal;
                if (unfit->line.no_corre != modified.no_corre || unfit->line.e_s != modified.e_s) {
                    refusal.text += "\nAsí quedaría el item " + line.cod_prod + " en " +
                                    document_name(unfit->line) + ", que este cambio costea de nuevo.";
                    return refusal;
                }
            } else {
                refusal = std::get<Refusal>(*stop);
            }
            const auto row = std::ranges::find(rows, line.cod_prod, &IN_TRANS::cod_prod);
            return row == rows.end() ? refusal : at_line(refusal, rows, *row);
        } else if (write.table<IN_TRANS>().find<&IN_TRANS::cod_prod>(line.cod_prod)) {
            return Refusal{" Código ---> " + line.cod_prod + "  Inexistente en la tabla de items",
                           "Codigo inexistente", Icon::information};
        }
    }
    return {};
}

/// The replay costs an exit's lines at the average of their place, which may leave a changed one worth
/// nothing where the present average made it worth something: it is refused as it would have been when typed.
/// So is a changed document that the replay leaves worth nothing in all. A sale is judged by its sale
/// amounts, which the replay does not touch.
Verdict check_replayed(Write& write, const IN_GLOSA& header, Lines& lines, const Lines& before) {
    const Movement movement = movement_of(header);
    if (movement == Movement::entry) return {};
    for (const IN_TRANS& replayed : stored_rows<IN_TRANS>(write, header)) {
        for (IN_TRANS& line : lines) {
            if (line.cod_prod == replayed.cod_prod.trimmed())
                std::tie(line.costo_bs, line.importe_bs) = std::tie(replayed.costo_bs, replayed.importe_bs);
        }
    }
    return first_refusal(
        {[&] { return check_amounts(movement, lines, changed_from(movement, before)); },
         [&] { return check_has_value(movement, lines, counted_from(movement, lines, before)); }});
}

} // namespace

Verdict modify_document(Tables& tables, const Document& shown, Document& edited, Decimal<2> p_cf_ivae) {
    tidy(edited.lines);
    return tables.write<IN_GLOSA, IN_TRANS, IN_ITEMS>([&](Write& write) -> Verdict {
        // The document's lines are found by document and their items' histories by item.
        const auto& lines = write.table<IN_TRANS>();
        lines.prepare_searches(
            {lines.key_of<&IN_TRANS::e_s, &IN_TRANS::no_orden>(), lines.key_of<&IN_TRANS::cod_prod>()});
        const auto old_headers = stored_rows<IN_GLOSA>(write, edited.header);
        const Whole stored_number = old_headers.empty() ? 0 : old_headers.front().no_orden;
        if (auto refusal = check_movement_number(edited.header.e_s, stored_number)) return refusal;
        const auto old_lines = stored_rows<IN_TRANS>(write, edited.header);
        // What the user did not change must not undo what another user saved meanwhile.
        if (auto refusal = changed_since(write, old_headers.front(), old_lines, shown)) return refusal;
        if (auto refusal = check_can_modify(old_headers.front())) return refusal;
        const Lines before(old_lines.begin(), old_lines.end());
        const IN_GLOSA header = rewritten(old_headers.front(), edited.header);
        if (movement_of(header) == Movement::sale) {
            if (auto refusal = price_sale_lines(tables, before, edited.lines)) return refusal;
        }
        // The checks look at the lines as they are stored.
        const Decimal<2> rate = document_rate(header, edited.lines, before, p_cf_ivae);
        const bool beyond_reach = std::ranges::any_of(
            edited.lines, [&](const IN_TRANS& line) { return !workable(movement_of(header), line); });
        for (IN_TRANS& line : edited.lines) settle(line, header, before, rate);
        // A line that could not be worked out is told as too large, not as worth nothing.
        if (beyond_reach) {
            if (auto refusal = check_amounts_fit(edited.lines, before)) return refusal;
        }
        if (auto refusal = check_edited(tables, edited, before)) return refusal;

        for (const auto& old : old_headers) write.remove(old);
        for (const auto& old : old_lines) write.remove(old);
        write.append(header);
        for (const IN_TRANS& line : edited.lines) append_line(write, line);
        if (auto refusal = replay_items(write, header, changed_items(edited.lines, before), edited.lines))
            return refusal;
        return check_replayed(write, header, edited.lines, before);
    });
}

bool keep_stored_figures(Movement movement, const Lines& stored, IN_TRANS& line) {
    const IN_TRANS* old = standing_line(movement, stored, line);
    if (!old) return false;
    take_figures(*old, line);
    return true;
}

bool give_back_stored_line(const Lines& stored, const IN_TRANS& held, IN_TRANS& line) {
    if (!line.cod_prod.trimmed().isEmpty()) return false;
    const QString code = held.cod_prod.trimmed();
    if (code.isEmpty() || quantity_held(stored, code) == 0) return false;
    line = held;
    return true;
}

Verdict check_can_modify(const IN_GLOSA& header) {
    if (header.e_s == e_s_entry || header.no_empe != group_mark) return {};
    return Refusal{"No puede editar, por que es salida grupal", "Salida grupal", Icon::stop};
}

Decimal<2> quantity_held(const std::vector<IN_TRANS>& lines, const QString& code) {
    Decimal<2> held;
    for (const IN_TRANS& line : lines) {
        if (line.cod_prod.trimmed() == code.trimmed()) held += line.cantidad;
    }
    return held;
}

Verdict seek_modified_code(Tables& tables, Movement movement, const Lines& stored, IN_TRANS& line) {
    // The price is the item's in this sale, not the row's: the screen shows neither.
    const IN_TRANS was = line;
    if (auto refusal = cod_seek(tables, movement == Movement::sale ? Movement::exit : movement, line))
        return refusal;
    for (const IN_TRANS& old : stored) {
        if (line.costo_bs == 0 && old.cod_prod.trimmed() == line.cod_prod) line.costo_bs = old.costo_bs;
    }
    if (movement != Movement::sale) return {};
    if (const auto sold_at = price_in_sale(stored, line)) {
        line.pvta_bs = *sold_at;
        return {};
    }
    line.pvta_bs = item_coded(tables, line.cod_prod).value().pvta_bs;
    if (line.pvta_bs == was.pvta_bs && line.nom_prod == was.nom_prod) return {};
    if (line.pvta_bs <= 0) return without_sale_price(line.cod_prod);
    return Refusal{"El item " + line.cod_prod +
                       " es nuevo en esta venta: se vende a su precio de catálogo, " +
                       Number{line.pvta_bs}.rounded(2).text() + " Bs.",
                   "Items", Icon::information};
}

Decimal<2> document_rate(const IN_GLOSA& header, const Lines& lines, const Lines& stored,
                         Decimal<2> p_cf_ivae) {
    if (iva_on(header, p_cf_ivae) == 0) return 0;
    const Movement movement = movement_of(header);
    if (movement == Movement::exit) return 0;
    const auto amount = [movement](const IN_TRANS& line) {
        return movement == Movement::entry ? Decimal<3>{line.imp_fac_bs} : line.imp_vta_bs;
    };
    std::vector<const IN_TRANS*> telling;
    if (movement == Movement::sale) {
        for (const IN_TRANS& line : stored) telling.push_back(&line);
    } else {
        for (const IN_TRANS& line : lines) {
            if (standing_line(movement, stored, line)) telling.push_back(&line);
        }
    }
    std::erase_if(telling, [&](const IN_TRANS* line) { return amount(*line) <= 0; });
    if (telling.empty()) return p_cf_ivae;
    const auto carried_by_all = [&](Decimal<2> rate) {
        return std::ranges::all_of(
            telling, [&](const IN_TRANS* line) { return iva_of(amount(*line), rate) == line->imp_iva_bs; });
    };
    // The setting, while the lines still agree with it: small amounts agree with several rates.
    if (carried_by_all(p_cf_ivae)) return p_cf_ivae;
    // Otherwise the largest amount tells the rate most surely.
    const IN_TRANS* largest = *std::ranges::max_element(
        telling, [&](const IN_TRANS* one, const IN_TRANS* other) { return amount(*one) < amount(*other); });
    const auto rate = multiply_divide<2>(largest->imp_iva_bs, Decimal<0>{100}, amount(*largest));
    return iva_of(amount(*largest), rate) == largest->imp_iva_bs ? rate : p_cf_ivae;
}

Verdict price_sale_lines(Tables& tables, const Lines& stored, Lines& lines) {
    std::vector<bool> used(stored.size());
    std::vector<bool> priced(lines.size());
    // The stored line of the same quantity first, then the others in stored order.
    for (const bool by_quantity : {true, false}) {
        for (std::size_t row = 0; row < lines.size(); ++row) {
            for (std::size_t at = 0; at < stored.size() && !priced[row]; ++at) {
                if (used[at] || !same_item(stored[at], lines[row]) ||
                    (by_quantity && stored[at].cantidad != lines[row].cantidad))
                    continue;
                used[at] = priced[row] = true;
                lines[row].pvta_bs = stored[at].pvta_bs;
            }
        }
    }
    for (std::size_t row = 0; row < lines.size(); ++row) {
        IN_TRANS& line = lines[row];
        if (priced[row] || line.cod_prod.trimmed().isEmpty()) continue;
        // A second line of an item is refused as a duplicate; one of no item, as unknown.
        if (const auto sold_at = price_in_sale(stored, line)) {
            line.pvta_bs = *sold_at;
            continue;
        }
        const auto item = item_coded(tables, line.cod_prod);
        if (!item) continue;
        if (item->pvta_bs <= 0) return at_line(without_sale_price(line.cod_prod), lines, line);
        line.pvta_bs = item->pvta_bs;
    }
    return {};
}

Refusal refusal_to_delete(Whole e_s) {
    if (e_s == e_s_entry) {
        return header_refusal(
            e_s, "En lugar de la opción, Borrado de movimiento, PUEDE EDITAR LA ENTRADA DE DATOS ");
    }
    return {"En lugar de la opción, Borrado de movimiento, PUEDE EDITAR LA SALIDA DE DATOS ",
            "Salida de datos del almacen", Icon::exclamation};
}
