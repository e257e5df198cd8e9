/*
 * Copies a year's tables into SQLite and does there the save, the name search and the two reports
 * that our own code is timed against. The constructor loads the rows and makes the indexes in one
 * transaction. cell_of turns values into cells, and digest_of turns the quantities back. The
 * reports share item_totals and the two stock expressions, and the queries take a plan that forces
 * an index or forbids it.
 */
#include "bench/sqlite_year.h"

#include "bench/measure.h"
#include "inventory/documents/rules/saving.h"

namespace {

using Plan = SqliteYear::Plan;

// Dates become Julian days, so that SQL can compare them as numbers, and an invalid date becomes
// 0. Decimals become their whole units, which keeps sums exact: a quantity of 12.34 is stored as
// 1234.
template <class T>
Database::Cell cell_of(const T& value) {
    if constexpr (std::is_same_v<T, QString>)
        return value.toStdString();
    else if constexpr (std::is_same_v<T, Date>)
        return value.isValid() ? Whole{value.toJulianDay()} : 0;
    else
        return Whole{Number{value}.units};
}

/// "(a, b, c)", of one text for each field of the row.
template <class Row, class Text>
std::string field_list(Text text_of) {
    std::string list;
    dbf::for_each_field<Row>(
        [&](auto field) { list.append(list.empty() ? "(" : ", ").append(text_of(field)); });
    return list + ")";
}

// Both forms bind SQLite: it refuses the query if the named index is absent or unusable, and "not
// indexed" keeps it from choosing one. The text follows a table's name directly, hence the leading
// space.
std::string by(Plan plan, const std::string& index) {
    return plan == Plan::by_index ? " indexed by " + index : " not indexed";
}

/// Each item's figures before and within the period from ?1 to ?2.
std::string item_totals(const std::string& names, Plan plan) {
    // One pass over the lines fills all six sums. A sum without a matching line is null, not 0,
    // which can_sal and imp_sal have to allow for.
    return "select " + names + R"(,
        sum(iif(e_s = 1, cantidad, -cantidad)) filter (where fecha < ?1) as can_a,
        sum(iif(e_s = 1, importe_bs, -importe_bs)) filter (where fecha < ?1) as imp_a,
        sum(cantidad) filter (where fecha >= ?1 and e_s = 1) as can_e,
        sum(importe_bs) filter (where fecha >= ?1 and e_s = 1) as imp_e,
        sum(cantidad) filter (where fecha >= ?1 and e_s = 2) as can_s,
        sum(importe_bs) filter (where fecha >= ?1 and e_s = 2) as imp_s
        from IN_TRANS)" +
           by(plan, "figures_by_item") + " where fecha <= ?2 group by cod_prod";
}

// In units, 500 brought forward, no entries and 120 issued give 500 + 0 - 120 = 380, which is
// 3.80.
const std::string can_sal = "ifnull(can_a, 0) + ifnull(can_e, 0) - ifnull(can_s, 0)";
const std::string imp_sal = "ifnull(imp_a, 0) + ifnull(imp_e, 0) - ifnull(imp_s, 0)";

/// The quantity is the first column.
SqliteYear::Digest digest_of(const std::vector<Database::Cells>& rows) {
    SqliteYear::Digest digest{rows.size()};
    // The first cell must hold a whole number, for std::get throws on anything else.
    for (const auto& row : rows) digest.quantity += Decimal<2>::from_units(std::get<Whole>(row.front()));
    return digest;
}

} // namespace

template <class Row>
void SqliteYear::insert(const Row& row) {
    static const std::string sql =
        "insert into " + std::string(Row::table) + " values " + field_list<Row>([](auto) { return "?"; });
    Database::Cells cells;
    dbf::for_each_field<Row>([&](auto field) { cells.push_back(cell_of(row.*field.member)); });
    database_.run(sql, cells);
}

template <class Row>
void SqliteYear::load(const Tables& year) {
    database_.run("create table " + std::string(Row::table) + field_list<Row>([](auto field) {
                      // The kind of cell depends on the field's type and not on its value, so a
                      // default row is enough to tell it.
                      const bool is_text = std::holds_alternative<std::string>(cell_of(Row{}.*field.member));
                      return std::string(field.name) + (is_text ? " text" : " integer");
                  }));
    year.table<Row>().scan([&](const Record<Row>& record) { insert<Row>(record.row()); });
}

