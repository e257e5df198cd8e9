/*
 * Loads the items' prices and limits into rows for editing, finds rows by name or code, and saves
 * what was typed. Both saves first refuse bad figures from the rows alone, then go through the
 * shared `save`, which compares each stored item with its row inside one write. Changes are
 * collected during the scan and stored only once nothing has been refused, so a refusal leaves the
 * table as it was. The answer lists the codes of stored items that had no row.
 */
#include "inventory/catalogue/rules/item_figures.h"

#include "base/text.h"
#include "common/data/document_checks.h"
#include "common/data/merge.h"

#include <unordered_set>

namespace {

using Item = Record<IN_ITEMS>;

// The codes in the rows and the codes looked up while saving both come through here, so the two
// match as text.
template <QString IN_ITEMS::*Member>
QString trimmed(const Item& item) {
    return decode_1252(item.key<Member>());
}

template <class Wanted>
std::optional<int> first_row(const FigureRows& rows, Wanted wanted) {
    const auto found = std::ranges::find_if(rows, wanted);
    if (found == rows.end()) return std::nullopt;
    return static_cast<int>(found - rows.begin());
}

// Typing the same figure again does not count: 10.00 typed over 10.00 leaves the row untouched.
bool typed_in(const ItemFigures& row) {
    const auto typed = [](const auto& figure) { return figure.typed_or(figure.read) != figure.read; };
    return typed(row.pvta_bs) || typed(row.can_min) || typed(row.can_max);
}

Refusal item_gone(const ItemFigures& row) {
    return {.text = "El Item " + row.cod_prod + " - " + row.nom_prod +
                    " fue borrado por otro usuario.\nNo se grabó nada: lo demás que escribió sigue en la "
                    "grilla.",
            .title = lines_title,
            .icon = Icon::exclamation,
            .overtaken = true};
}

/// Stores in two fields of every item the pair of values that `figures_of(item, its row)` gives, unless
/// `check(item, its row)` refuses, at that row: another user changed what the row showed, or a figure does
/// not fit its field.
template <auto First, auto Second, class FiguresOf, class Check>
Outcome<QStringList> save(Tables& tables, const FigureRows& rows, FiguresOf figures_of, Check check) {
    // The map points into `rows`, which must stay unchanged until the write is over. If a code
    // occurs twice, `emplace` keeps the first row.
    std::unordered_map<QString, const ItemFigures*> row_of;
    for (const ItemFigures& row : rows) row_of.emplace(row.cod_prod, &row);

    return tables.write<IN_ITEMS>([&](Write& write) -> Outcome<QStringList> {
        using Figures = std::pair<dbf::TypeOf<First>, dbf::TypeOf<Second>>;
        QStringList without_row;
        Verdict refusal;
        std::vector<std::pair<RecordNumber, Figures>> changes;
        std::unordered_set<QString> found;
        write.table<IN_ITEMS>().scan([&](const Item& item) {
            // Returning here ends only the visit to this item; the scan still goes on, so the
            // first refusal must be kept from being overwritten.
            if (refusal) return;
            const QString code = trimmed<&IN_ITEMS::cod_prod>(item);
            const auto row = row_of.find(code);
            // An item unknown to the rows, such as one added after they were loaded, is reported
            // by its code and not changed.
            if (row == row_of.end()) return without_row.append(code);
            found.insert(code);
            // The assignment is intended: an empty verdict tests false and lets the item through.
            if ((refusal = check(item, *row->second))) {
                refusal = at_line(*refusal, rows, *row->second);
                return;
            }
            const Figures figures = figures_of(item, *row->second);
            // Both fields are compared, so a record is also written when only the derived one
            // differs. At a price of 10.00, with a stored value of 50.00 and a stock now at 8, the
            // value becomes 80.00 though the price stays.
            if (figures != Figures(item.get<First>(), item.get<Second>()))
                changes.emplace_back(item.number(), figures);
        });
        if (refusal) return *refusal;
        for (const ItemFigures& row : rows) {
            // A row whose item is gone stops the save only if something was typed in it; otherwise
            // there is nothing to lose and it is passed over.
            if (!found.contains(row.cod_prod) && typed_in(row)) return at_line(item_gone(row), rows, row);
        }
        // The first point at which anything is stored: all items and rows have been checked by
        // now.
        for (const auto& [record, figures] : changes)
            write.set<First, Second>(record, figures.first, figures.second);
        return without_row;
    });
}

ItemFigures figures_of(const Item& item) {
    return {.record = item.number(),
            .cod_prod = trimmed<&IN_ITEMS::cod_prod>(item),
            .nom_prod = trimmed<&IN_ITEMS::nom_prod>(item),
            .nom_unid = item.get<&IN_ITEMS::nom_unid>(),
            .cantidad = item.get<&IN_ITEMS::cantidad>(),
            .costo_bs = item.get<&IN_ITEMS::costo_bs>(),
            .pvta_bs = {item.get<&IN_ITEMS::pvta_bs>()},
            .can_min = {item.get<&IN_ITEMS::can_min>()},
            .can_max = {item.get<&IN_ITEMS::can_max>()}};
}

/// Values that mean something only together.
constexpr int together = 1;

// Hands over three values: what the row showed, what the user wants, and what is stored now. An
// untyped figure wants what it showed, so it carries no change of its own.
template <int N>
Reading typed_figure(const QString& label, const Figure<N>& figure, Decimal<N> stored) {
    return reading(label, figure.read, figure.typed_or(figure.read), stored, together, figure_showing);
}

// An untyped price falls back on the stored one, not on the one shown, so that saving does not
// bring back an older price. With 10.00 shown, 12.00 stored and nothing typed, the result is
// 12.00.
Decimal<2> price_of(const Item& item, const ItemFigures& row) {
    return row.pvta_bs.typed_or(item.get<&IN_ITEMS::pvta_bs>());
}

} // namespace

