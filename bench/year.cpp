/*
 * Lays down a whole year of books to measure on, with a fixed seed so that the random choices
 * repeat. Bookkeeper makes the documents in order of date and writes headers and lines as it goes.
 * It keeps the items in memory, so that each line is reckoned at the cost the earlier ones left,
 * and writes them with the last numbers at the end, when they are final. It needs the folder in
 * place, and so lay_down runs it last.
 */
#include "bench/year.h"

#include "bench/masters.h"
#include "common/data/stock_balance.h"
#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/saving.h"
#include "tests/driver/empty_year.h"

#include <QRandomGenerator>

namespace {

constexpr int usual_lines = 10;
constexpr int largest_exit = 20;

/// Opens with entries that bring in every item; then, of each five documents, one is an entry, three are
/// exits and one is a sale.
class Bookkeeper {
public:
    Bookkeeper(const QString& folder, YearSize size)
        : folder_(folder),
          size_(size),
          items_(catalogue_of(size.items())),
          headers_(folder),
          lines_(folder) {}

    void keep_the_year() {
        int extra = 0;
        for (int at = 0; at < size_.documents(); ++at) {
            // With 1,000 items, the first 100 documents are opening entries of ten items each.
            if (at * usual_lines < size_.items()) {
                add_opening_entry(at * usual_lines);
                continue;
            }
            // What one document has above the usual, the next has below it.
            const bool is_last = at + 1 == size_.documents();
            // Keeps the average at ten lines: a document with 17 is followed by one with 3. The
            // last document gets no extra of its own, as nothing would follow to make up for it.
            extra = extra > 0 ? -extra : is_last ? 0 : random_.bounded(usual_lines);
            add_document(at % 5 == 0   ? Movement::entry
                         : at % 5 == 4 ? Movement::sale
                                       : Movement::exit,
                         usual_lines + extra);
        }
        headers_.finish();
        lines_.finish();
        dbf::create_table<IN_ITEMS>(folder_, items_);
        dbf::create_table<IN_NTRAN>(folder_, {last_});
    }

private:
    void add_opening_entry(int first_item) {
        const IN_GLOSA header = add_header(Movement::entry);
        // The busy item gets 20 for each item of the catalogue. add_document issues it no more
        // often than there are items, at most 19 at a time, so it cannot run out.
        for (int at = first_item; at < std::min(first_item + usual_lines, size_.items()); ++at)
            add_line(Movement::entry, header, items_[at], at == 0 ? largest_exit * size_.items() : 200);
    }

    void add_document(Movement movement, int line_count) {
        const IN_GLOSA header = add_header(movement);
        std::vector<int> chosen;
        // Spreads the exits of the busy item over the year: with 1,000 items and 5,000 documents,
        // there may be 100 of them by document 500.
        if (movement != Movement::entry &&
            busy_exits_ < header.no_corre * size_.items() / size_.documents()) {
            chosen.push_back(0);
            ++busy_exits_;
        }
        while (std::ssize(chosen) < line_count) {
            const int at = random_.bounded(1, size_.items());
            // More than 20 in stock covers the largest issue, which is 19. Drawing goes on until
            // the lines are filled, so there must be enough such items besides the busy one.
            const bool available = movement == Movement::entry || items_[at].cantidad > largest_exit;
            if (available && std::ranges::count(chosen, at) == 0) chosen.push_back(at);
        }
        for (const int at : chosen) {
            add_line(movement, header, items_[at],
                     movement == Movement::entry ? random_.bounded(30, 120)
                                                 : random_.bounded(1, largest_exit));
        }
    }

    IN_GLOSA add_header(Movement movement) {
        const bool entry = movement == Movement::entry;
        // Both end days count. The date below uses the number before it is raised, so it starts on
        // the first day and cannot pass the last: with 366 days and 3,660 documents, ten fall on
        // each day.
        const Whole days = fiscal_year.first.daysTo(fiscal_year.last) + 1;
        IN_GLOSA header{.e_s = kind_of(movement),
                        .no_orden = entry ? ++last_.no_entrada : ++last_.no_salida,
                        .no_fact = random_.bounded(1, 900'000),
                        .fecha = fiscal_year.first.addDays(last_.no_corre * days / size_.documents()),
                        .tc = exchange_rate,
                        .no_fuente = 1,
                        .no_tmov = movement == Movement::sale ? 2 : 1,
                        .no_empa = random_.bounded(staff_count) + 1,
                        .no_empe = random_.bounded(staff_count) + 1};
        header.no_corre = ++last_.no_corre;
        header.ref =
            QString(entry ? "COMPRA DE MATERIALES SEGÚN FACTURA %1" : "ENTREGA PARA OBRA SEGÚN PEDIDO %1")
                .arg(header.no_fact);
        // Three in four get an invoice, and add_line reckons IVA for those alone.
        if (movement != Movement::exit) header.f_r = random_.bounded(4) > 0 ? f_r_invoice : f_r_receipt;
        if (movement == Movement::sale) header.no_venta = ++last_.no_venta;
        (entry ? header.no_prov : header.no_clie) =
            random_.bounded(entry ? supplier_count : client_count) + 1;
        headers_.add(header);
        return header;
    }

    void add_line(Movement movement, const IN_GLOSA& header, IN_ITEMS& item, Decimal<2> quantity) {
        IN_TRANS line{item.cod_prod, item.nom_prod, item.nom_unid, quantity};
        line.costo_bs = item.costo_bs;
        if (movement == Movement::sale) line.pvta_bs = item.pvta_bs;
        // The bill is 60 to 79 percent of the selling price: 50 pieces at 10.00 and 70 percent
        // make 350.00.
        if (movement == Movement::entry)
            line.imp_fac_bs =
                percent_of<2>(multiply<2>(item.pvta_bs, quantity), Decimal<0>{random_.bounded(60, 80)});
        subtotal(movement, line, header.f_r == f_r_invoice ? iva_percentage : 0);
        stamp(line, header);
        lines_.add(line);

        // Needs the amount that subtotal has just reckoned. The new balance goes back into the
        // item, where the next line finds its cost and quantity.
        StockBalance balance = StockBalance::of(item);
        movement == Movement::entry ? balance.receive(quantity, line.importe_bs)
                                    : balance.issue(quantity, line.importe_bs);
        balance.store_in(item);
    }

    QString folder_;
    YearSize size_;
    std::vector<IN_ITEMS> items_; ///< the busy one first
    dbf::TableWriter<IN_GLOSA> headers_;
    dbf::TableWriter<IN_TRANS> lines_;
    IN_NTRAN last_;
    int busy_exits_ = 0;
    QRandomGenerator random_{2};
};

} // namespace

QString Year::folder() const {
    return year_folder_in(drive, fiscal_year);
}

void Year::lay_down(YearSize size) const {
    lay_down_empty_year(drive, fiscal_year);
    lay_down_masters(folder());
    Bookkeeper(folder(), size).keep_the_year();
}