SqliteYear::SqliteYear(const QString& path, const Tables& year) : database_(path) {
    database_.run("begin");
    load<IN_NTRAN>(year);
    load<IN_CATE>(year);
    load<IN_ITEMS>(year);
    load<IN_GLOSA>(year);
    load<IN_TRANS>(year);
    // The indexes come after the rows, so that they are built once and not kept up at each insert.
    // analyze needs them in place, and commit must be last.
    for (const char* sql :
         {"create index lines_by_item on IN_TRANS (cod_prod, no_corre)",
          "create index lines_by_document on IN_TRANS (e_s, no_orden)",
          "create unique index headers_by_number on IN_GLOSA (e_s, no_orden)",
          "create unique index items_by_code on IN_ITEMS (cod_prod)",
          "create index items_by_name on IN_ITEMS (nom_prod)",
          "create unique index categories_by_number on IN_CATE (no_cate)", "analyze", "commit"})
        database_.run(sql);
}

void SqliteYear::index_the_figures() {
    database_.run(
        "create index if not exists figures_by_item on IN_TRANS (cod_prod, fecha, e_s, cantidad, importe_bs)");
}

void SqliteYear::save_exit(const Document& typed) {
    database_.run("begin immediate");
    // IN_NTRAN is written with a single row, so one row comes back with both new numbers. They
    // replace whatever the typed header brought.
    const auto numbers = database_.run(
        "update IN_NTRAN set no_corre = no_corre + 1, no_salida = no_salida + 1 returning no_corre, no_salida");
    IN_GLOSA header = typed.header;
    header.no_corre = std::get<Whole>(numbers.at(0).at(0));
    header.no_orden = std::get<Whole>(numbers.at(0).at(1));
    insert(header);
    for (IN_TRANS line : typed.lines) {
        // Check and posting are one statement: with too little in stock no row is updated, none is
        // returned, and the benchmark ends.
        const auto posted =
            database_.run("update IN_ITEMS set cantidad = cantidad - ?2, importe_bs = importe_bs - ?3 "
                          "where cod_prod = ?1 and cantidad >= ?2 returning 1",
                          {cell_of(line.cod_prod), cell_of(line.cantidad), cell_of(line.importe_bs)});
        require(posted.size() == 1, "SQLite has too little of " + line.cod_prod);
        stamp(line, header);
        insert(line);
    }
    database_.run("commit");
}

// The pattern starts with %, so the index cannot narrow the search; what it offers is the names in
// order.
SqliteYear::Digest SqliteYear::items_named(const QString& text, Plan plan) {
    return digest_of(
        database_.run("select cantidad, cod_prod, nom_prod, nom_unid, costo_bs, importe_bs from IN_ITEMS" +
                          by(plan, "items_by_name") + " where nom_prod like ? order by nom_prod",
                      {cell_of<QString>('%' + text + '%')}));
}

SqliteYear::Digest SqliteYear::summary(Period period, Plan plan) {
    return digest_of(database_.run("select " + can_sal + ", " + imp_sal + ", * from (" +
                                       item_totals("cod_prod, nom_prod, nom_unid", plan) +
                                       " order by cod_prod)",
                                   {cell_of(period.first), cell_of(period.last)}));
}

// The amount of each item is divided by ten before it is summed, and the 5 rounds it: 1234 gives
// 123 and 1235 gives 124. Rounding the total once could give another figure.
SqliteYear::Digest SqliteYear::balance_by_category(Period period, Plan plan) {
    return digest_of(database_.run(
        "select sum(" + can_sal + "), sum((" + imp_sal +
            " + 5) / 10), no_cate, IN_CATE.nom_cate, "
            "sum(can_a), sum(imp_a), sum(can_e), sum(imp_e), sum(can_s), sum(imp_s) from (" +
            item_totals("cod_prod", plan) +
            ") join IN_ITEMS using (cod_prod) join IN_CATE using (no_cate) group by no_cate order by no_cate",
        {cell_of(period.first), cell_of(period.last)}));
}