FigureRows item_figures(Tables& tables) {
    FigureRows rows;
    tables.table<IN_ITEMS>().scan([&](const Item& item) { rows.push_back(figures_of(item)); });
    sort_figures(rows, &ItemFigures::nom_prod);
    return rows;
}

// Reloads one row by its code. If the item no longer exists it returns false and leaves the row as
// it was.
bool show_as_stored(Tables& tables, ItemFigures& row) {
    const auto item = tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(row.cod_prod);
    if (!item) return false;
    // `figures_of` needs the record as a scan presents it, so the item that was found is picked
    // out again by its record number.
    tables.table<IN_ITEMS>().scan([&](const Item& stored) {
        if (stored.number() == item->record) row = figures_of(stored);
    });
    return true;
}

void sort_figures(FigureRows& rows, QString ItemFigures::*text) {
    std::ranges::sort(rows, [text](const ItemFigures& a, const ItemFigures& b) {
        const int order = compare_codes(a.*text, b.*text);
        // Equal texts fall back on the record number. `std::ranges::sort` does not keep the order
        // of equals, so without this, rows of the same name could change places between sorts.
        return order != 0 ? order < 0 : a.record < b.record;
    });
}

std::optional<int> first_named(const FigureRows& rows, const QString& text) {
    const QString typed = text.trimmed();
    // Every name starts with an empty text, so blank input would otherwise match the first row.
    if (typed.isEmpty()) return std::nullopt;
    return first_row(
        rows, [&](const ItemFigures& row) { return row.nom_prod.startsWith(typed, Qt::CaseInsensitive); });
}

std::optional<int> first_coded(const FigureRows& rows, const QString& text) {
    // The comparison with the codes minds the case, so the typed text is raised first. Unlike the
    // search by name, blank input gives the first row, if there is one.
    const QString typed = upper(text.trimmed());
    return first_row(
        rows, [&](const ItemFigures& row) { return typed.isEmpty() || row.cod_prod.startsWith(typed); });
}

Outcome<QStringList> save_prices(Tables& tables, const FigureRows& rows) {
    // Needs only the rows, so it comes before any write is opened.
    if (auto refusal = refuse_negative(rows, [](const ItemFigures& row) { return row.pvta_bs.value < 0; }))
        return *refusal;
    // The stock is valued as it stands when the prices are saved, not as it stood when they were shown.
    return save<&IN_ITEMS::pvta_bs, &IN_ITEMS::imp_vta_bs>(
        tables, rows,
        [](const Item& item, const ItemFigures& row) {
            const Decimal<2> price = price_of(item, row);
            // Price and value are returned as one pair and stored together: 2.50 with a stock of 4
            // gives 10.00.
            return std::pair(price, multiply<2>(price, item.get<&IN_ITEMS::cantidad>()));
        },
        [](const Item& item, const ItemFigures& row) -> Verdict {
            // The stock value follows from the price and the stock as stored now.
            const std::array readings{
                typed_figure("Precio Venta", row.pvta_bs, item.get<&IN_ITEMS::pvta_bs>()),
                reading("Unidad", row.nom_unid, row.nom_unid, item.get<&IN_ITEMS::nom_unid>(), together)};
            // The unit is passed as both shown and wanted, since saving prices never changes it;
            // it is there so that a unit changed by another user is noticed. Only after that is
            // the value tested against the size of its field.
            if (auto refusal = overtaken(readings, "REGISTRO DEL PRECIO DE VENTA (Bs.)")) return refusal;
            return check_worth<&IN_ITEMS::imp_vta_bs>(price_of(item, row), item.get<&IN_ITEMS::cantidad>());
        });
}

Outcome<QStringList> save_limits(Tables& tables, const FigureRows& rows) {
    const auto is_negative = [](const ItemFigures& row) {
        return row.can_min.value < 0 || row.can_max.value < 0;
    };
    if (auto refusal = refuse_negative(rows, is_negative)) return *refusal;
    // A maximum of 0 sets no upper bound: a minimum of 5 passes with 0 and is refused with 3. A
    // pair in which neither figure was typed is let through, so limits that were already crossed
    // do not block the saving of other rows.
    const auto crossed = [](const ItemFigures& row) {
        return (row.can_min.typed || row.can_max.typed) && row.can_max.value > 0 &&
               row.can_min.value > row.can_max.value;
    };
    if (auto refusal =
            refuse_any(rows, crossed, "La Cantidad Minima no puede ser mayor que la Cantidad Maxima."))
        return *refusal;
    return save<&IN_ITEMS::can_min, &IN_ITEMS::can_max>(
        tables, rows,
        [](const Item& item, const ItemFigures& row) {
            // Each limit falls back on its own stored figure, so typing the minimum alone leaves
            // the maximum as it is in the table. `save` calls this only after the check below has
            // let the item through.
            return std::pair(row.can_min.typed_or(item.get<&IN_ITEMS::can_min>()),
                             row.can_max.typed_or(item.get<&IN_ITEMS::can_max>()));
        },
        [](const Item& item, const ItemFigures& row) {
            const std::array readings{
                typed_figure("Cantidad Minima", row.can_min, item.get<&IN_ITEMS::can_min>()),
                typed_figure("Cantidad Maxima", row.can_max, item.get<&IN_ITEMS::can_max>())};
            return overtaken(readings, "REGISTRO DE MINIMOS Y MAXIMOS");
        });
}
