/*
 * Opens a fiscal year with the stock of the previous one. Within a single write, the old items are
 * imported and checked, their figures are set for the opening, all headers and lines are emptied,
 * and one entry is written with a line for each item in stock. The counters are then set to match.
 * check_opening has to accept the opening beforehand, as the write does not repeat its tests.
 */
#include "inventory/utilities/rules/initial_inventory.h"

#include "base/failure.h"
#include "base/file_names.h"
#include "base/text.h"
#include "common/data/dictionary.h"
#include "common/data/document_checks.h"
#include "inventory/utilities/rules/counters.h"
#include "inventory/utilities/rules/imported_keys.h"
#include "inventory/utilities/rules/long_scan.h"
#include "platform/dbf/disk.h"

#include <QDir>

namespace {

using Item = IN_ITEMS;

// Taking the value of an empty no_tent throws, which is why check_opening refuses an opening
// without it.
IN_GLOSA opening_header(const Opening& opening) {
    return {.e_s = e_s_entry,
            .no_orden = 1,
            .no_corre = 1,
            .f_r = f_r_receipt,
            .no_fact = 1,
            .fecha = opening.fecha,
            .tc = opening.tc,
            .ref = "Inventario Inicial al  " + date_text(opening.fecha),
            .no_fuente = 1,
            .no_tmov = opening.no_tent.value(),
            .no_prov = 1,
            .no_empa = 1,
            .no_empe = 1};
}

/// A figure of the previous year's item that the opening cannot store stops it before the year changes,
/// naming the item as the file holds it.
void refuse_if(const Verdict& refusal, const QString& items_path, const Record<Item>& item) {
    if (!refusal) return;
    throw Failure(QString("No se puede importar el item %1 de %2.\n%3.")
                      .arg(printable(item.get<&Item::cod_prod>().trimmed()),
                           QDir::toNativeSeparators(items_path), refusal->text));
}

/// Returns the number of items that have no current value to open at.
int set_opening_stock(Write& write, bool at_current_values, const QString& items_path) {
    int never_revalued = 0;
    write.rewrite<Item>([&](EditedRecord<Item>& item) {
        const auto quantity = item.get<&Item::cantidad>();
        // Stock of zero or below opens at nothing: a quantity of -3 becomes 0, and its value and
        // cost go with it.
        if (quantity <= 0) return item.set<&Item::cantidad, &Item::importe_bs, &Item::costo_bs>(0, 0, 0);
        if (!at_current_values) return;
        if (const auto value = item.get<&Item::actual_bs>(); value != 0) {
            // The cost is derived again so that it agrees with the new value: 125.000 for 10 units
            // gives 12.5. It is tested before it is stored.
            const Decimal<6> cost = divide<6>(value, quantity);
            refuse_if(check_fits<&Item::costo_bs>(cost, unit_cost), items_path, item);
            item.set<&Item::importe_bs, &Item::costo_bs>(value, cost);
        } else {
            // The item keeps the value and cost it was imported with; it is merely counted for the
            // caller.
            ++never_revalued;
        }
    });
    return never_revalued;
}

/// The invoice amount keeps the stock's value with as many decimals as its field leaves room for.
void append_opening_line(Write& write, const IN_GLOSA& header, const Record<Item>& stored,
                         const QString& items_path) {
    const Item item = stored.row();
    // With no decimals asked for, a value is refused when its whole part is too wide; lost
    // decimals are acceptable.
    constexpr FieldRoom invoice_room{room_of<&IN_TRANS::imp_fac_bs>().width, 0};
    refuse_if(
        first_refusal({
            [&] { return invoice_room.holds(item.importe_bs) ? Verdict{} : too_large_for(invoice_room); },
            [&] { return check_fits<&IN_TRANS::imp_vta_bs>(item.imp_vta_bs, "El importe de venta"); },
        }),
        items_path, stored);
    // The header is copied second, so its value prevails in any field that both provide. The
    // assignments below must follow both copies, or they would be overwritten.
    auto line = dbf::copy_fields<IN_TRANS>(item);
    dbf::copy_fields(header, line);
    line.tc = 0; // only the header carries the rate
    line.precio_bs = rounded<3>(line.costo_bs);
    // The amount goes in after the append, which supplies the record to set, because its decimals
    // depend on the room in the field.
    write.set_fitting<&IN_TRANS::imp_fac_bs>(write.append(line), line.importe_bs);
}

} // namespace

