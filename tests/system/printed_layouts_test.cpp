// Every printed layout over a busy year: the longest texts that the fields hold, the largest amounts that
// the masks show, accents and eñes, and enough rows for several pages. The reports are worked out by their
// rules from a year of documents in the tables; the vouchers, lists and calendars print the rows that their
// screens would hand them. Each page must carry its headings whole, and nothing may be cut off, spill off
// the paper, print over something else or shrink past reading.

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
#include "inventory/reports/rules/balances.h"
#include "inventory/reports/rules/destinations.h"
#include "inventory/reports/rules/document_summary.h"
#include "inventory/reports/rules/kardex.h"
#include "inventory/reports/rules/listings.h"
#include "inventory/reports/rules/movement_snapshot.h"
#include "inventory/utilities/layouts/calendar_layouts.h"
#include "inventory/utilities/layouts/revaluation_layouts.h"
#include "platform/print/output/pages.h"
#include "platform/print/output/printing.h"
#include "tests/support/support.h"

#include <QDir>
#include <QRegularExpression>

namespace {

// The same dates stand as text in the letterhead and in the checks of each page, so all three must
// change together.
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

// Eighteen words, most with accents, eñes or diaereses, that the long texts take in turn from a
// chosen starting word.
const QStringList words{"TUBERÍA", "GALVANIZADA",  "ÑANDUTÍ", "CIGÜEÑAL", "PEÑAFIEL",  "ÁNGULO",
                        "CAÑERÍA", "IBÁÑEZ",       "LÁMINA",  "ACERO",    "PIÑÓN",     "ESPAÑOLA",
                        "MUÑOZ",   "CONSTRUCCIÓN", "GÜEMES",  "CÁÑAMO",   "ZAPATERÍA", "MONTAÑA"};

/// Exactly `width` characters of Spanish words, ending in `tag`, which the checks look for: a text cut short
/// loses it.
QString longest(int width, const QString& tag, int seed = 0) {
    // For a width of 15 and the tag "CBBA", the words are cut to 15 - 4 - 1 = 10 characters,
    // "TUBERÍA GA", and the tag follows after a space. The width must exceed the tag's length plus
    // one. The seed picks the first word, so neighbouring rows differ.
    QString text;
    for (int i = seed; text.size() < width; ++i) text += words[i % words.size()] + ' ';
    text = text.left(width - tag.size() - 1);
    // A cut that falls just after a word would leave two spaces before the tag, which the page
    // text folds into one. "TUBERÍA " becomes "TUBERÍAS" instead, and the width stays exact.
    if (text.endsWith(' ')) text[text.size() - 1] = 'S';
    return text + ' ' + tag;
}

// Pads the index to four digits, so tag("P", 3) is "P0003". The fixed width keeps one tag from
// being found inside another of the same kind: "P1" would also match "P10", but "P0001" does not
// match "P0010".
QString tag(const char* kind, std::size_t index) {
    return QString("%1%2").arg(kind).arg(index, 4, 10, QChar('0'));
}

// Uses the word list while the program's globals are being initialised, so it has to stay below
// that list.
const QString company_name = longest(150, "LTDA.");

// The period has two spaces on each side of AL, while the page check looks for single ones,
// because runs of spaces are folded when the PDF's text is read.
print::Letterhead letterhead() {
    return {company_name,
            "COCHABAMBA-BOLIVIA",
            "01/01/2026  AL  31/12/2026",
            {Date(2026, 12, 31), QTime(18, 45)}};
}

Date day_of(std::size_t index, std::size_t count) {
    // Spreads the rows evenly over the year: index 0 falls on 1 January and the last index on day
    // 364, which is 31 December. Index 50 of 100 gives 50 x 364 / 99 = 183, hence 3 July. The
    // maximum avoids a division by zero for a single row.
    return year.first.addDays(static_cast<qint64>(index * 364 / std::max<std::size_t>(count - 1, 1)));
}

// ---------------------------------------------------------------------------------------------------------
// What each layout gets.

constexpr std::size_t many = 150;

/// A code of twenty characters, the last five of them its number.
QString code_of(std::size_t i) {
    // For item 3 the words start at "CIGÜEÑAL PEÑAFIEL"; without spaces and cut to 15 they give
    // "CIGÜEÑALPEÑAFIE", and "-0003" completes the twenty. The ending makes codes unique even when
    // the words repeat.
    return longest(40, "", static_cast<int>(i)).remove(' ').left(15) + tag("-", i);
}

// Each item depends on its index alone, so catalogue, document lines and checks can rebuild the
// same item separately. Categories change every 40 items, giving 1 to 4 for the 150, and
// sub-categories run 1 to 4, changing every ten. Item 57 is thus in category 2, sub-category 2.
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
    // A negative figure needs one more character than the largest positive one, for its sign.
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

// Numbers count down from 999,999,999, so every one keeps nine digits. The name parts start from
// different words and carry their own tags, so a missing part can be told from the others.
IN_PERSO person(std::size_t i) {
    return {.no_emp = most_number - static_cast<Whole>(i),
            .ap_pat = longest(60, tag("PA", i), 1),
            .ap_mat = longest(60, tag("MA", i), 5),
            .nom_emp = longest(60, tag("NO", i), 9),
            .ci = QString("%1-1A LA PAZ").arg(10'000'000 + i),
            .cargo = longest(60, tag("CA", i), 2),
            .fe_ing = day_of(i, many)};
}

// Comes to 182 characters, three parts of 60 and two spaces. It ends with the mother's-side tag,
// so finding "MA0002" on a voucher shows that the second person's name was printed to its end.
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

// Each figure is as wide as its field is expected to print, and the kind of paper is left to the
// caller, since vouchers differ by it.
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

// Shares the item's code and unit, but the name is made anew at 75 characters, so its tag is at
// the end of the shorter text too.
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

// Sixty lines by default, numbered from 0, so the last page of a voucher must show "P0059".
Document document(Whole e_s, const QString& f_r, std::size_t lines = 60) {
    Document made{header(e_s, f_r)};
    for (std::size_t i = 0; i < lines; ++i) made.lines.push_back(line(i));
    return made;
}

// Eighty shares of one line of item 7, so the list must open with "P0007" and end with "N0079".
// Cutting the surnames to 15 characters drops their tags, so each share is told apart by a fresh
// tag after 14 characters of the first name.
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

// Fills suppliers and clients alike: the pointers say which members hold the number and the name,
// and the contact fields must have the same names in both row types. Row 0 gets 999,999,999 and
// row 149 gets 999,999,850.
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

// The same scheme for tables that have only a number and a name.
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

// Twelve sub-categories to a category: 150 rows fill twelve categories and leave six rows in a
// thirteenth. The numbers count from 1 but the tags from 0, so the last rows show category 13 with
// the tag "K0012".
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

// The city and address end in words of their own, which the order and proforma checks look for.
EMPRESAS company() {
    EMPRESAS firm;
    firm.empresa = company_name;
    firm.ciudad = longest(15, "CBBA");
    firm.direccion = longest(100, "DOMICILIO");
    firm.no_telf = 44'251'234;
    firm.no_ruc = 999'999'999'999'999;
    return firm;
}

// Serves both supplier orders and client proformas; the kind passed in is the only difference
// between them.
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

// ---------------------------------------------------------------------------------------------------------
// A year of documents in the tables, for the reports that the rules work out from them: a hundred entries
// and a hundred exits, one exit in four a sale, of three lines each but for the one group exit, which has
// one. Item 3 moves in every document, so that its kardex runs to many pages.

constexpr std::size_t documents_a_kind = 100;
// Items below this index stay in the catalogue without moving, and the other items that documents
// move are chosen from index 4 on.
constexpr std::size_t kardex_item = 3;
constexpr std::size_t group_exit_number = 50; ///< the exit, counted from 0, that goes to a group
// Documents get this number plus 0 to 99, so each number has nine digits.
constexpr Whole first_number = 999'999'000;

IN_CATE category(Whole no_cate) {
    return {no_cate, longest(60, tag("K", no_cate))};
}

IN_SCATE sub_category(Whole no_cate, Whole no_scate) {
    // The tag joins both numbers, so category 1 with sub-category 1 gives "S0011" and 4 with 4
    // gives "S0044". It stays unique as long as sub-category numbers have one digit.
    return {no_cate, category(no_cate).nom_cate, no_scate, longest(60, tag("S", no_cate * 10 + no_scate), 3)};
}

template <class Row>
std::vector<Row> first_ten(std::vector<Row> rows) {
    // Expects at least ten rows; a shorter list would be padded with blank ones.
    rows.resize(10);
    return rows;
}

std::vector<IN_PROV> suppliers() {
    return first_ten(parties(&IN_PROV::no_prov, &IN_PROV::nom_prov, 50));
}

std::vector<IN_CLIE> clients() {
    return first_ten(parties(&IN_CLIE::no_clie, &IN_CLIE::nom_clie, 75));
}

IN_TRANS moved(std::size_t i, Whole e_s, bool sold) {
    IN_TRANS made{
        .cod_prod = code_of(i), .nom_prod = item(i).nom_prod.left(75), .nom_unid = item(i).nom_unid};
    made.costo_bs = 99.999999_d;
    // For item 3 a hundred entries of 9,999,999.99 add up to 999,999,999.00, just within the
    // largest quantity that the masks show. Each exit takes a tenth of that or less, and the entry
    // of a given day goes in before its exit, so the stock does not fall below zero.
    if (e_s == e_s_entry) {
        made.cantidad = 9'999'999.99_d;
        made.importe_bs = most_value;
        made.imp_fac_bs = most_invoice;
        made.precio_bs = 1;
        made.imp_iva_bs = 1'299'999.999_d;
    } else {
        made.cantidad = 999'999.99_d;
        made.importe_bs = 99'999'999.999_d;
    }
    // Only exits are passed as sold, so the sale price, sale amount and tax are added to the
    // exit's quantity and cost.
    if (sold) {
        made.pvta_bs = 999.999_d;
        made.imp_vta_bs = most_value;
        made.imp_iva_bs = 129'999'999.999_d;
    }
    return made;
}

/// The lines keep the first 75 characters of a concept of 200, and the reports of lines show those.
QString concept_text(const QString& tag, int seed) {
    // 75 characters ending in the tag, a space and 124 more make 200. Cutting the concept to 75
    // for a line therefore keeps the tag, and "ETC." at the far end shows whether a report prints
    // the whole of it.
    return longest(75, tag, seed) + ' ' + longest(124, "ETC.", seed + 3);
}

// Writes every table from rows worked out by index, so the checks can tell in advance which names,
// dates and numbers must appear. The folder has to be filled before the tables in it are opened.
// Tables without rows are still created, empty.
void lay_down_year(const QString& folder) {
    using dbf::create_table;
    // Inside this function the name means the local vector, not the function above that builds the
    // list of 150 for the catalogue layout.
    std::vector<IN_SCATE> sub_categories;
    for (Whole no_cate = 1; no_cate <= 4; ++no_cate) {
        for (Whole no_scate = 1; no_scate <= 4; ++no_scate)
            sub_categories.push_back(sub_category(no_cate, no_scate));
    }
    create_table<IN_CATE>(folder, {category(1), category(2), category(3), category(4)});
    create_table<IN_SCATE>(folder, sub_categories);
    std::vector<IN_ITEMS> catalogue = items();
    // The controlled kardex is printed for this item, so the item is marked in the stored
    // catalogue.
    catalogue[kardex_item].controlada = 1;
    create_table<IN_ITEMS>(folder, catalogue);
    std::vector<IN_PERSO> staff;
    // Seven people, matching the remainders by seven that pick who authorises and who receives
    // each document.
    for (std::size_t i = 0; i < 7; ++i) staff.push_back(person(i));
    create_table<IN_PERSO>(folder, staff);
    create_table<IN_CLIE>(folder, clients());
    create_table<IN_PROV>(folder, suppliers());
    create_table<IN_PROYECTO>(folder, {{1, longest(100, "PROYECTO")}, {2, longest(100, "OBRA", 5)}});
    create_table<CN_FUENT>(folder, {{1, longest(40, "FUENTE")}, {2, longest(40, "CRÉDITO", 5)}});
    create_table<IN_TENT>(
        folder, {{1, longest(60, "TE0001")}, {2, longest(60, "TE0002", 4)}, {3, longest(60, "TE0003", 8)}});
    create_table<IN_TSAL>(
        folder, {{1, longest(60, "TS0001")}, {2, longest(60, "TS0002", 4)}, {3, longest(60, "TS0003", 8)}});

    std::vector<IN_GLOSA> headers;
    std::vector<IN_TRANS> lines;
    std::vector<IN_AGRUPO> shares;
    // One sequence runs through both kinds: entry d gets 2d + 1 and exit d gets 2d + 2. Ordered by
    // sequence, the kardex thus starts with entry 0 and ends with exit 99.
    Whole no_corre = 0;
    for (std::size_t d = 0; d < documents_a_kind; ++d) {
        for (const Whole e_s : {e_s_entry, e_s_exit}) {
            const bool entry = e_s == e_s_entry;
            // Exits 0, 4, 8 and so on up to 96 are sales, 25 in all. The group exit, number 50, is
            // not a multiple of four and so is a plain exit.
            const bool sold = !entry && d % 4 == 0;
            const bool grouped = !entry && d == group_exit_number;
            // Entries alternate between invoices for even d and receipts for odd d. Sales fall
            // only on even d, so all of them are invoices, and the other exits carry no paper. The
            // receiver is the person after the authoriser, the seventh being followed by the
            // first, so the two differ.
            IN_GLOSA header{.e_s = e_s,
                            .no_orden = first_number + static_cast<Whole>(d),
                            .no_corre = ++no_corre,
                            .f_r = entry || sold ? (d % 2 ? f_r_receipt : f_r_invoice) : QString(),
                            .no_fact = most_invoice_number - static_cast<Whole>(d),
                            .fecha = day_of(d, documents_a_kind),
                            .tc = 6.96_d,
                            .ref = concept_text(tag(entry ? "RE" : "RS", d), static_cast<int>(d)),
                            .no_fuente = static_cast<Whole>(d % 2 + 1),
                            .no_tmov = static_cast<Whole>(d % 3 + 1),
                            .no_prov = entry ? suppliers()[d % 10].no_prov : 0,
                            .no_clie = entry ? 0 : clients()[d % 10].no_clie,
                            .no_empa = person(d % 7).no_emp,
                            .no_empe = grouped ? group_mark : person((d + 1) % 7).no_emp,
                            .no_venta = sold ? static_cast<Whole>(d / 4 + 1) : 0};
            headers.push_back(header);
            std::vector<std::size_t> moving{kardex_item};
            // Two more items per document, taken in pairs: document 0 moves items 4 and 5,
            // document 72 moves 148 and 149, and document 73 starts again at 4 and 5. All items
            // from 4 to 149 are reached within the hundred documents.
            if (!grouped) moving.insert(moving.end(), {4 + 2 * d % 146, 4 + (2 * d + 1) % 146});
            for (const std::size_t i : moving) {
                IN_TRANS line = moved(i, e_s, sold);
                dbf::copy_fields(header, line);
                // Set after the header's fields are copied, so that the line ends up with the
                // shortened concept.
                line.ref = header.ref.left(75);
                lines.push_back(line);
            }
            if (grouped) {
                // The group's members are the same seven people as the staff table. The
                // initialisers go by position, so they must follow the field order of the table's
                // row.
                for (std::size_t i = 0; i < 7; ++i) {
                    const IN_PERSO who = person(i);
                    shares.push_back({who.no_emp,
                                      who.ap_pat.left(15),
                                      who.ap_mat.left(15),
                                      who.nom_emp.left(20),
                                      1,
                                      e_s,
                                      header.no_orden,
                                      code_of(kardex_item),
                                      {},
                                      {},
                                      99.999999_d,
                                      99.999_d,
                                      header.fecha,
                                      who.no_emp});
                }
            }
        }
    }
    create_table<IN_GLOSA>(folder, headers);
    create_table<IN_TRANS>(folder, lines);
    create_table<IN_AGRUPO>(folder, shares);
    create_table<IN_E_S_P>(folder);
    create_table<IN_ORD_P>(folder);
}

template <class T>
T answer(Outcome<T> outcome) {
    if (const auto refusal = outcome.refusal()) ADD_FAILURE() << refusal->text.toStdString();
    return std::move(*outcome);
}

/// The texts of a few parties, each whole on the pages.
QStringList named(const char* kind, std::size_t count) {
    QStringList tags;
    for (std::size_t i = 0; i < count; ++i) tags << tag(kind, i);
    return tags;
}

/// The names of the items that the documents of a kind move: all but the first three, and on exits but the
/// two that the group exit leaves out.
QStringList item_names(Whole e_s = e_s_entry) {
    QStringList tags;
    for (std::size_t i = kardex_item; i < many; ++i) {
        // The group exit is number 50, so it would have moved items 4 + 100 = 104 and 5 + 100 =
        // 105. No other exit reaches that pair, because the pairs repeat only after 73 documents.
        // Entries thus give 147 names and exits 145.
        const bool left_out = i >= 4 + 2 * group_exit_number && i <= 5 + 2 * group_exit_number;
        if (e_s == e_s_entry || !left_out) tags << tag("P", i);
    }
    return tags;
}

// Fills all 31 days of all twelve months, including days that do not exist, so the grid is printed
// full. The steps make every cell different: day 1 of month 1 adds 0.001470 and day 31 of month 12
// adds 0.043689.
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
    // The main list has 150 items and the second only 90, so the report of the second list must
    // end with "P0089".
    return {{Date(2026, 12, 31), 2.512345_d}, items(), items(90)};
}

