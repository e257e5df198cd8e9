/*
 * Writes the small year as tables from records held in code. Catalogue, staff and party tables
 * come from literal rows, while each document is a header with its lines, built by line_of and
 * completed by bought or sold. lay_down_documents then flattens the documents into a header table
 * and a line table. The figures are literals that depend on one another: a changed movement alters
 * the average cost of later exits and the closing figures in the item list, so these must be
 * worked out again together.
 */
#include "tests/inventory/reports/small_year.h"

namespace small_year {
namespace {

using dbf::create_table;

// Stock, value and average cost are those after the last document: 1-1 ends with 100 units worth
// 1296, so 12.96 each. Where two more figures follow, the first times the stock gives the second,
// as 20 × 100 = 2000. 007 ends with no units but 0.001 of value, since 10 less three exits of
// 3.333 leaves that remainder.
const std::vector<IN_ITEMS> items{
    {"1-1", "CLAVO DE 2 PULGADAS", "KG", 1, 1, 1, 100, 1296, 12.96_d, 20, 2000},
    {"1-10", "TORNILLO GALVANIZADO", "PZA", 1, 1, 10, 50, 100, 2, 3, 150},
    {"007", "PINTURA BLANCA", "LATA", 1, 2, 0, 0, 0.001_d, 3.333333_d},
    {acid, "ÁCIDO SULFÚRICO", "LITRO", 2, 1, 0, 2, 184.4_d, 92.2_d, 150, 300},
    {"L-1", "LIJA FINA", "HOJA", 1, 9, 0, 10, 15, 1.5_d},
    {"P-1", "=PAPEL BOND", "RESMA", 10, 1, 0, 10, 261, 26.1_d},
    {"P-2", "PAPEL CARBÓNICO", "CAJA", 10, 1},
};

/// How the lines name the two items that the catalogue no longer names so.
const std::vector<IN_ITEMS> former_items{{"1-10", "TORNILLO", "UNIDAD"}, {"X-9", "ARTÍCULO RETIRADO", "PZA"}};

struct Document {
    IN_GLOSA header;
    std::vector<IN_TRANS> lines;
};

// Fills only the item, quantity and cost fields; the document's own fields are added in
// lay_down_documents. The code must be in one of the two lists.
IN_TRANS line_of(const QString& code, Decimal<2> quantity, Decimal<6> cost, Decimal<3> value) {
    // The former names are searched first, so a line of 1-10 says TORNILLO and UNIDAD although the
    // catalogue now says TORNILLO GALVANIZADO and PZA.
    auto item = std::ranges::find(former_items, code, &IN_ITEMS::cod_prod);
    if (item == former_items.end()) item = std::ranges::find(items, code, &IN_ITEMS::cod_prod);
    return {.cod_prod = code,
            .nom_prod = item->nom_prod,
            .nom_unid = item->nom_unid,
            .cantidad = quantity,
            .costo_bs = cost,
            .importe_bs = value};
}

// The unit price is the invoiced amount over the quantity, which must not be zero: 400 / 20 = 20.
// The line's value is the invoiced amount less IVA, 400 - 52 = 348, and its cost is 348 / 20 =
// 17.4. A receipt passes no IVA and keeps zero.
IN_TRANS bought(IN_TRANS line, Decimal<2> invoiced, Decimal<3> iva = {}) {
    line.imp_fac_bs = invoiced;
    line.precio_bs = divide<3>(invoiced, line.cantidad);
    line.imp_iva_bs = iva;
    return line;
}

// The sale amount comes from price and quantity, apart from the cost already in the line: 4 at 20
// gives 80, with IVA of 10.4. A price of 0 gives a sale amount of 0 while the cost stays.
IN_TRANS sold(IN_TRANS line, Decimal<3> price, Decimal<3> iva = {}) {
    line.pvta_bs = price;
    line.imp_vta_bs = multiply<3>(price, line.cantidad);
    line.imp_iva_bs = iva;
    return line;
}

// The day comes before the month, as in the table of the header file: day(29, 2) is 29 February,
// which 2016 has.
Date day(int of_month, int month) {
    return {2016, month, of_month};
}

/// In stored order.
std::vector<Document> documents() {
    // clang-format off
    return {
        {{.e_s = 1, .no_orden = 1, .no_corre = 1, .f_r = "R", .no_fact = 1, .fecha = day(1, 1),
          .ref = "INVENTARIO INICIAL", .no_fuente = 1, .no_tmov = 1, .no_prov = 1, .no_empa = 2, .no_empe = 1},
         {bought(line_of("1-1", 100, 10, 1000), 1000),
          bought(line_of("1-10", 50, 2, 100), 100),
          bought(line_of("007", 3, 3.333333_d, 10), 10)}},
        {{.e_s = 2, .no_orden = 1, .no_corre = 2, .no_fact = 11, .fecha = day(29, 2),
          .ref = "ENCOFRADO", .no_fuente = 1, .no_tmov = 1, .no_clie = 1, .no_empa = 2, .no_empe = 1},
         {line_of("1-1", 20, 10, 200),
          line_of("007", 1, 3.333333_d, 3.333_d)}},
        {{.e_s = 1, .no_orden = 2, .no_corre = 3, .f_r = "F", .no_fact = 4501, .fecha = day(1, 3),
          .ref = "COMPRA DE MARZO", .no_fuente = 2, .no_tmov = 2, .no_prov = 2, .no_empa = 1, .no_empe = 2},
         {bought(line_of("1-1", 20, 17.4_d, 348), 400, 52),
          bought(line_of(acid, 10, 87, 870), 1000, 130)}},
        {{.e_s = 2, .no_orden = 3, .no_corre = 5, .no_fact = 13, .fecha = day(10, 3),
          .ref = "DOTACIÓN", .no_fuente = 1, .no_tmov = 1, .no_clie = 1, .no_empa = 2, .no_empe = group_mark},
         {line_of("1-1", 6, 11.48_d, 68.88_d)}},
        {{.e_s = 2, .no_orden = 4, .no_corre = 6, .f_r = "F", .no_fact = 701, .fecha = day(20, 3),
          .ref = "VENTA CON FACTURA", .no_tmov = 2, .no_clie = 2, .no_empa = 1, .no_empe = 2, .no_venta = 1},
         {sold(line_of("1-1", 4, 11.48_d, 45.92_d), 20, 10.4_d),
          sold(line_of("007", 1, 3.333333_d, 3.333_d), 0),
          sold(line_of(acid, 4, 87, 348), 150, 78)}},
        {{.e_s = 1, .no_orden = 3, .no_corre = 7, .f_r = "R", .no_fact = 88, .fecha = day(31, 3),
          .ref = "COMPRA SIN FACTURA", .no_fuente = 1, .no_tmov = 2, .no_prov = 99, .no_empa = 2, .no_empe = 1},
         {bought(line_of(acid, 4, 100, 400), 400),
          bought(line_of("X-9", 5, 5.001_d, 25.005_d), 25.01_d),
          bought(line_of("L-1", 10, 1.5_d, 15), 15)}},
        {{.e_s = 2, .no_orden = 5, .no_corre = 8, .no_fact = 15, .fecha = day(25, 3),
          .ref = "LABORATORIO", .no_fuente = 2, .no_tmov = 1, .no_clie = 99, .no_empa = 2, .no_empe = 1},
         {line_of(acid, 8, 92.2_d, 737.6_d)}},
        {{.e_s = 2, .no_orden = 6, .no_corre = 9, .f_r = "R", .no_fact = 702, .fecha = day(31, 3),
          .ref = "VENTA CON RECIBO", .no_tmov = 2, .no_clie = 1, .no_empa = 2, .no_empe = 1, .no_venta = 2},
         {sold(line_of("1-1", 5, 11.48_d, 57.4_d), 18)}},
        {{.e_s = 1, .no_orden = 4, .no_corre = 10, .f_r = "F", .no_fact = 4620, .fecha = day(1, 4),
          .ref = "COMPRA DE ABRIL", .no_fuente = 1, .no_tmov = 2, .no_prov = 1, .no_empa = 2, .no_empe = 1},
         {bought(line_of("1-1", 25, 17.4_d, 435), 500, 65),
          bought(line_of("P-1", 10, 26.1_d, 261), 300, 39)}},
        {{.e_s = 2, .no_orden = 2, .no_corre = 4, .no_fact = 12, .fecha = day(10, 3),
          .ref = "TECHADO", .no_fuente = 2, .no_tmov = 1, .no_clie = 1, .no_empa = 1, .no_empe = 2},
         {line_of("1-1", 10, 11.48_d, 114.8_d),
          line_of("007", 1, 3.333333_d, 3.333_d)}},
    };
    // clang-format on
}

void lay_down_documents(const QString& folder) {
    std::vector<IN_GLOSA> headers;
    std::vector<IN_TRANS> lines;
    // Header and lines are taken by value, so both can be completed here before they are stored.
    for (auto [header, own_lines] : documents()) {
        // Set before the header is stored and copied, so that the header and its lines carry the
        // same rate.
        header.tc = 6.96_d;
        headers.push_back(header);
        for (IN_TRANS& line : own_lines) {
            // Gives the line the number, date and parties of its document, which line_of leaves
            // unset.
            dbf::copy_fields(header, line);
            lines.push_back(line);
        }
    }
    create_table<IN_GLOSA>(folder, headers);
    create_table<IN_TRANS>(folder, lines);
}

// One person's part of the group exit, document 3 of 10/03. The two parts must add up to its
// single line: 4 + 2 = 6 units and 45.92 + 22.96 = 68.88, both at 11.48 each. The name comes from
// items[0], so 1-1 must stay first in that list.
IN_AGRUPO share_of(const IN_PERSO& person, Whole quantity, Decimal<3> value) {
    return {
        person.no_emp, person.ap_pat,     person.ap_mat, person.nom_emp, quantity, e_s_exit,   3,
        "1-1",         items[0].nom_prod, "KG",          11.48_d,        value,    day(10, 3), person.no_emp};
}

} // namespace

void lay_down(const QString& folder) {
    // The categories are stored as 2, 1, 10, so a report that lists them by number or by name
    // cannot get that order from the table itself.
    create_table<IN_CATE>(folder, {{2, "QUÍMICOS"}, {1, "FERRETERÍA"}, {10, "PAPELERÍA"}});
    create_table<IN_SCATE>(folder, {{2, "QUÍMICOS", 1, "ÁCIDOS"},
                                    {1, "FERRETERÍA", 1, "CLAVOS Y TORNILLOS"},
                                    {1, "FERRETERÍA", 2, "PINTURAS"},
                                    {10, "PAPELERÍA", 1, "PAPEL"}});
    create_table<IN_ITEMS>(folder, items);

    // Kept in a variable because the shares of the group exit below repeat the names of the same
    // two people.
    const std::vector<IN_PERSO> staff{{1, "MAMANI", "QUISPE", "JUAN"}, {2, "ÁLVAREZ", "PEÑA", "ROSA"}};
    create_table<IN_PERSO>(folder, staff);
    create_table<IN_CLIE>(folder, {{1, "CONSTRUCTORA ILLIMANI"}, {2, "CURTIEMBRE ÑUFLO"}});
    create_table<IN_PROV>(folder, {{1, "IMPORTADORA ANDINA"}, {2, "QUÍMICA DEL SUR"}});
    create_table<IN_PROYECTO>(folder, {{1, "PUENTE NORTE"}, {2, "ESCUELA CENTRAL"}});
    create_table<CN_FUENT>(folder, {{1, "RECURSOS PROPIOS"}, {2, "CRÉDITO BANCARIO"}});
    create_table<IN_TENT>(folder, {{1, "INVENTARIO INICIAL"}, {2, "COMPRA"}});
    create_table<IN_TSAL>(folder, {{1, "CONSUMO"}, {2, "VENTA"}});

    lay_down_documents(folder);
    // Created without rows, because the files must exist even when empty: the kardex summary
    // screen does not open without IN_E_S_P.
    create_table<IN_E_S_P>(folder);
    create_table<IN_ORD_P>(folder);
    create_table<IN_AGRUPO>(folder, {share_of(staff[0], 4, 45.92_d), share_of(staff[1], 2, 22.96_d)});
}

} // namespace small_year
