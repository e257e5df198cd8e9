/*
 * Tests a loaded year against itself and throws at the first contradiction. Categories, items and
 * headers are scanned before the lines, because those scans fill the set and maps that later
 * checks look up. The lines then add their signed quantities and values to their item, and a last
 * pass compares these sums with the stock and value that the item states.
 */
#include "inventory/utilities/rules/imported_year.h"

#include "base/text.h"
#include "common/data/dictionary.h"
#include "inventory/utilities/rules/long_scan.h"

#include <set>
#include <unordered_map>

namespace {

// Never returns, so callers may use an iterator right after the test that refuses its end value.
[[noreturn]] void refuse(std::string_view table, RecordNumber record, const char* field, const QString& value,
                         const QString& why) {
    throw Failure(
        QString("La copia se contradice: el registro %1 de la tabla %2 tiene %3 en el campo %4, %5. "
                "No se puede importar.")
            .arg(QString::number(record), QString::fromLatin1(table), printable(value), field, why));
}

QString shown(Date date) {
    return date.isValid() ? date_text(date) : QString("una fecha vacía");
}

template <int N>
QString shown(Decimal<N> value) {
    // The units are the value without its decimal point: 1250 units with N = 2 stand for 12.5.
    return Number(value.units(), N).text();
}

// A sum can outgrow the 64 bits that Number is given here; the range is tested first because the
// cast would otherwise show a different figure.
QString shown(exact::Wide units, int decimals) {
    return units >= INT64_MIN && units <= INT64_MAX
               ? Number(static_cast<std::int64_t>(units), decimals).text()
               : QString("un valor fuera de medida");
}

bool is_document_kind(Whole e_s) {
    return e_s == e_s_entry || e_s == e_s_exit;
}

struct KindAndNumberHash {
    std::size_t operator()(const std::pair<Whole, Whole>& document) const {
        // Multiplying by 8 leaves room for the kind: document 5 gives 41 as an entry (1) and 42 as
        // an exit (2).
        return std::hash<std::uint64_t>()(static_cast<std::uint64_t>(document.second) * 8 +
                                          static_cast<std::uint64_t>(document.first));
    }
};

/// What the lines of one item come to.
struct Sums {
    // The record and the next two figures are what the item states; the wide ones below grow with
    // its lines.
    RecordNumber record = 0;
    Decimal<2> cantidad;
    Decimal<3> importe_bs;
    exact::Wide quantity = 0; ///< hundredths
    exact::Wide value = 0;    ///< thousandths
    exact::Wide lines = 0;
};

// Serves headers and lines alike. An empty date is refused too, and the limits compared are those
// of the fiscal year, not of the calendar year.
template <class Row>
void check_date(const Record<Row>& record, Period year) {
    const Date date = record.template get<&Row::fecha>();
    if (!date.isValid() || !year.contains(date))
        refuse(Row::table, record.number(), "fecha", shown(date),
               "fuera de la gestión " + date_text(year.first) + " - " + date_text(year.last));
}

} // namespace

