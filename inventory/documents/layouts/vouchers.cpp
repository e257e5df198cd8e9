#include "inventory/documents/layouts/vouchers.h"

#include "platform/print/layout.h"

print::Report entry_voucher(const Document& entry, const HeaderNames& names) {
    const IN_GLOSA& header = entry.header;
    const Totals totals = totals_of(entry.lines);
    print::Layout<IN_TRANS> layout{
        .name = "IN_ORDEN",
        .title = "NOTA DE INGRESO A ALMACÉN",
        .subtitles = {"(Expresado en Bolivianos)"},
        .number = print::Field{"Ingreso Nº", header.no_orden},
        .fields = {{"Fecha", header.fecha},
                   {header.f_r == f_r_invoice ? "Factura del proveedor" : "Nota de recepción",
                    header.no_fact},
                   {"Tipo de cambio", header.tc},
                   {"Proveedor", names.party},
                   {"Tipo de ingreso", names.type},
                   {"Fuente (recursos)", names.source}},
        .columns = {{"Código", 24, &IN_TRANS::cod_prod},
                    {"Descripción", 56, &IN_TRANS::nom_prod},
                    {"Unidad", 16, &IN_TRANS::nom_unid},
                    {"Cantidad", 18, &IN_TRANS::cantidad, print::masked("999,999,999.99")},
                    {"Según documento|Precio U.", 18, &IN_TRANS::precio_bs, print::masked("999,999,999.999")},
                    {"Según documento|Total", 20, &IN_TRANS::imp_fac_bs, print::masked("999,999,999.99")},
                    {"Al costo|Costo U.", 21, &IN_TRANS::costo_bs, print::masked("999,999,999.999999")},
                    {"Al costo|Sub total", 21, &IN_TRANS::importe_bs, print::masked("999,999,999.999")}},
        .closing = {.totals = {{"Total del documento", totals.imp_fac_bs, "999,999,999.99"},
                               {"Crédito fiscal IVA", totals.imp_iva_bs, "999,999,999.999"},
                               {"Total ingresado al costo", totals.importe_bs, "999,999,999.999"}},
                    .signatures = {{"Autorizado por", names.authoriser},
                                   {"Entregado a", names.receiver},
                                   {"Contabilidad"}}},
    };
    if (header.no_oc > 0) layout.fields.push_back({"Orden de compra", header.no_oc});
    layout.fields.push_back({"Concepto", header.ref});
    return layout.over(entry.lines);
}
