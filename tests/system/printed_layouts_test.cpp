// Every printed layout over a busy year: the longest texts that the fields hold, the largest amounts that
// they hold, and enough rows for several pages. Each page must carry its headings whole, and nothing may be
// cut off, spill off the paper or print over something else.

#include "inventory/catalogue/layouts/code_lists.h"
#include "inventory/catalogue/layouts/item_layouts.h"
#include "inventory/documents/layouts/group_list.h"
#include "inventory/documents/layouts/vouchers.h"
#include "inventory/parties/layouts/party_lists.h"
#include "inventory/pending/layouts/pending_layouts.h"
#include "inventory/reports/layouts/balance_layouts.h"
#include "inventory/reports/layouts/daily_listing.h"
#include "inventory/reports/layouts/destinations.h"
#include "inventory/reports/layouts/document_summary.h"
#include "inventory/reports/layouts/grouped_listings.h"
#include "inventory/reports/layouts/kardex_layouts.h"
#include "inventory/utilities/layouts/calendar_layouts.h"
#include "inventory/utilities/layouts/revaluation_layouts.h"
#include "platform/print/output/pages.h"
#include "platform/print/output/printing.h"
#include "tests/support/support.h"

#include <QDir>
#include <QRegularExpression>

namespace {

const Period year{Date(2026, 1, 1), Date(2026, 12, 31)};

// The largest figures of each kind that the printed masks show; an invoice amount holds no more than
// 9,999,999.99.
constexpr Decimal<2> most_quantity = 999'999'999.99_d;
constexpr Decimal<6> most_unit_cost = 999'999'999.999999_d;
constexpr Decimal<3> most_value = 999'999'999.999_d;
constexpr Decimal<2> most_invoice = 9'999'999.99_d;
constexpr Decimal<3> most_price = 999'999'999.999_d;
constexpr Whole most_number = 999'999'999;
constexpr Whole most_invoice_number = 999'999'999'999;

const QStringList words{"TUBERÍA", "GALVANIZADA",  "ÑANDUTÍ", "CIGÜEÑAL", "PEÑAFIEL",  "ÁNGULO",
                        "CAÑERÍA", "IBÁÑEZ",       "LÁMINA",  "ACERO",    "PIÑÓN",     "ESPAÑOLA",
                        "MUÑOZ",   "CONSTRUCCIÓN", "GÜEMES",  "CÁÑAMO",   "ZAPATERÍA", "MONTAÑA"};

/// Exactly `width` characters of Spanish words, ending in `tag`, which the checks look for: a text cut short
/// loses it.
QString longest(int width, const QString& tag, int seed = 0) {
    QString text;
    for (int i = seed; text.size() < width; ++i) text += words[i % words.size()] + ' ';
    text = text.left(width - tag.size() - 1);
    if (text.endsWith(' ')) text[text.size() - 1] = 'S';
    return text + ' ' + tag;
}

QString tag(const char* kind, std::size_t index) {
    return QString("%1%2").arg(kind).arg(index, 4, 10, QChar('0'));
}

const QString company_name = longest(150, "LTDA.");

print::Letterhead letterhead() {
    return {company_name,
            "COCHABAMBA-BOLIVIA",
            "01/01/2026  AL  31/12/2026",
            {Date(2026, 12, 31), QTime(18, 45)}};
}

Date day_of(std::size_t index, std::size_t count) {
    return year.first.addDays(static_cast<qint64>(index * 364 / std::max<std::size_t>(count - 1, 1)));
}

// ---------------------------------------------------------------------------------------------------------
// What each layout gets.

constexpr std::size_t many = 150;

/// A code of twenty characters, the last five of them its number.
QString code_of(std::size_t i) {
    return longest(40, "", static_cast<int>(i)).remove(' ').left(15) + tag("-", i);
}

IN_ITEMS item(std::size_t i) {
    IN_ITEMS item{.cod_prod = code_of(i),
                  .nom_prod = longest(100, tag("P", i), static_cast<int>(i)),
                  .nom_unid = QString("CAJÑ%1").arg(i, 6, 10, QChar('0')),
                  .no_cate = static_cast<Whole>(i / 40 + 1),
                  .no_scate = static_cast<Whole>(i / 10 % 4 + 1),
                  .cantidad = most_quantity,
                  .importe_bs = most_value,
                  .costo_bs = most_unit_cost,
                  .pvta_bs = 999'999'999'999.99_d,
                  .can_min = 999'999'999.99_d,
                  .can_max = 999'999'999.99_d};
    item.nom_cate = longest(50, tag("K", item.no_cate));
    item.nom_scate = longest(50, tag("S", item.no_scate), 3);
    item.fe_ul_comp = day_of(i, many);
    item.ulcosto_bs = most_unit_cost;
    item.no_fact = most_invoice_number;
    item.factor = 9'999'999.999999_d;
    item.cost_u_rep = most_unit_cost;
    item.actual_bs = most_value;
    item.ajuste_bs = -999'999'999.999_d;
    return item;
}

std::vector<IN_ITEMS> items(std::size_t count = many) {
    std::vector<IN_ITEMS> rows;
    for (std::size_t i = 0; i < count; ++i) rows.push_back(item(i));
    return rows;
}

PrintedItems printed_items() {
    PrintedItems rows;
    for (const IN_ITEMS& one : items()) rows.push_back({one});
    return rows;
}

IN_PERSO person(std::size_t i) {
    return {.no_emp = most_number - static_cast<Whole>(i),
            .ap_pat = longest(60, tag("PA", i), 1),
            .ap_mat = longest(60, tag("MA", i), 5),
            .nom_emp = longest(60, tag("NO", i), 9),
            .ci = QString("%1-1A LA PAZ").arg(10'000'000 + i),
            .cargo = longest(60, tag("CA", i), 2),
            .fe_ing = day_of(i, many)};
}

QString full_name(std::size_t i) {
    const IN_PERSO one = person(i);
    return one.nom_emp + ' ' + one.ap_pat + ' ' + one.ap_mat;
}

HeaderNames names() {
    return {.party = longest(75, "PARTE"),
            .type = longest(60, "TIPO"),
            .source = longest(100, "ORIGEN"),
            .authoriser = full_name(1),
            .receiver = full_name(2)};
}

IN_GLOSA header(Whole e_s, const QString& f_r) {
    return {.e_s = e_s,
            .no_orden = most_number,
            .no_corre = most_number,
            .f_r = f_r,
            .no_fact = most_invoice_number,
            .fecha = Date(2026, 12, 31),
            .tc = 999.99_d,
            .ref = longest(200, "CONCEPTO"),
            .no_fuente = 99,
            .no_oc = most_number,
            .no_p = most_number,
            .no_venta = most_number};
}

IN_TRANS line(std::size_t i) {
    return {.cod_prod = item(i).cod_prod,
            .nom_prod = longest(75, tag("P", i), static_cast<int>(i)),
            .nom_unid = item(i).nom_unid,
            .cantidad = most_quantity,
            .imp_fac_bs = most_invoice,
            .precio_bs = most_price,
            .costo_bs = most_unit_cost,
            .importe_bs = most_value,
            .pvta_bs = most_price,
            .imp_vta_bs = most_value,
            .imp_iva_bs = 1'299'999.999_d};
}

Document document(Whole e_s, const QString& f_r, std::size_t lines = 60) {
    Document made{header(e_s, f_r)};
    for (std::size_t i = 0; i < lines; ++i) made.lines.push_back(line(i));
    return made;
}

GroupExit group_exit() {
    GroupExit group{line(7)};
    group.line.no_orden = most_number;
    for (std::size_t i = 0; i < 80; ++i) {
        const IN_PERSO one = person(i);
        group.shares.push_back({.no_emp = one.no_emp,
                                .ap_pat = one.ap_pat.left(15),
                                .ap_mat = one.ap_mat.left(15),
                                .nom_emp = one.nom_emp.left(14) + tag("N", i),
                                .cantidad = 9'999'999'999,
                                .cod_prod = group.line.cod_prod,
                                .importe_bs = most_value});
    }
    return group;
}

template <class Row>
std::vector<Row> parties(Whole Row::*code, QString Row::*name, int name_width) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < many; ++i) {
        Row row;
        row.*code = most_number - static_cast<Whole>(i);
        row.*name = longest(name_width, tag("N", i), static_cast<int>(i));
        row.contacto = longest(50, tag("CO", i), 4);
        row.dir = longest(100, tag("DI", i), 6);
        row.ciudad = longest(30, tag("CI", i), 8);
        row.telf = QString("(591-4) 44%1 / 7%2").arg(i, 6, 10, QChar('0')).arg(i, 7, 10, QChar('0'));
        row.fax = QString("(591-4) 44%1 INT. 1234").arg(i, 6, 10, QChar('0'));
        rows.push_back(row);
    }
    return rows;
}

