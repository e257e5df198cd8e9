/*
 * Marks a purchase order or pro-forma as used by an entry or a sale, and tells whether one is
 * still pending. `source_of` reduces the movement to a kind and a number, and `mark_records`
 * applies one change to the matching headers and lines inside the caller's write.
 * `consume_pending` looks at the headers before it marks anything, so a refusal leaves no marks
 * behind.
 */
#include "inventory/pending/rules/consumption.h"

namespace {

struct Source {
    PendingKind kind;
    Whole number;
};

Source source_of(const IN_GLOSA& document) {
    // Whatever is not an entry is taken as a sale from a pro-forma.
    if (document.e_s == e_s_entry) return {PendingKind::order, document.no_oc};
    return {PendingKind::proforma, document.no_p};
}

Refusal already_consumed(PendingKind kind) {
    if (kind == PendingKind::order) return {"Orden de Compra ya Ingresada", "Error", Icon::stop};
    return {"Proforma ya Facturada", "Proformas", Icon::information};
}

/// A pro-forma that another system has queued or invoiced can still be sold here, once.
bool is_consumed(PendingKind kind, const IN_GLOSA_POC& header) {
    return kind == PendingKind::order ? header.no_fact != 0 : header.no_venta > 0;
}

template <class Mark>
void mark_records(Write& write, Source source, Mark mark) {
    // Generic because headers and lines are different record types that share the marked fields.
    const auto mark_all = [&](auto records) {
        for (auto& record : records) {
            mark(record);
            write.update(record);
        }
    };
    mark_all(records_of<IN_GLOSA_POC>(write.tables(), source.kind, source.number));
    mark_all(records_of<IN_TRANS_POC>(write.tables(), source.kind, source.number));
}

} // namespace

Verdict consume_pending(Write& write, const IN_GLOSA& document) {
    const Source source = source_of(document);
    for (const auto& header : records_of<IN_GLOSA_POC>(write.tables(), source.kind, source.number)) {
        if (is_consumed(source.kind, header)) return already_consumed(source.kind);
    }
    mark_records(write, source, [&](auto& record) {
        record.no_fact = document.no_fact;
        record.no_orden = document.no_orden;
        record.no_corre = document.no_corre;
        // Both kinds store the movement's `no_orden`, an order as its entry number and a pro-forma
        // as its exit number.
        if (source.kind == PendingKind::order) {
            record.no_entrada = document.no_orden;
        } else {
            record.no_venta = document.no_venta;
            record.no_salida = document.no_orden;
        }
    });
    return {};
}

void correct_pending_marks(Write& write, const IN_GLOSA& document) {
    mark_records(write, source_of(document), [&](auto& record) { record.no_fact = document.no_fact; });
}

Verdict check_pending(PendingKind kind, const IN_GLOSA_POC& header) {
    // Stricter than `is_consumed` for a pro-forma: one with a `no_fact` but no sale number is
    // reported here, yet `consume_pending` lets it through.
    if (header.no_fact == 0) return {};
    if (kind == PendingKind::proforma && header.no_fact == queued_mark)
        return Refusal{"Proforma en Cola de Pedidos", "Proformas", Icon::stop};
    return already_consumed(kind);
}
