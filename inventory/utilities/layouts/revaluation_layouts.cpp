/*
 * Presents a finished revaluation as two printed reports, each with a matching XLS sheet: the
 * stock at book and current value, and the items whose exits exceeded their stock. The first pair
 * draws on the in_stock rows and the second on ran_short, so a report and its sheet show the same
 * items. Apart from the printed totals and the rounding of one unit cost, the figures appear as
 * the revaluation left them. Both sheets go to the drive's XLS folder, which is held while they
 * are written.
 */
#include "inventory/utilities/layouts/revaluation_layouts.h"

#include "base/file_names.h"
#include "common/data/figure_formats.h"
#include "platform/print/layout.h"
#include "platform/sheet/xls.h"

namespace {

using Item = IN_ITEMS;

// Serves both the UFV in the subtitle and the factor column, with six decimals in each.
constexpr Mask factor_mask = "9,999,999.999999";

} // namespace

// Only the columns of values and the adjustment are summed. Quantities and unit costs are merely
// formatted, since adding them up across products with different units would mean nothing.
print::Report revaluation_report(const Revaluation& revaluation) {
    // The two names bind by position, so the date must remain the first member of the adjustment
    // and the UFV the second.
    const auto& [date, ufv] = revaluation.adjustment;
    return print::Layout<Item>{
        .name = "in_actpu",
        .title = "ACTUALIZACIÓN DEL INVENTARIO A VALORES CORRIENTES",
        .subtitles = {"Al " + date_text(date) + "  -  UFV " + factor_mask.format(ufv), in_bolivianos},
        .paper = print::Paper::landscape,
        .columns = {{"Código", 30, &Item::cod_prod},
                    {"Descripción", 38, &Item::nom_prod},
                    {"Unidad", 15, &Item::nom_unid},
                    {"Saldo según kardex|Cantidad", 20, &Item::cantidad, print::masked(quantity_mask)},
                    {"Saldo según kardex|Costo", 20, &Item::costo_bs, print::masked(cents_mask)},
                    {"Saldo según kardex|Valor", 22, &Item::importe_bs, print::summed(value_mask)},
                    {"Última compra|Fecha", 17, &Item::fe_ul_comp, print::centred},
                    {"Última compra|Nº doc.", 17, &Item::no_fact},
                    {"Última compra|Costo", 26, &Item::ulcosto_bs, print::masked(unit_cost_mask)},
                    {"Factor", 20, &Item::factor, print::masked(factor_mask)},
                    {"A valores corrientes|Costo", 26, &Item::cost_u_rep, print::masked(unit_cost_mask)},
                    {"A valores corrientes|Valor", 22, &Item::actual_bs, print::summed(value_mask)},
                    {"Ajuste", 23, &Item::ajuste_bs, print::summed(value_mask)}},
        .groups = {print::numbered_group("Categoría", &Item::no_cate, &Item::nom_cate),
                   print::numbered_group("Sub-categoría", &Item::no_scate, &Item::nom_scate)},
        .closing = {.signatures = {{"Encargado de almacén"}, {"Contador"}}},
    }
        .over(revaluation.in_stock);
}

void write_revaluation_sheet(const Drive& drive, const Revaluation& revaluation) {
    // The hold has to be a named variable: it then lasts until the sheet is written, whereas an
    // unnamed result would be let go at the end of this line.
    const auto held = drive.hold_xls_folder();
    // COSTO_BS goes through a function because it is rounded to two decimals, so a cost of 12.3456
    // is written as 12.35. ULCOSTO_BS and COST_U_REP are handed over as the item has them.
    sheet::write_xls<Item>(path_in(drive.xls_folder(), "INV_ACT.XLS"),
                           {{"NO_CATE", &Item::no_cate},
                            {"NOM_CATE", &Item::nom_cate, 30},
                            {"NO_SCATE", &Item::no_scate},
                            {"NOM_SCATE", &Item::nom_scate, 30},
                            {"COD_PROD", &Item::cod_prod, 20},
                            {"NOM_PROD", &Item::nom_prod, 50},
                            {"FE_UL_COMP", &Item::fe_ul_comp},
                            {"NO_FACT", &Item::no_fact},
                            {"NOM_UNID", &Item::nom_unid},
                            {"CANTIDAD", &Item::cantidad},
                            {"COSTO_BS", [](const Item& item) { return Number{rounded<2>(item.costo_bs)}; }},
                            {"IMPORTE_BS", &Item::importe_bs},
                            {"ULCOSTO_BS", &Item::ulcosto_bs},
                            {"FACTOR", &Item::factor},
                            {"COST_U_REP", &Item::cost_u_rep},
                            {"ACTUAL_BS", &Item::actual_bs},
                            {"AJUSTE_BS", &Item::ajuste_bs}},
                           revaluation.in_stock);
}

// Shows quantities only, so it needs the date of the adjustment but not its UFV. The closing
// paragraph tells the reader that the zero balance was assumed for this calculation alone, and
// that the kardex is where to look.
print::Report short_items_report(const Revaluation& revaluation) {
    return print::Layout<Item>{
        .name = "in_item0",
        .title = "ITEMS CON SALIDAS MAYORES A SU EXISTENCIA",
        .subtitles = {"Al " + date_text(revaluation.adjustment.date)},
        .columns = {{"Código", 32, &Item::cod_prod},
                    {"Descripción", 90, &Item::nom_prod},
                    {"Unidad", 20, &Item::nom_unid},
                    {"Cantidad final", 26, &Item::cantidad, print::masked(quantity_mask)}},
        .closing =
            {.paragraphs =
                 {"Solo para este cálculo, el saldo de estos items se tomó como cero tras cada salida mayor a su existencia. Revise su kardex."}},
    }
        .over(revaluation.ran_short);
}

void write_short_items_sheet(const Drive& drive, const Revaluation& revaluation) {
    // Held to the end of the function, as for the other sheet. The file name differs from that
    // one's, so both can stand in the folder together.
    const auto held = drive.hold_xls_folder();
    sheet::write_xls<Item>(path_in(drive.xls_folder(), "items_cero.XLS"),
                           {{"COD_PROD", &Item::cod_prod, 20},
                            {"NOM_PROD", &Item::nom_prod, 50},
                            {"NOM_UNID", &Item::nom_unid},
                            {"CANTIDAD", &Item::cantidad}},
                           revaluation.ran_short);
}