// ---------------------------------------------------------------------------------------------------------
// The checks.

struct Look {
    print::Report report;
    QStringList first;    ///< on the first page
    QStringList last;     ///< on the last page
    QStringList anywhere; ///< each on some page
    // Two pages by default, so that headings and totals are tested across a page break; layouts
    // that fit on one page lower it to 1.
    int least_pages = 2;
};

/// Words of the texts that head every page, as pdftotext gives them.
QStringList heading_words(const print::Report& report) {
    // A bar in a column heading separates its parts. Words are looked for one by one, because a
    // heading that wraps does not come out of the PDF as one run of text. Their order is therefore
    // not checked.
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
    // Only spaces and line breaks are folded. The form feed must survive, as it is what separates
    // the pages, and the empty piece after the last one is dropped.
    return pdf_text(path).replace(QRegularExpression("[ \n]+"), " ").split('\f', Qt::SkipEmptyParts);
}

/// Every text lies within the paper's margins, none touches another, and none is shrunk past reading.
void expect_nothing_spills_or_overprints(const print::Report& report) {
    // Lays the report out again in memory instead of reading the PDF, because positions and type
    // sizes are needed here, not just words.
    print::Pages pages(report, letterhead());
    for (int i = 0; pages.reach(i); ++i) {
        const print::Page page = pages.page(i);
        // Starts empty for each page, so texts are compared only with those on the same page, each
        // pair once.
        std::vector<QRectF> taken;
        for (const auto& [baseline, text, type] : page.texts) {
            // The box reaches 0.8 of the type size above the baseline and 0.2 below it. For size
            // 10 on a baseline at 100 it runs from 92 to 102.
            const QRectF box(baseline.x(), baseline.y() - type.size * 0.8, type.width(text), type.size);
            EXPECT_TRUE(QRectF({}, page.size).adjusted(20, 20, -20, -20).contains(box))
                << report.name.toStdString() << " page " << i + 1 << ": " << text.toStdString();
            for (const QRectF& other : taken) {
                // The earlier box is drawn in by 0.2 on each side, so neighbours that merely
                // touch, or overlap by a rounding error, are not reported.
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
    // Must stop the check when it fails, since the first and last pages are taken from the list
    // further on.
    ASSERT_GE(pages.size(), look.least_pages);

    // What each page must repeat: the end of the company's name, which is lost if the name is cut,
    // the period, all heading words, and the document number where the report has one.
    QStringList every{"LTDA.", "01/01/2026 AL 31/12/2026"};
    every << heading_words(report);
    if (report.number) every << shown(report.number->value);
    for (int i = 0; i < pages.size(); ++i) {
        for (const QString& text : every) EXPECT_THAT(pages[i], HasText(text)) << "page " << i + 1;
        EXPECT_THAT(pages[i], HasText(QString("Página %1 de %2").arg(i + 1).arg(pages.size())));
    }
    // An item's code stands whole beside its name.
    const auto with_codes = [](QStringList texts) {
        // Walks over a copy, because appending to the list while iterating over it could
        // invalidate the loop. Only a P followed by exactly four digits is an item: "P0003" adds
        // the code of item 3, while "PA0003" belongs to a person and is left alone.
        for (const QString& text : QStringList(texts)) {
            if (QRegularExpression("^P\\d{4}$").match(text).hasMatch())
                texts << code_of(text.mid(1).toUInt());
        }
        return texts;
    };
    for (const QString& text : with_codes(look.first))
        EXPECT_THAT(pages.first(), HasText(text)) << "first page";
    // Joined, so that a text counts wherever it falls and the page breaks may shift without
    // upsetting the check.
    const QString all = pages.join(' ');
    for (const QString& text : with_codes(look.anywhere)) EXPECT_THAT(all, HasText(text)) << "anywhere";
    for (const QString& text : with_codes(look.last)) EXPECT_THAT(pages.last(), HasText(text)) << "last page";
    expect_nothing_spills_or_overprints(report);
}

// The largest figures as the masks print them, with their separators; they must agree with the
// constants that fill the rows.
const QString quantity_text = "999,999,999.99";
const QString value_text = "999,999,999.999";
const QString cost_text = "999,999,999.999999";

/// The year's reports read `tables` and the snapshots as they are called.
std::vector<std::pair<QString, std::function<Look()>>> looks(Tables& tables, const Snapshot& movements,
                                                             const Snapshot& sales) {
    // The header fields that all four vouchers share, plus the first line's tag. The concept
    // counts as whole when its last word, "CONCEPTO", is found.
    const auto voucher_header = [](const QString& number_label) {
        return QStringList{number_label, "999999999", "31/12/2026", "999999999999", "999.99",
                           "PARTE",      "TIPO",      "CONCEPTO",   tag("P", 0)};
    };
    const QStringList first_item{tag("P", 0), quantity_text};
    const QStringList last_item{tag("P", many - 1), quantity_text};
    // Each entry pairs the expected report name with a function that builds the report only when
    // called. The functions run after this one has returned, so those that use the local lists
    // copy them, while those that capture by reference may use only the tables and snapshots,
    // which belong to the caller. Using a local list in the latter would leave a dangling
    // reference.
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
             // Item 0 is in category 1 and sub-category 1, so both of their tags must be on the
             // first page along with the largest cost and value.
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
             // "MA0002" closes the receiver's 182 characters, and "P0059" belongs to the last of
             // the sixty lines, so both must have come through to the last page.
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
             // Built from a receipt where the sale voucher is built from an invoice, and headed
             // "Recibo" instead of "Factura" accordingly.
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
             // The first of the generated suppliers, so its tags all end in 0000.
             IN_PROV supplier = parties(&IN_PROV::no_prov, &IN_PROV::nom_prov, 50).front();
             return Look{order_report(pending(e_s_entry), supplier, company()),
                         {tag("N", 0), tag("CO", 0), tag("DI", 0), tag("CI", 0), "DOMICILIO"},
                         {tag("P", 59), "TOTAL Bs.", "Conformidad del proveedor"}};
         }},
        {"FC_P",
         [] {
             // The eighteen nines are the client's tax number and the twelve nines the proforma's
             // number, both at the full width given to them.
             return Look{proforma_report(pending(e_s_exit), company()),
                         {"CLIENTE", "999999999999999999", "CBBA", "999999999999"},
                         {tag("P", 59), "TOTAL Bs.", "Conformidad del cliente"}};
         }},
        {"in_Rkard",
         [&] {
             return Look{.report = summary_report(answer(kardex_summary(tables, year))), .last = {"TOTALES"}};
         }},
        {"in_catsC",
         [&] {
             // Only four categories exist in the year, so a single page is enough.
             return Look{.report = balance_report(
                             answer(period_balance(tables, year, all_categories, Grouping::category))),
                         .last = {"TOTALES"},
                         .least_pages = 1};
         }},
        {"in_catsS",
         [&] {
             // At most sixteen sub-categories are listed, which again may fit on one page.
             return Look{.report = balance_report(
                             answer(period_balance(tables, year, all_categories, Grouping::sub_category))),
                         .first = {"Categoría 1"},
                         .last = {"TOTALES"},
                         .least_pages = 1};
         }},
        {"in_catsI",
         [&] {
             return Look{.report = balance_report(
                             answer(period_balance(tables, year, all_categories, Grouping::item))),
                         .first = {"Categoría 1", "Sub-categoría 1"},
                         .last = {"Categoría 4", "TOTALES"}};
         }},
        {"in_ent_p",
         [&] {
             // Entry 0 is received by person 1, so "MA0001" must be on the first page. Entry 99
             // falls on 31 December. All ten suppliers and all seven receivers occur within the
             // hundred entries.
             return Look{.report = daily_report(answer(daily_listing(tables, movements, e_s_entry, year)),
                                                e_s_entry, year),
                         .first = {"Fecha: 01/01/2026", "MA0001"},
                         .last = {"Fecha: 31/12/2026", "TOTALES"},
                         .anywhere = item_names() << named("N", 10) << named("MA", 7)};
         }},
        {"in_sal_p",
         [&] {
             return Look{.report = daily_report(answer(daily_listing(tables, movements, e_s_exit, year)),
                                                e_s_exit, year),
                         .first = {"Fecha: 01/01/2026"},
                         .last = {"TOTALES"},
                         .anywhere = item_names(e_s_exit) << named("N", 10)};
         }},
        {"in_rventas",
         [&] {
             // Sales are the exits divisible by four, and clients go by the last digit of the
             // exit, so only clients 0, 2, 4, 6 and 8 buy anything. The first and last of these
             // are looked for.
             return Look{.report =
                             daily_sales_report(answer(daily_listing(tables, sales, e_s_exit, year)), year),
                         .first = {"Fecha: 01/01/2026", value_text},
                         .last = {"TOTALES"},
                         .anywhere = {tag("N", 0), tag("N", 8)}};
         }},
        {"IN_PERS_DET",
         [&] {
             // Item 3 leaves in every exit, so each of the seven people receives it at some time,
             // and the group exit adds the line for groups.
             return Look{.report = destinations_report(
                             answer(exits_per_destination(tables, code_of(kardex_item), year))),
                         .first = {code_of(kardex_item), tag("P", kardex_item)},
                         .last = {"(Salidas a grupos de personas)", "TOTALES"},
                         .anywhere = named("MA", 7),
                         .least_pages = 1};
         }},
        {"in_ORD_I",
         [&] {
             // Entry 0 has the largest invoice number and later ones count down from it, so the
             // full twelve digits are on the first page.
             return Look{.report = document_summary_report(answer(document_summary(tables, e_s_entry, year))),
                         .first = {tag("RE", 0), "Fact. 999999999999"},
                         .last = {tag("RE", documents_a_kind - 1), "TOTALES"}};
         }},
        {"in_PED_I",
         [&] {
             return Look{.report = document_summary_report(answer(document_summary(tables, e_s_exit, year))),
                         .first = {tag("RS", 0)},
                         .last = {tag("RS", documents_a_kind - 1), "TOTALES"}};
         }},
        {"IN_ENT_TIPO",
         [&] {
             // The type is d % 3 + 1, so all three types occur, and grouping by type puts the
             // first on the first page and the third on the last.
             return Look{.report = report_by_type(answer(listing_by_type(tables, movements, e_s_entry, year)),
                                                  e_s_entry, year),
                         .first = {"TE0001"},
                         .last = {"TE0003", "TOTALES"},
                         .anywhere = named("N", 10)};
         }},
        {"IN_SAL_TIPO",
         [&] {
             return Look{.report = report_by_type(answer(listing_by_type(tables, movements, e_s_exit, year)),
                                                  e_s_exit, year),
                         .first = {"TS0001"},
                         .last = {"TS0003", "TOTALES"},
                         .anywhere = named("N", 10)};
         }},
        {"IN_ENT_SCATE",
         [&] {
             // Item 3, the first that moves, is in category 1 and sub-category 1, hence the tags
             // "K0001" and "S0011".
             return Look{
                 .report = report_by_sub_category(
                     answer(listing_by_sub_category(tables, movements, e_s_entry, year)), e_s_entry, year),
                 .first = {tag("K", 1), tag("S", 11)},
                 .last = {"TOTALES"},
                 .anywhere = item_names()};
         }},
        {"IN_SAL_SCATE",
         [&] {
             return Look{
                 .report = report_by_sub_category(
                     answer(listing_by_sub_category(tables, movements, e_s_exit, year)), e_s_exit, year),
                 .first = {tag("K", 1)},
                 .last = {"TOTALES"},
                 .anywhere = item_names(e_s_exit)};
         }},
        {"IN_PROV_SCATE",
         [&] {
             // The flag asks for every party, so all ten suppliers and all the items that entries
             // move must be found.
             const PartyChoice all{Party::supplier, true};
             return Look{.report = report_by_party(answer(listing_by_party(tables, movements, all, year)),
                                                   Party::supplier, year),
                         .last = {"TOTALES"},
                         .anywhere = item_names() << named("N", 10)};
         }},
        {"IN_CLIE_SCATE",
         [&] {
             // A single party is given by number and name. Client 4 takes the exits that end in 4,
             // ten of them, which is enough to reach a second page.
             const IN_CLIE client = clients()[4];
             const PartyChoice one{Party::client, false, PartyName{client.no_clie, client.nom_clie}};
             return Look{.report = report_by_party(answer(listing_by_party(tables, movements, one, year)),
                                                   Party::client, year),
                         .first = {tag("N", 4)},
                         .last = {"TOTALES"}};
         }},
        {"IN_EMPE_SCATE",
         [&] {
             // The listing by staff covers exits, so the two items that the group exit leaves out
             // are not expected.
             const PartyChoice all{Party::staff, true};
             return Look{.report = report_by_party(answer(listing_by_party(tables, movements, all, year)),
                                                   Party::staff, year),
                         .last = {"TOTALES"},
                         .anywhere = item_names(e_s_exit) << named("NO", 7)};
         }},
        {"in_karde",
         [&] {
             // Two hundred movements in sequence order: entry 0 opens the kardex and exit 99
             // closes it. The cost looked for is the one that every generated line carries.
             const IN_ITEMS kept = item(kardex_item);
             return Look{.report = kardex_report(
                             answer(printed_kardex(tables, kept, year, KardexOrder::by_sequence))),
                         .first = {tag("P", kardex_item), tag("RE", 0), "99.999999"},
                         .last = {tag("RS", documents_a_kind - 1), "TOTALES"}};
         }},
        {"IN_SCONTROLADA",
         [&] {
             // Document 0 trades with party 0, numbered 999,999,999, and document 99 with party 99
             // % 10 = 9, numbered 999,999,990. These are the numbers expected on the first and
             // last pages.
             const IN_ITEMS kept = item(kardex_item);
             return Look{.report = controlled_report(
                             answer(controlled_kardex(tables, kept, year, KardexOrder::by_sequence))),
                         .first = {tag("P", kardex_item), tag("RE", 0), "999999999 -"},
                         .last = {tag("RS", documents_a_kind - 1), "999999990 -", "TOTALES"}};
         }},
        {"CN_TC",
         [] {
             // The whole year is a grid of days by months, so the first and last month names must
             // share the first page.
             return Look{
                 rate_report(calendar(96.9_d), year, "TIPO CAMBIO EN Bs. POR UNIDAD DE DÓLAR ESTADOUNIDENSE"),
                 {"Enero", "Diciembre"},
                 {},
                 {},
                 1};
         }},
        {"CN_UFV",
         [] {
             return Look{ufv_report(calendar(2.5_d), year), {"Enero", "Diciembre"}, {}, {}, 1};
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
    // The PDFs go to the folder named in the environment, where they can be looked at. When the
    // variable is unset or empty, or the folder cannot be made, the scratch folder is used.
    const QString folder = pictures.isEmpty() || !QDir().mkpath(pictures) ? scratch.path() : pictures;
    const ScratchFolder year_folder;
    // The tables are written first, then opened, and only then read into the snapshots, which the
    // report functions refer to. Tables and snapshots must therefore outlive the list of looks.
    lay_down_year(year_folder.path());
    Tables tables{year_folder.path()};
    const Snapshot movements = snapshot_of_movements(tables);
    const Snapshot sales = snapshot_of_sales(tables);
    const auto all = looks(tables, movements, sales);
    // Notices a layout dropped from the list, which the loop alone would pass over in silence.
    EXPECT_EQ(all.size(), 41u);
    for (const auto& [name, make] : all) {
        const Look look = make();
        // The report's name is also the name of its PDF, so two reports with the same name would
        // write to the same path.
        EXPECT_EQ(look.report.name, name);
        expect_good_pages(look, folder);
    }
}

} // namespace