void check_year_agrees(const Write& write, Period year, const dbf::Progress& progress) {
    std::set<Whole> categories;
    long_scan(write.table<IN_CATE>(), progress,
              [&](const Record<IN_CATE>& category) { categories.insert(category.get<&IN_CATE::no_cate>()); });

    std::unordered_map<std::string, Sums> items;
    long_scan(write.table<IN_ITEMS>(), progress, [&](const Record<IN_ITEMS>& item) {
        const Whole category = item.get<&IN_ITEMS::no_cate>();
        if (!categories.contains(category))
            refuse("IN_ITEMS", item.number(), "no_cate", QString::number(category),
                   "una categoría que no existe");
        // Should a code come twice, the first record stays and receives the lines. The sums start
        // at zero.
        items.try_emplace(
            std::string(item.key<&IN_ITEMS::cod_prod>()),
            Sums{item.number(), item.get<&IN_ITEMS::cantidad>(), item.get<&IN_ITEMS::importe_bs>()});
    });

    // Entries and exits are numbered apart, so entry 5 and exit 5 may coexist. The record number
    // is kept to name the earlier document when a number repeats.
    std::unordered_map<std::pair<Whole, Whole>, RecordNumber, KindAndNumberHash> headers;
    long_scan(write.table<IN_GLOSA>(), progress, [&](const Record<IN_GLOSA>& header) {
        const Whole e_s = header.get<&IN_GLOSA::e_s>();
        if (!is_document_kind(e_s))
            refuse("IN_GLOSA", header.number(), "e_s", QString::number(e_s),
                   "que no es entrada (1) ni salida (2)");
        check_date(header, year);
        const Whole number = header.get<&IN_GLOSA::no_orden>();
        const auto [first, added] = headers.try_emplace({e_s, number}, header.number());
        if (!added) {
            refuse("IN_GLOSA", header.number(), "no_orden", QString::number(number),
                   "el mismo número que el documento del registro " + QString::number(first->second));
        }
    });

    // Declared outside the scan so that one string serves all the lines.
    std::string code;
    long_scan(write.table<IN_TRANS>(), progress, [&](const Record<IN_TRANS>& line) {
        const Whole e_s = line.get<&IN_TRANS::e_s>();
        if (!is_document_kind(e_s))
            refuse("IN_TRANS", line.number(), "e_s", QString::number(e_s),
                   "que no es entrada (1) ni salida (2)");
        const Decimal<2> quantity = line.get<&IN_TRANS::cantidad>();
        // A negative quantity would reverse the sign applied below, and an entry would lower the
        // stock.
        if (quantity < 0)
            refuse("IN_TRANS", line.number(), "cantidad", shown(quantity),
                   "y la cantidad de un movimiento no puede ser negativa");
        check_date(line, year);
        const Whole number = line.get<&IN_TRANS::no_orden>();
        if (!headers.contains({e_s, number})) {
            refuse("IN_TRANS", line.number(), "no_orden", QString::number(number),
                   "y en IN_GLOSA no hay documento de ese tipo y número");
        }
        code = line.key<&IN_TRANS::cod_prod>();
        const auto item = items.find(code);
        if (item == items.end()) {
            refuse("IN_TRANS", line.number(), "cod_prod", line.get<&IN_TRANS::cod_prod>().trimmed(),
                   "y en IN_ITEMS no hay item con ese código");
        }
        // An entry of 10.00 and an exit of 4.00 give 1000 - 400 = 600 hundredths, so the item must
        // state 6.00. Widening before the product keeps long sums from overflowing.
        const int sign = e_s == e_s_entry ? 1 : -1;
        item->second.quantity += sign * exact::Wide(quantity.units());
        item->second.value += sign * exact::Wide(line.get<&IN_TRANS::importe_bs>().units());
        ++item->second.lines;
    });

    // A value may differ from its lines by what rounding leaves at each exit that a modification costed
    // again, or that went when the stock came to nothing: a thousandth a line.
    std::vector<const Sums*> in_order;
    // The map has no useful order; sorting by record makes the refusal name the first wrong item
    // in the table. The pointers stay valid because nothing is inserted any more.
    for (const auto& [code, sums] : items) in_order.push_back(&sums);
    std::ranges::sort(in_order, {}, &Sums::record);
    for (const Sums* sums : in_order) {
        // Quantities are never rounded, so they must agree to the hundredth. An item without lines
        // must state zero.
        if (exact::Wide(sums->cantidad.units()) != sums->quantity) {
            refuse("IN_ITEMS", sums->record, "cantidad", shown(sums->cantidad),
                   "y sus movimientos en IN_TRANS dan " + shown(sums->quantity, 2));
        }
        const exact::Wide difference = exact::Wide(sums->importe_bs.units()) - sums->value;
        // With three lines that come to 10.000, a stated value from 9.997 to 10.003 passes and
        // 10.004 is refused.
        if (difference > sums->lines || difference < -sums->lines) {
            refuse("IN_ITEMS", sums->record, "importe_bs", shown(sums->importe_bs),
                   "y sus movimientos en IN_TRANS dan " + shown(sums->value, 3));
        }
    }
}
