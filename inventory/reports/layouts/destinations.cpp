/*
 * Prints who received one item: the item in the fields at the head, then a row for each receiver
 * with quantity and cost summed. The row whose `no_empe` is `group_mark` stands for issues to
 * groups of people and is worded by the two lambdas.
 */
#include "inventory/reports/layouts/destinations.h"

#include "common/data/figure_formats.h"
#include "inventory/reports/layouts/period_texts.h"
#include "platform/print/layout.h"

print::Report destinations_report(const Destinations& destinations) {
    // The mark is no employee number, so its cell is left empty instead of printing it.
    const auto number = [](const ReceiverTotal& row) {
        return row.no_empe == group_mark ? Value{} : Value{row.no_empe};
    };
    // The fixed text is made a QString so that both branches have one type.
    const auto name = [](const ReceiverTotal& row) {
        return row.no_empe == group_mark ? QString("(Salidas a grupos de personas)") : row.nom_empe;
    };
    return print::Layout<ReceiverTotal>{
        .name = "IN_PERS_DET",
        .title = destinations_title,
        .subtitles = {listing_period(destinations.period)},
        .fields = {{"Código", destinations.cod_prod},
                   {"Unidad", destinations.nom_unid},
                   {"Descripción", destinations.nom_prod}},
        .columns = {{"Nº de empleado", 22, number, {.align = print::Align::right}},
                    {"Entregado a", 108, name},
                    {"Cantidad", 28, &ReceiverTotal::cantidad, print::summed(quantity_mask)},
                    {"Importe al costo (Bs)", 32, &ReceiverTotal::importe_bs, print::summed(value_mask)}},
    }
        .over(destinations.receivers);
}
