/*
 * Folds the movement lines of one kind and period into a total for each document number, in a
 * single scan. A hash map remembers the place of each number in a vector that grows by first
 * appearance. Sorting has to wait until the scan is over, because it moves the rows away from
 * their remembered places.
 */
#include "inventory/reports/rules/document_summary.h"

Outcome<DocumentSummary> document_summary(Tables& tables, Whole e_s, Period period) {
    const bool entries = e_s == e_s_entry;
    std::vector<DocumentTotal> documents;
    std::unordered_map<Whole, std::size_t> place_of;
    tables.table<IN_TRANS>().scan([&](const Record<IN_TRANS>& line) {
        if (line.get<&IN_TRANS::e_s>() != e_s) return;
        const Date fecha = line.get<&IN_TRANS::fecha>();
        if (!period.contains(fecha)) return;
        const Whole no_orden = line.get<&IN_TRANS::no_orden>();
        // Lines numbered 7, 3 and 7 get places 0, 1 and 0: the size offered is used only for a new
        // number, whose first line in the period also supplies the date and references.
        const auto [place, is_first] = place_of.try_emplace(no_orden, documents.size());
        if (is_first) {
            documents.push_back({no_orden, fecha, line.get<&IN_TRANS::ref>(), line.get<&IN_TRANS::f_r>(),
                                 line.get<&IN_TRANS::no_fact>()});
        }
        DocumentTotal& document = documents[place->second];
        document.importe_bs += line.get<&IN_TRANS::importe_bs>();
        if (!entries) return;
        document.imp_fac_bs += line.get<&IN_TRANS::imp_fac_bs>();
        document.imp_iva_bs += line.get<&IN_TRANS::imp_iva_bs>();
    });
    if (documents.empty()) {
        return entries ? Refusal{"No existen Entradas en las fechas seleccionadas  ", "No existen Entradas"}
                       : Refusal{"No existen Salidas en las fechas seleccionadas  ", "No existen Salidas"};
    }
    std::ranges::sort(documents, {}, &DocumentTotal::no_orden);
    return DocumentSummary{e_s, entries ? "RESUMEN DE ENTRADAS AL ALMACEN" : "RESUMEN DE SALIDAS DEL ALMACEN",
                           period, std::move(documents)};
}
