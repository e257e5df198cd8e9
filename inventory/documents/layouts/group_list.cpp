/*
 * Lays out a group exit as a sheet with one row per person, showing the quantity, the value and an
 * empty column to sign in. The exit's single line supplies the item, unit, cost and date-side
 * heading fields, while the shares supply the rows and the sums. It works for a group that is
 * saved and for one still being built.
 */
#include "inventory/documents/layouts/group_list.h"

#include "common/data/costing.h"
#include "common/data/figure_formats.h"
#include "platform/print/layout.h"

print::Report group_list(const GroupExit& group, Date date) {
    const IN_TRANS& line = group.line;
    // A group still being built has no values in its shares yet.
    const auto value = [cost = line.costo_bs](const IN_AGRUPO& share) {
        return share.cod_prod.isEmpty() ? value_at(cost, share.cantidad) : share.importe_bs;
    };
    print::Layout<IN_AGRUPO> layout{
        .name = "IN_BAGRUPO",
        .title = "PLANILLA DE SALIDA GRUPAL",
        .subtitles = {in_bolivianos},
        .fields = {{"Fecha", date},
                   {"Unidad", line.nom_unid},
                   {"Costo unitario", line.costo_bs, unit_cost_mask},
                   {"Item", line.cod_prod + "  " + line.nom_prod}},
        .columns = {{"Código", 16, &IN_AGRUPO::no_emp},
                    {"Ap. paterno", 31, &IN_AGRUPO::ap_pat},
                    {"Ap. materno", 31, &IN_AGRUPO::ap_mat},
                    {"Nombre", 38, &IN_AGRUPO::nom_emp},
                    {"Cantidad", 18, &IN_AGRUPO::cantidad, print::summed("999,999,999")},
                    {"Importe", 22, value, print::summed(value_mask)},
                    {"Firma", 34, ""}},
        .grid = true,
        .closing = {.signatures = {{"Autorizado por"}, {"Almacén"}}},
    };
    // Without a positive number, the sheet is printed with no number at all.
    if (line.no_orden > 0) layout.number = print::Field{"Salida Nº", line.no_orden};
    return layout.over(group.shares);
}