template <class Row>
std::vector<Row> codes(Whole Row::*code, QString Row::*name, int name_width) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < many; ++i) {
        Row row;
        row.*code = most_number - static_cast<Whole>(i);
        row.*name = longest(name_width, tag("N", i), static_cast<int>(i));
        rows.push_back(row);
    }
    return rows;
}

std::vector<IN_SCATE> sub_categories() {
    std::vector<IN_SCATE> rows;
    for (std::size_t i = 0; i < many; ++i) {
        rows.push_back({.no_cate = static_cast<Whole>(i / 12 + 1),
                        .nom_cate = longest(60, tag("K", i / 12), 2),
                        .no_scate = static_cast<Whole>(i % 12 + 1),
                        .nom_scate = longest(60, tag("N", i), static_cast<int>(i))});
    }
    return rows;
}

EMPRESAS company() {
    EMPRESAS firm;
    firm.empresa = company_name;
    firm.ciudad = longest(15, "CBBA");
    firm.direccion = longest(100, "DOMICILIO");
    firm.no_telf = 44'251'234;
    firm.no_ruc = 999'999'999'999'999;
    return firm;
}

PendingDocument pending(Whole e_s) {
    PendingDocument made{{.e_s = e_s,
                          .fecha = Date(2026, 9, 30),
                          .tc = 999.99_d,
                          .no_oc = most_number,
                          .ref = longest(200, "REFERENCIA"),
                          .no_p = most_invoice_number,
                          .nom_clie = longest(150, "CLIENTE"),
                          .nit = 999'999'999'999'999'999}};
    for (std::size_t i = 0; i < 60; ++i) {
        const IN_TRANS one = line(i);
        made.lines.push_back({.cod_prod = one.cod_prod,
                              .nom_prod = one.nom_prod,
                              .nom_unid = one.nom_unid,
                              .cantidad = most_quantity,
                              .imp_fac_bs = most_invoice,
                              .precio_bs = most_price,
                              .imp_iva_bs = 1'299'999.99_d,
                              .pvta_bs = most_price,
                              .imppvta_bs = 999'999'999.99_d});
    }
    return made;
}

Balances balances(Grouping grouping) {
    Balances made{year, grouping};
    for (std::size_t i = 0; i < many; ++i) {
        const IN_ITEMS one = item(i);
        BalanceRow row{{most_quantity, most_value, most_quantity, most_value, most_quantity, most_value,
                        most_quantity, most_value},
                       one.cod_prod,
                       one.nom_prod,
                       one.nom_unid};
        row.no_cate = grouping == Grouping::category ? static_cast<Whole>(i + 1) : one.no_cate;
        row.nom_cate = grouping == Grouping::category ? longest(60, tag("K", i), static_cast<int>(i))
                                                      : longest(60, tag("K", one.no_cate));
        row.no_scate = grouping == Grouping::sub_category ? static_cast<Whole>(i + 1) : one.no_scate;
        row.nom_scate = grouping == Grouping::sub_category ? longest(60, tag("S", i), static_cast<int>(i))
                                                           : longest(60, tag("S", one.no_scate), 3);
        if (grouping == Grouping::sub_category) row.no_cate = static_cast<Whole>(i / 30 + 1);
        made.rows.push_back(row);
    }
    return made;
}

constexpr std::size_t listed_lines = 400;

ListedLine listed(std::size_t i, Whole e_s) {
    const IN_ITEMS one = item(i % many);
    const IN_PERSO who = person(i % 7);
    return {.no_orden = most_number - static_cast<Whole>(i / 3),
            .no_fact = most_invoice_number - static_cast<Whole>(i / 3),
            .fecha = day_of(i / 12 * 12, listed_lines),
            .no_tmov = static_cast<Whole>(i / 100 + 1),
            .nom_tmov = longest(60, tag("T", i / 100), 4),
            .no_party = most_number - static_cast<Whole>(i / 50),
            .nom_party = longest(e_s == e_s_entry ? 50 : 75, tag("N", i), static_cast<int>(i)),
            .no_empe = who.no_emp,
            .receiver = StaffName::of(who),
            .no_cate = static_cast<Whole>(i / 120 + 1),
            .nom_cate = longest(60, tag("K", i / 120)),
            .no_scate = static_cast<Whole>(i / 30 % 4 + 1),
            .nom_scate = longest(60, tag("S", i / 30 % 4 + 1), 3),
            .cod_prod = one.cod_prod,
            .nom_prod = one.nom_prod,
            .nom_unid = one.nom_unid,
            .cantidad = most_quantity,
            .imp_fac_bs = most_invoice,
            .imp_iva_bs = 1'299'999.999_d,
            .costo_bs = most_unit_cost,
            .importe_bs = most_value,
            .pvta_bs = most_price,
            .imp_vta_bs = most_value};
}

/// By date, type, category, sub-category and party, as the listings sort them. With `receiver_as_party` the
/// receivers take the party's number, so that the rows come sorted by receiver too.
Listing listing(Whole e_s, bool receiver_as_party = false) {
    return {listed_lines, [=](std::size_t i) {
                ListedLine row = listed(i, e_s);
                if (receiver_as_party) row.no_empe = row.no_party;
                return row;
            }};
}

Kardex kardex(bool controlled) {
    Kardex made{item(3), year};
    made.rows.push_back(
        {.fecha = year.first, .ref = "SALDO INICIAL", .can_sal = most_quantity, .imp_sal = most_value});
    for (std::size_t i = 0; i < 200; ++i) {
        const bool entry = i % 3 == 0;
        KardexRow row{.fecha = day_of(i, 200),
                      .e_s = entry ? e_s_entry : e_s_exit,
                      .ref = longest(entry ? 200 : 75, tag("R", i), static_cast<int>(i)),
                      .no_orden = most_number - static_cast<Whole>(i),
                      .costo_bs = most_unit_cost,
                      .can_sal = most_quantity,
                      .imp_sal = most_value,
                      .nom_unid = item(3).nom_unid};
        if (entry) {
            row.can_e = most_quantity;
            row.imp_e = most_value;
        } else {
            row.can_s = most_quantity;
            row.imp_s = most_value;
        }
        if (controlled && !entry) {
            row.no_clie = most_number;
            row.nom_clie = longest(75, tag("CL", i), 2);
        }
        made.rows.push_back(row);
    }
    return made;
}

Calendar calendar(Decimal<6> base) {
    Calendar made;
    for (int day = 1; day <= 31; ++day) {
        CalendarRow row{day};
        for (int month = 1; month <= 12; ++month)
            row.in(month) = base + Decimal<6>::from_units(day * 1371 + month * 99);
        made.push_back(row);
    }
    return made;
}

Revaluation revaluation() {
    return {{Date(2026, 12, 31), 2.512345_d}, items(), items(90)};
}

// ---------------------------------------------------------------------------------------------------------
// The checks.

struct Look {
    print::Report report;
    QStringList first; ///< on the first page
    QStringList last;  ///< on the last page
    int least_pages = 2;
};

/// Words of the texts that head every page, as pdftotext gives them.
QStringList heading_words(const print::Report& report) {
    QStringList texts{report.title};
    texts << report.subtitles;
    for (const auto& column : report.columns) texts << column.heading.split('|');
    QStringList found;
    for (const QString& text : texts) found << text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    return found;
}

QStringList printed_pages(const print::Report& report, const QString& folder) {
    const QString path = QDir(folder).filePath(report.name + ".pdf");
    print::write_pdf(report, letterhead(), path);
    return pdf_text(path).replace(QRegularExpression("[ \n]+"), " ").split('\f', Qt::SkipEmptyParts);
}

/// Every text lies within the paper's margins, none touches another, and none is shrunk past reading.
void expect_nothing_spills_or_overprints(const print::Report& report) {
    print::Pages pages(report, letterhead());
    for (int i = 0; pages.reach(i); ++i) {
        const print::Page page = pages.page(i);
        std::vector<QRectF> taken;
        for (const auto& [baseline, text, type] : page.texts) {
            const QRectF box(baseline.x(), baseline.y() - type.size * 0.8, type.width(text), type.size);
            EXPECT_TRUE(QRectF({}, page.size).adjusted(20, 20, -20, -20).contains(box))
                << report.name.toStdString() << " page " << i + 1 << ": " << text.toStdString();
            for (const QRectF& other : taken) {
                EXPECT_FALSE(other.adjusted(0.2, 0.2, -0.2, -0.2).intersects(box))
                    << report.name.toStdString() << " page " << i + 1 << ": " << text.toStdString();
            }
            taken.push_back(box);
            EXPECT_GE(type.size, 5) << report.name.toStdString() << " page " << i + 1 << ": "
                                    << text.toStdString() << " is too small to read";
        }
    }
}

void expect_good_pages(const Look& look, const QString& folder) {
    const print::Report& report = look.report;
    SCOPED_TRACE(report.name.toStdString());
    const QStringList pages = printed_pages(report, folder);
    ASSERT_GE(pages.size(), look.least_pages);

    QStringList every{"LTDA.", "01/01/2026 AL 31/12/2026"};
    every << heading_words(report);
    if (report.number) every << shown(report.number->value);
    for (int i = 0; i < pages.size(); ++i) {
        for (const QString& text : every) EXPECT_THAT(pages[i], HasText(text)) << "page " << i + 1;
        EXPECT_THAT(pages[i], HasText(QString("Página %1 de %2").arg(i + 1).arg(pages.size())));
    }
    // An item's code stands whole beside its name.
    const auto with_codes = [](QStringList texts) {
        for (const QString& text : QStringList(texts)) {
            if (QRegularExpression("^P\\d{4}$").match(text).hasMatch())
                texts << code_of(text.mid(1).toUInt());
        }
        return texts;
    };
    for (const QString& text : with_codes(look.first))
        EXPECT_THAT(pages.first(), HasText(text)) << "first page";
    for (const QString& text : with_codes(look.last)) EXPECT_THAT(pages.last(), HasText(text)) << "last page";
    expect_nothing_spills_or_overprints(report);
}

const QString quantity_text = "999,999,999.99";
const QString value_text = "999,999,999.999";
const QString cost_text = "999,999,999.999999";

std::vector<std::pair<QString, std::function<Look()>>> looks() {
    const auto voucher_header = [](const QString& number_label) {
        return QStringList{number_label, "999999999", "31/12/2026", "999999999999", "999.99",
                           "PARTE",      "TIPO",      "CONCEPTO",   tag("P", 0)};
    };
    const QStringList first_item{tag("P", 0), quantity_text};
    const QStringList last_item{tag("P", many - 1), quantity_text};
    return {
        {"IN_CATE",
         [] {
             return Look{category_list(codes(&IN_CATE::no_cate, &IN_CATE::nom_cate, 60)),
                         {tag("N", 0)},
                         {tag("N", many - 1)}};
         }},
        {"IN_UNID",
         [] {
             return Look{unit_list(codes(&IN_UNID::no_unid, &IN_UNID::nom_unid, 15)),
                         {tag("N", 0)},
                         {tag("N", many - 1)}};
         }},
        {"IN_SCATE",
         [] {
             return Look{sub_category_list(sub_categories()),
                         {tag("K", 0), tag("N", 0)},
                         {tag("K", (many - 1) / 12), tag("N", many - 1)}};
         }},
        {"in_items",
         [=] {
             return Look{stock_list(printed_items()),
                         first_item + QStringList{cost_text, value_text, tag("K", 1), tag("S", 1)},
                         last_item + QStringList{"TOTALES"}};
         }},
        {"IN_pvta",
         [=] {
             return Look{price_list(printed_items()), first_item + QStringList{"999,999,999,999.99"},
                         last_item};
         }},
        {"IN_MINMX",
         [=] {
             return Look{limit_list(printed_items()), first_item + QStringList{quantity_text}, last_item};
         }},
        {"IN_BAGRUPO",
         [] {
             return Look{group_list(group_exit(), Date(2026, 12, 31)),
                         {tag("P", 7), cost_text, tag("N", 0), "9,999,999,999"},
                         {tag("N", 79), "TOTALES", "Autorizado por", "Almacén"}};
         }},
        {"IN_ORDEN",
         [=] {
             return Look{entry_voucher(document(e_s_entry, f_r_invoice), names()),
                         voucher_header("Factura del proveedor") << "ORIGEN"
                                                                 << "Orden de compra",
                         {tag("P", 59), "Total del documento", "Autorizado por", "Contabilidad", "MA0002"}};
         }},
        {"IN_PEDID",
         [=] {
             return Look{exit_voucher(document(e_s_exit, {}), names()),
                         voucher_header("Nota de entrega") << "ORIGEN",
                         {tag("P", 59), "Total salida al costo", "Almacén", "MA0002"}};
         }},
        {"IN_Ventas",
         [=] {
             return Look{sale_voucher(document(e_s_exit, f_r_invoice), names()),
                         voucher_header("Factura"),
                         {tag("P", 59), "Total de la venta", "Recibí conforme"}};
         }},
        {"IN_Ventas2",
         [=] {
             return Look{delivery_note(document(e_s_exit, f_r_receipt), names()),
                         voucher_header("Recibo"),
                         {tag("P", 59), "Recibí conforme"}};
         }},
        {"IN_CLIE",
         [] {
             return Look{client_list(parties(&IN_CLIE::no_clie, &IN_CLIE::nom_clie, 75)),
                         {tag("N", 0), tag("DI", 0), tag("CO", 0), tag("CI", 0)},
                         {tag("N", many - 1), tag("DI", many - 1)}};
         }},
        {"IN_PROV",
         [] {
             return Look{supplier_list(parties(&IN_PROV::no_prov, &IN_PROV::nom_prov, 50)),
                         {tag("N", 0), tag("DI", 0)},
                         {tag("N", many - 1), tag("DI", many - 1)}};
         }},
        {"IN_PERSO",
         [] {
             std::vector<IN_PERSO> staff;
             for (std::size_t i = 0; i < many; ++i) staff.push_back(person(i));
             return Look{staff_list(staff),
                         {tag("PA", 0), tag("MA", 0), tag("NO", 0), tag("CA", 0)},
                         {tag("CA", many - 1)}};
         }},
        {"IN_TENT",
         [] {
             return Look{entry_type_list(codes(&IN_TENT::no_tent, &IN_TENT::nom_tent, 60)),
                         {tag("N", 0)},
                         {tag("N", many - 1)}};
         }},
        {"IN_TSAL",
         [] {
             return Look{exit_type_list(codes(&IN_TSAL::no_tsal, &IN_TSAL::nom_tsal, 60)),
                         {tag("N", 0)},
                         {tag("N", many - 1)}};
         }},
        {"IN_OC",
         [] {
             IN_PROV supplier = parties(&IN_PROV::no_prov, &IN_PROV::nom_prov, 50).front();
             return Look{order_report(pending(e_s_entry), supplier, company()),
                         {tag("N", 0), tag("CO", 0), tag("DI", 0), tag("CI", 0), "DOMICILIO"},
                         {tag("P", 59), "TOTAL Bs.", "Conformidad del proveedor"}};
         }},
        {"FC_P",
         [] {
             return Look{proforma_report(pending(e_s_exit), company()),
                         {"CLIENTE", "999999999999999999", "CBBA", "999999999999"},
                         {tag("P", 59), "TOTAL Bs.", "Conformidad del cliente"}};
         }},
        {"in_Rkard",
         [] {
             return Look{summary_report(balances(Grouping::item)),
                         {tag("P", 0), value_text},
                         {tag("P", many - 1), "TOTALES"}};
         }},
        {"in_catsC",
         [] {
             return Look{balance_report(balances(Grouping::category)),
                         {tag("K", 0), value_text},
                         {tag("K", many - 1), "TOTALES"}};
         }},
        {"in_catsS",
         [] {
             return Look{balance_report(balances(Grouping::sub_category)),
                         {tag("S", 0), tag("K", 1)},
                         {tag("S", many - 1), "TOTALES"}};
         }},
        {"in_catsI",
         [] {
             return Look{balance_report(balances(Grouping::item)),
                         {tag("P", 0), tag("K", 1), tag("S", 1)},
                         {tag("P", many - 1), "TOTALES"}};
         }},
        {"in_ent_p",
         [] {
             return Look{daily_report(listing(e_s_entry), e_s_entry, year),
                         {tag("N", 0), tag("P", 0), tag("K", 0), tag("S", 1), "NO0000", cost_text},
                         {tag("N", listed_lines - 1), "TOTALES"}};
         }},
        {"in_sal_p",
         [] {
             return Look{daily_report(listing(e_s_exit), e_s_exit, year),
                         {tag("N", 0), tag("P", 0), "MA0000"},
                         {tag("N", listed_lines - 1), "TOTALES"}};
         }},
        {"in_rventas",
         [] {
             return Look{daily_sales_report(listing(e_s_exit), year),
                         {tag("N", 0), tag("P", 0), value_text},
                         {tag("N", listed_lines - 1), "TOTALES"}};
         }},
        {"IN_PERS_DET",
         [] {
             Destinations made{item(5).cod_prod, item(5).nom_prod, item(5).nom_unid, year};
             for (std::size_t i = 0; i < many; ++i)
                 made.receivers.push_back(
                     {most_number - static_cast<Whole>(i), full_name(i), most_quantity, most_value});
             made.receivers.push_back({group_mark, {}, most_quantity, most_value});
             return Look{destinations_report(made),
                         {tag("P", 5), "MA0000", value_text},
                         {"(Salidas a grupos de personas)", "TOTALES"}};
         }},
        {"in_ORD_I",
         [] {
             DocumentSummary made{e_s_entry, "RESUMEN DE ENTRADAS AL ALMACEN", year};
             for (std::size_t i = 0; i < many; ++i)
                 made.documents.push_back({most_number - static_cast<Whole>(i), day_of(i, many),
                                           longest(200, tag("R", i), static_cast<int>(i)), f_r_invoice,
                                           most_invoice_number, most_invoice, 1'299'999.999_d, most_value});
             return Look{document_summary_report(made),
                         {tag("R", 0), "Fact. 999999999999", value_text},
                         {tag("R", many - 1), "TOTALES"}};
         }},
        {"in_PED_I",
         [] {
             DocumentSummary made{e_s_exit, "RESUMEN DE SALIDAS DEL ALMACEN", year};
             for (std::size_t i = 0; i < many; ++i)
                 made.documents.push_back({most_number - static_cast<Whole>(i),
                                           day_of(i, many),
                                           longest(200, tag("R", i), static_cast<int>(i)),
                                           {},
                                           0,
                                           {},
                                           {},
                                           most_value});
             return Look{
                 document_summary_report(made), {tag("R", 0), value_text}, {tag("R", many - 1), "TOTALES"}};
         }},
        {"IN_ENT_TIPO",
         [] {
             return Look{report_by_type(listing(e_s_entry), e_s_entry, year),
                         {tag("T", 0), tag("N", 0), "9,999,999.99"},
                         {tag("T", 3), tag("N", listed_lines - 1), "TOTALES"}};
         }},
        {"IN_SAL_TIPO",
         [] {
             return Look{report_by_type(listing(e_s_exit), e_s_exit, year),
                         {tag("T", 0), tag("N", 0)},
                         {tag("N", listed_lines - 1), "TOTALES"}};
         }},
        {"IN_ENT_SCATE",
         [] {
             return Look{report_by_sub_category(listing(e_s_entry), e_s_entry, year),
                         {tag("K", 0), tag("S", 1), tag("P", 0)},
                         {"TOTALES"}};
         }},
        {"IN_SAL_SCATE",
         [] {
             return Look{report_by_sub_category(listing(e_s_exit), e_s_exit, year),
                         {tag("K", 0), tag("P", 0)},
                         {"TOTALES"}};
         }},
        {"IN_PROV_SCATE",
         [] {
             return Look{
                 report_by_party({"REPORTE POR PROVEEDORES", listing(e_s_entry)}, Party::supplier, year),
                 {tag("N", 0), tag("P", 0)},
                 {"TOTALES"}};
         }},
        {"IN_CLIE_SCATE",
         [] {
             return Look{
                 report_by_party({"CLIENTE :" + longest(75, "UNO"), listing(e_s_exit)}, Party::client, year),
                 {"UNO", tag("N", 0), tag("P", 0)},
                 {"TOTALES"}};
         }},
        {"IN_EMPE_SCATE",
         [] {
             return Look{report_by_party({"REPORTE DE ENTREGA POR EMPLEADOS", listing(e_s_exit, true)},
                                         Party::staff, year),
                         {"NO0000", tag("P", 0)},
                         {"TOTALES"}};
         }},
        {"in_karde",
         [] {
             return Look{kardex_report(kardex(false)),
                         {tag("P", 3), "SALDO INICIAL", tag("R", 0), cost_text, value_text},
                         {tag("R", 199), "TOTALES"}};
         }},
        {"IN_SCONTROLADA",
         [] {
             return Look{controlled_report(kardex(true)),
                         {tag("P", 3), tag("R", 0), tag("CL", 1)},
                         {tag("R", 199), "TOTALES"}};
         }},
        {"CN_TC",
         [] {
             return Look{
                 rate_report(calendar(96.9_d), year, "TIPO CAMBIO EN Bs. POR UNIDAD DE DÓLAR ESTADOUNIDENSE"),
                 {"Enero", "Diciembre"},
                 {},
                 1};
         }},
        {"CN_UFV",
         [] {
             return Look{ufv_report(calendar(2.5_d), year), {"Enero", "Diciembre"}, {}, 1};
         }},
        {"in_actpu",
         [] {
             return Look{revaluation_report(revaluation()),
                         {tag("P", 0), tag("K", 1), tag("S", 1), value_text, "-999,999,999.999"},
                         {tag("P", many - 1), "Contador"}};
         }},
        {"in_item0",
         [] {
             return Look{short_items_report(revaluation()),
                         {tag("P", 0), quantity_text},
                         {tag("P", 89), "Revise su kardex."}};
         }},
    };
}

TEST(PrintedLayouts, ABusyYearPrintsWholeOnEveryPage) {
    const ScratchFolder scratch;
    const QString pictures = qEnvironmentVariable("PICTURES_FOLDER");
    const QString folder = pictures.isEmpty() ? scratch.path() : pictures;
    const auto all = looks();
    EXPECT_EQ(all.size(), 41u);
    for (const auto& [name, make] : all) {
        const Look look = make();
        EXPECT_EQ(look.report.name, name);
        expect_good_pages(look, folder);
    }
}

} // namespace
