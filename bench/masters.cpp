/*
 * Makes up the master tables and the catalogue that a benchmark year starts from. Names are put
 * together from short word lists, chosen by row number or by a generator with a fixed seed, so
 * each run gets the same data. The catalogue is returned to the caller, while the other tables are
 * written straight into the folder.
 */
#include "bench/masters.h"

#include "bench/year.h"
#include "platform/dbf/new_table.h"

#include <QRandomGenerator>

namespace {

const QStringList goods{"CEMENTO", "TORNILLO", "TUBERÍA", "PINTURA", "CABLE",     "CLAVO",   "CODO",
                        "LLAVE",   "BISAGRA",  "ALAMBRE", "BROCA",   "CERRADURA", "PLANCHA", "PERNO",
                        "MALLA",   "TUERCA",   "VÁLVULA", "LIJA",    "CALAMINA",  "FIERRO"};
const QStringList grades{"GALVANIZADO", "DE ACERO",    "DE BRONCE", "INDUSTRIAL", "REFORZADO",
                         "ESTÁNDAR",    "PARA TECHOS", "DE PVC",    "IMPORTADO",  "ECONÓMICO"};
const QStringList brands{"ILLIMANI", "SAJAMA", "EL CÓNDOR", "ORIENTE", "ALTIPLANO", "TUNARI", "CHAPARE"};
const QStringList units{"PIEZA", "CAJA", "PAQUETE", "KILO", "LITRO", "METRO"};
const QStringList surnames{"MAMANI", "QUISPE", "PEÑA", "ROJAS", "CONDORI", "VARGAS", "GUTIÉRREZ", "FLORES"};
const QStringList given_names{"JUAN", "MARÍA", "ROSA ELENA", "CARLOS", "JOSÉ LUIS", "ANA", "WILMER"};

const QString& word(const QStringList& words, qsizetype number) {
    // Wraps round at the end of the list: with eight surnames, number 8 gives the first and number
    // 9 the second.
    return words[number % words.size()];
}

template <class Row>
void lay_down_numbered(const QString& folder, qsizetype count, const std::function<Row(Whole)>& make) {
    std::vector<Row> rows;
    // Rows are numbered from 1, so makers that index a list directly subtract one.
    for (Whole number = 1; number <= count; ++number) rows.push_back(make(number));
    dbf::create_table<Row>(folder, rows);
}

QString firm(const QString& trade, Whole number) {
    // The number at the end keeps names apart once the surnames repeat: supplier 1 is "IMPORTADORA
    // QUISPE 1 S.R.L."
    return QString("%1 %2 %3 S.R.L.").arg(trade, word(surnames, number)).arg(number);
}

} // namespace

void lay_down_masters(const QString& folder) {
    lay_down_numbered<IN_CATE>(folder, goods.size(), [](Whole n) { return IN_CATE{n, goods[n - 1]}; });
    lay_down_numbered<IN_SCATE>(folder, goods.size() * grades.size(), [](Whole n) {
        // Ten grades to each category: row 10 is the last grade of category 1, and row 11 the
        // first of category 2.
        const Whole category = (n - 1) / grades.size();
        return IN_SCATE{category + 1, goods[category], (n - 1) % grades.size() + 1, word(grades, n - 1)};
    });
    lay_down_numbered<IN_PROV>(folder, supplier_count, [](Whole n) {
        return IN_PROV{n, firm("IMPORTADORA", n)};
    });
    lay_down_numbered<IN_CLIE>(folder, client_count, [](Whole n) {
        return IN_CLIE{n, firm("CONSTRUCTORA", n)};
    });
    lay_down_numbered<IN_PERSO>(folder, staff_count, [](Whole n) {
        // The second surname moves on once every eight rows, so the 60 members of staff all have
        // different pairs out of the 64 possible.
        return IN_PERSO{n, word(surnames, n), word(surnames, n / surnames.size()), word(given_names, n)};
    });

    // Counting from the day before lets row 1 fall on the first day of the year and the last row
    // on its last day.
    const Date eve = fiscal_year.first.addDays(-1);
    const qsizetype days = eve.daysTo(fiscal_year.last);
    lay_down_numbered<CN_TC>(folder, days, [&](Whole n) { return CN_TC{eve.addDays(n), exchange_rate}; });
    lay_down_numbered<CN_UFV>(folder, days, [&](Whole n) {
        constexpr Decimal<6> opening = 2.098880_d;
        // The value grows by 0.000200 a day: the first row holds 2.099080 beside the opening
        // 2.098880.
        return CN_UFV{eve.addDays(n), opening + Decimal<6>::from_units(n * 200), opening};
    });
}

std::vector<IN_ITEMS> catalogue_of(int count) {
    // The fixed seed, with the items drawn in order, makes a smaller catalogue the beginning of a
    // larger one.
    QRandomGenerator random(1);
    std::vector<IN_ITEMS> items(count);
    for (int at = 0; at < count; ++at) {
        IN_ITEMS& item = items[at];
        // The category changes fastest, then the grade, then the running number: item 0 is
        // 1-1-0001, item 20 is 1-2-0001 and item 200 is 1-1-0002.
        item.no_cate = at % goods.size() + 1;
        item.no_scate = at / goods.size() % grades.size() + 1;
        item.no_corre = at / (goods.size() * grades.size()) + 1;
        item.cod_prod =
            QString("%1-%2-%3").arg(item.no_cate).arg(item.no_scate).arg(item.no_corre, 4, 10, QChar('0'));
        item.nom_prod =
            QString("%1 %2 %3 DE %4 MM")
                .arg(goods[item.no_cate - 1], grades[item.no_scate - 1], word(brands, random.bounded(1000)))
                .arg(random.bounded(2, 500));
        item.nom_unid = word(units, at);
        // The first item has a known price of 20.00; the others range from 3.00 to 399.99, as the
        // upper bound is left out.
        item.pvta_bs = Decimal<2>::from_units(at == 0 ? 2'000 : random.bounded(300, 40'000));
    }
    return items;
}
