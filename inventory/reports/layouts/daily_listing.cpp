/*
 * Lays out the movement lines of a period day by day, as two printed reports and one workbook. The
 * reports share their grouping, by date and then by sub-category, and differ in their amounts:
 * cost in the one, sale price in the other. The workbook builds its own columns and is given the
 * date, category and sub-category apart from them. Rows are fetched from the listing by its `size`
 * and `row`. Where `e_s` is asked for, whatever is not `e_s_entry` is laid out as an exit.
 */
#include "inventory/reports/layouts/daily_listing.h"

#include "inventory/reports/layouts/listing_columns.h"

namespace {

using namespace listed;

// Full name in one column; the workbook splits the same receiver into name and surname.
Column receiver(const QString& heading) {
    return {heading, 40, [](const ListedLine& line) { return line.receiver.full(); }};
}

/// A day holds few lines of each sub-category, so its category shares the heading.
std::vector<Group> days_and_sub_categories() {
    const auto sub_category = [](const ListedLine& line) {
        // With four strings in one call the markers are filled in a single pass, so a "%1" inside
        // a name stays as it is. Category 3 "Pinturas" with sub-category 12 "Esmaltes" reads "3 -
        // Pinturas   /   12 - Esmaltes".
        return QString("%1 - %2   /   %3 - %4")
            .arg(QString::number(line.no_cate), line.nom_cate, QString::number(line.no_scate),
                 line.nom_scate);
    };
    // Dates come first, since sub-categories are told apart within a day. The second group has
    // just a key: the text built above, whose numbers keep apart two sub-categories of the same
    // name.
    return {{.key = &ListedLine::fecha,
             .heading = [](const ListedLine& line) { return "Fecha: " + date_text(line.fecha); },
             .subtotal = [](const ListedLine& line) { return "Total del " + date_text(line.fecha); }},
            {.key = sub_category}};
}

std::vector<sheet::Column<ListedLine>> sheet_columns(Whole e_s) {
    const bool entries = e_s == e_s_entry;
    std::vector<sheet::Column<ListedLine>> columns;
    const auto add = [&](const char* heading, sheet::Cell<ListedLine> cell) {
        columns.push_back({.heading = heading, .cell = std::move(cell)});
    };
    add("No. Categoria", &ListedLine::no_cate);
    add("Categoria", &ListedLine::nom_cate);
    add("No. Sub Categoria", &ListedLine::no_scate);
    add("Sub Categoria", &ListedLine::nom_scate);
    add("Fecha", &ListedLine::fecha);
    // The supplier stands before the receiver on an entry, the destination after the receiver on
    // an exit. Both come from the same two fields, so just one of these blocks may run.
    if (entries) {
        add("No. Proveedor", &ListedLine::no_party);
        add("Nombre del Proveedor", &ListedLine::nom_party);
    }
    add("No. Responsable", &ListedLine::no_empe);
    add("Nombre Responsable", [](const ListedLine& line) { return line.receiver.nom_emp; });
    add("Apellido Resposable", [](const ListedLine& line) { return line.receiver.ap_pat; });
    if (!entries) {
        add("No. Destino", &ListedLine::no_party);
        add("Destino", &ListedLine::nom_party);
    }
    add("Código", &ListedLine::cod_prod);
    add("Descripción", &ListedLine::nom_prod);
    add("Cantidad", &ListedLine::cantidad);
    add("Unidad", &ListedLine::nom_unid);
    add("Costo Unit. (Bs)", &ListedLine::costo_bs);
    add("Importe (Bs)", &ListedLine::importe_bs);
    return columns;
}

} // namespace

// The nine widths add up to 292, against 290 in the sales report, so a wider column has to be paid
// for by another.
print::Report daily_report(const Listing& listing, Whole e_s, Period period) {
    const bool entries = e_s == e_s_entry;
    return over(
        {.name = entries ? "in_ent_p" : "in_sal_p",
         .title = entries ? "DETALLE DIARIO DE ENTRADAS AL ALMACÉN" : "DETALLE DIARIO DE SALIDAS DEL ALMACÉN",
         .subtitles = {listing_period(period)},
         .paper = print::Paper::landscape,
         .columns = {document(e_s), party(entries ? "Proveedor" : "Destino", 46), receiver("Responsable"),
                     code(), description(64), unit(), quantity(), unit_cost(), value()},
         .groups = days_and_sub_categories()},
        listing);
}

// Takes no `e_s`, as a sale is an exit. The price is masked but not summed, because a total of
// unit prices means nothing, while the amounts do add up.
print::Report daily_sales_report(const Listing& listing, Period period) {
    return over(
        {.name = "in_rventas",
         .title = "DETALLE DIARIO DE VENTAS",
         .subtitles = {listing_period(period)},
         .paper = print::Paper::landscape,
         .columns = {document(e_s_exit),
                     party("Cliente", 46),
                     receiver("Vendedor"),
                     code(),
                     description(64),
                     unit(),
                     quantity(),
                     {"Precio de venta (Bs)", 22, &ListedLine::pvta_bs, print::masked(value_mask)},
                     {"Importe de venta (Bs)", 27, &ListedLine::imp_vta_bs, print::summed(value_mask)}},
         .groups = days_and_sub_categories()},
        listing);
}

// The date heading is a prefix with the field that completes it, so its trailing space must stay.
sheet::Workbook daily_workbook(const Listing& listing, Whole e_s) {
    return sheet::workbook<ListedLine>(
        {.columns = sheet_columns(e_s),
         .days = {e_s == e_s_entry ? "DETALLE DE INGRESOS DIARIOS AL ALMACEN  FECHA : "
                                   : "DETALLE DE SALIDAS DIARIOS DEL ALMACEN  FECHA : ",
                  &ListedLine::fecha},
         .category = {&ListedLine::no_cate, &ListedLine::nom_cate},
         .sub_category = {&ListedLine::no_scate, &ListedLine::nom_scate}},
        listing.size, listing.row);
}
