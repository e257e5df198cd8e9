/*
 * Lists, loads and saves purchase orders, whose headers are rows of IN_GLOSA_POC and whose lines
 * are rows of IN_TRANS_POC. Reading tells an order by the pair `e_s` and `no_tentsal`, and saving
 * stamps that same pair on the header. A save runs the checks first, then takes the number and
 * appends the rows inside one write.
 */
#include "inventory/pending/rules/orders.h"

#include "common/data/document_checks.h"
#include "common/data/document_date.h"
#include "common/data/movement_tables.h"

namespace {

/// `no_tentsal` of every order.
constexpr Whole order_mark = 1;

template <class Row>
bool is_order(const Row& row) {
    return row.e_s == e_s_entry && row.no_tentsal == order_mark;
}

// Counts each row with an order number, whether or not it bears the marks of `is_order`, so a new
// number stays clear of those rows too. An empty table gives 0.
template <class Row>
Whole highest_order(const Table<Row>& table) {
    Whole highest = 0;
    table.scan(
        [&](const Record<Row>& record) { highest = std::max(highest, record.template get<&Row::no_oc>()); });
    return highest;
}

// Works on the caller's own lines, so what `tidy` changes is also what gets saved. A supplier's
// name alone is not enough: the header needs a supplier number above 0.
Verdict check_order(const Tables& tables, Period year, const IN_GLOSA_POC& header, PendingLines& lines) {
    tidy(lines);
    return first_refusal({
        [&] { return check_duplicates(lines); },
        [&] { return check_items_exist(tables, lines); },
        [&] { return check_quantities(lines); },
        [&] { return check_amounts(lines, &IN_TRANS_POC::imp_fac_bs); },
        [&] { return check_has_value(lines, &IN_TRANS_POC::importe_bs); },
        [&] { return check_movement_number(e_s_entry, header.no_oc); },
        [&] { return check_date_and_rate(e_s_entry, header.fecha, header.tc); },
        // F2, F11 and F12 leave the date box without its check.
        [&] { return check_document_date(year, header.fecha); },
        [&] { return header.no_prov > 0 ? Verdict{} : party_missing(e_s_entry, supplier_box); },
    });
}

/// The counter lags behind the stored orders once a backup, which does not hold it, has been restored.
Whole take_order_number(Write& write) {
    auto counter = next_numbers(write.tables());
    // With a counter of 5, headers up to 8 and lines up to 7, the order gets 9 and the counter is
    // stored as 10.
    const Whole number = std::max({counter.no_oc, highest_order(write.table<IN_GLOSA_POC>()) + 1,
                                   highest_order(write.table<IN_TRANS_POC>()) + 1});
    counter.no_oc = number + 1;
    write.update(counter);
    return number;
}

} // namespace

std::vector<Whole> order_numbers(const Tables& tables) {
    using H = IN_GLOSA_POC;
    std::vector<Whole> numbers;
    tables.table<H>().scan([&](const Record<H>& record) {
        // Holds just the three fields that `is_order` and the list need.
        const H key{.e_s = record.get<&H::e_s>(),
                    .no_oc = record.get<&H::no_oc>(),
                    .no_tentsal = record.get<&H::no_tentsal>()};
        if (key.no_oc > 0 && is_order(key)) numbers.push_back(key.no_oc);
    });
    std::ranges::sort(numbers);
    return numbers;
}

PendingDocument load_order(const Tables& tables, Whole number, Date today) {
    PendingDocument order{.header = {.fecha = today, .no_oc = number}};
    // The number alone does not make a row an order, so headers and lines are both filtered by
    // their marks. Lines are returned even when no header qualifies.
    const auto headers = records_of<IN_GLOSA_POC>(tables, PendingKind::order, number);
    if (const auto header = std::ranges::find_if(headers, is_order<IN_GLOSA_POC>); header != headers.end())
        order.header = *header;
    std::ranges::copy_if(records_of<IN_TRANS_POC>(tables, PendingKind::order, number),
                         std::back_inserter(order.lines), is_order<IN_TRANS_POC>);
    return order;
}

Outcome<Whole> save_order(Tables& tables, Period year, PendingDocument& order) {
    IN_GLOSA_POC& header = order.header;
    // A refusal leaves before the header is stamped, though the lines may already have been
    // tidied.
    if (auto refusal = check_order(tables, year, header, order.lines)) return *refusal;
    header.e_s = e_s_entry;
    header.no_tentsal = order_mark;
    header.no_alma = main_warehouse;
    header.f_r = f_r_invoice;
    header.ref = "Órden de Compra al Proveedor " + header.nom_prov;
    tables.write<FC_CODIG, IN_GLOSA_POC, IN_TRANS_POC>([&](Write& write) {
        // Replaces the previewed number. It must be in the header before `append_pending` copies
        // the header's values into the lines.
        header.no_oc = take_order_number(write);
        append_pending(write, order);
    });
    return header.no_oc;
}