// Returns the first refusal found, or an empty verdict when the opening can go ahead. A missing
// rate and a negative one get different texts.
Verdict check_opening(const Opening& opening) {
    const auto about_rate = [](const QString& text) {
        return Refusal{text, "Tipo de Cambio", Icon::exclamation, "TxtTC"};
    };
    if (!opening.no_tent) {
        return Refusal{"Seleccione Tipo de Ingreso : Inventario Inicial", opening_title, Icon::exclamation,
                       "cmbnom_tmov"};
    }
    if (!opening.fecha.isValid())
        return Refusal{"No existe la fecha para el Inventario Inicial", opening_title, Icon::exclamation};
    if (opening.tc == 0) return about_rate("No existe el tipo de cambio ");
    if (opening.tc < 0) return about_rate("El tipo de cambio debe ser mayor a cero(0) ");
    return {};
}

bool is_initialised(const Tables& tables) {
    bool found = false;
    tables.table<IN_TRANS>().scan([&](const Record<IN_TRANS>& line) {
        // Plain assignment is enough: the scan ends at the first match, so no later line can reset
        // the result.
        found = line.get<&IN_TRANS::no_orden>() == 1;
        return !found;
    });
    return found;
}

Outcome<QString> previous_year_folder(const QString& year_folder, const EMPRESAS& year) {
    // The folder is a sibling named by number: for year "2017" in /datos/ABC/2017 the result is
    // /datos/ABC/2016.
    const QString previous = QString::number(year.sdir2.toInt() - 1);
    // The company folder is the one in use, so that a copy of the tree under another name reads its own
    // years and never the original's.
    const QString folder = path_in(QDir::cleanPath(QDir(year_folder).absoluteFilePath("..")), previous);
    // Tested before the table is looked for, so that a link is never followed. It throws, whereas
    // a missing year is an ordinary refusal.
    if (dbf::is_link(folder)) throw dbf::not_plain_folder(folder);
    if (dbf::table_exists(folder, "IN_ITEMS")) return folder;
    return Refusal{"ERROR!!! No Existe La Gestión.. " + previous, initialisation_title, Icon::exclamation};
}

int initialise_inventory(Tables& tables, const QString& previous_year, const Opening& opening,
                         const dbf::Progress& progress) {
    return tables.write<IN_TRANS, IN_GLOSA, Item, IN_NTRAN>([&](Write& write) {
        write.on_progress(progress);
        const QString items_path = dbf::table_path(previous_year, "IN_ITEMS");
        // Has to come first: the key check and the opening stock both work on the imported items,
        // no longer on this year's.
        write.import("IN_ITEMS", previous_year);
        check_unique_keys(write, "IN_ITEMS", items_path, progress);
        const int never_revalued = set_opening_stock(write, opening.at_current_values, items_path);

        const IN_GLOSA header = opening_header(opening);
        write.empty<IN_GLOSA>();
        write.append(header);
        write.empty<IN_TRANS>();
        // Reads the items after their figures were set, so the lines carry the opening values.
        // Items left at zero get no line.
        long_scan(write.table<Item>(), progress, [&](const Record<Item>& item) {
            if (item.get<&Item::cantidad>() > 0) append_opening_line(write, header, item, items_path);
        });

        // The sequence and the sale numbers go on from where they were.
        change_counters<IN_NTRAN>(write, [](IN_NTRAN& last) {
            // The opening entry has taken number 1, and no exit is left, so exits start again from
            // 0.
            ++last.no_corre;
            last.no_entrada = 1;
            last.no_salida = 0;
        });
        return never_revalued;
    });
}
