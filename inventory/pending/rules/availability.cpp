/*
 * Compares the quantities of a pro-forma with the stock that is not yet promised to others.
 * `check_available` answers for one line while it is entered, and `cant_cola_reser` goes through a
 * whole document and changes it. Both add up the queue from `IN_VEN` and word their messages
 * through `ShortageMessage`, but only the second also subtracts the reserve.
 */
#include "inventory/pending/rules/availability.h"

#include "common/data/document_checks.h"
#include "common/data/items.h"

namespace {

/// By item: what customers have ordered from this warehouse and has not been invoiced yet.
QHash<QString, Decimal<2>> queued_quantities(const Tables& tables) {
    QHash<QString, Decimal<2>> queued;
    tables.table<IN_VEN>().scan([&](const Record<IN_VEN>& order) {
        if (order.get<&IN_VEN::facturado>() != 0 || order.get<&IN_VEN::no_alma>() != main_warehouse) return;
        queued[order.get<&IN_VEN::cod_prod>().trimmed()] += order.get<&IN_VEN::cantidad>();
    });
    return queued;
}

// A figure without a value gets no row in the text and counts as 0 in the subtraction: stock 10
// with a queue of 3 and no reserve gives 7 available.
struct ShortageMessage {
    const char* opening;
    int label_width;
    std::optional<Decimal<2>> queued;
    std::optional<Decimal<2>> reserved;

    QString text(const IN_ITEMS& item) const {
        const auto figure = [this](const QString& label, std::optional<Decimal<2>> quantity) {
            return quantity ? '\r' + label.leftJustified(label_width) + shown(*quantity) : QString();
        };
        return opening + ('"' + item.cod_prod.trimmed() + '"') + " son: " + shown(item.cantidad) +
               figure("  -CANTIDAD EN COLA", queued) + figure("  -CANTIDAD RESERVADA", reserved) +
               figure("  -CANTIDAD DISPONIBLE", item.cantidad - queued.value_or(0) - reserved.value_or(0));
    }
};

} // namespace

Verdict check_available(const Tables& tables, const IN_ITEMS& item, Decimal<2> quantity,
                        const PendingLines& lines) {
    if (item.scontrol != 0) return {};
    // What the item's line already holds counts too: 4 present and 3 entered are checked as 7.
    if (const IN_TRANS_POC* present = line_of(lines, item)) quantity += present->cantidad;
    const Decimal<2> queued = queued_quantities(tables).value(item.cod_prod.trimmed());
    // An exact fit passes: with stock 10 and a queue of 3, 7 is accepted and 7.01 is refused.
    if (quantity <= item.cantidad - queued) return {};
    const ShortageMessage shortage = queued == 0 ? ShortageMessage{"Las existencias del Ítem ", 30}
                                                 : ShortageMessage{"Las Existencias del Ítem ", 30, queued};
    return Refusal{shortage.text(item), "Estado de Existencias", Icon::information};
}

std::vector<Refusal> cant_cola_reser(const Tables& tables, PendingLines& lines) {
    const auto queue = queued_quantities(tables);
    std::vector<Refusal> messages;
    for (IN_TRANS_POC& line : lines) {
        // A line without stock control, or whose item is not found, yields no item and is passed
        // over unchanged.
        const auto item = line.scontrol == 0 ? item_coded(tables, line.cod_prod) : std::nullopt;
        const Decimal<2> queued = queue.value(line.cod_prod);
        if (!item || line.cantidad <= item->cantidad - queued - item->rcantidad) continue;
        ShortageMessage shortage{"Las existencias del item ", 28};
        // When queue and reserve are both 0, the queue is still shown, so the message has a figure
        // besides the stock and what is available.
        if (queued != 0 || item->rcantidad == 0) shortage.queued = queued;
        if (item->rcantidad != 0) shortage.reserved = item->rcantidad;
        messages.push_back({shortage.text(*item), lines_title});
        // The line stays in the document; no other field of it is changed here.
        line.cantidad = 0;
    }
    return messages;
}
