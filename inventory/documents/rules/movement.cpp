/*
 * Reads saved documents by kind and number, previews the next number and keeps a growing list of
 * the numbers in use.
 */
#include "inventory/documents/rules/movement.h"

Document load_document(Tables& tables, Whole e_s, Whole number, Date today) {
    const auto header = tables.table<IN_GLOSA>().find<&IN_GLOSA::e_s, &IN_GLOSA::no_orden>(e_s, number);
    const auto lines = tables.table<IN_TRANS>().find_all<&IN_TRANS::e_s, &IN_TRANS::no_orden>(e_s, number);
    Document document{header ? IN_GLOSA{*header} : IN_GLOSA{.e_s = e_s, .no_orden = number, .fecha = today},
                      {lines.begin(), lines.end()}};
    if (document.header.no_empe == group_mark) {
        const auto shares =
            tables.table<IN_AGRUPO>().find_all<&IN_AGRUPO::e_s, &IN_AGRUPO::no_orden>(e_s, number);
        document.shares.assign(shares.begin(), shares.end());
    }
    return document;
}

Whole number_preview(Tables& tables, Whole e_s) {
    // Nothing is reserved here. Without a counter record the blank one gives 1.
    const IN_NTRAN last = tables.table<IN_NTRAN>().first().value_or(Stored<IN_NTRAN>{});
    return (e_s == e_s_entry ? last.no_entrada : last.no_salida) + 1;
}

std::vector<Whole> KindList::read() {
    const auto known = std::ssize(numbers_);
    headers_.scan_from(seen_ + 1, [this](const Record<IN_GLOSA>& header) {
        if (header.get<&IN_GLOSA::e_s>() == e_s_) numbers_.push_back(header.get<&IN_GLOSA::no_orden>());
        // Headers of the other kind count as seen too, so they are not scanned again.
        seen_ = header.number();
    });
    // New numbers are the highest, unless a modification has stored an old one again.
    const auto fresh = numbers_.begin() + std::max<std::ptrdiff_t>(known - 1, 0);
    // The search starts at the last known number, to compare it with the first new one. After 5, 8
    // a new 9 needs no work; a new 5 gives 5, 8, 5, which is sorted and cut to 5, 8.
    if (std::adjacent_find(fresh, numbers_.end(), std::greater_equal{}) != numbers_.end()) {
        std::ranges::sort(numbers_);
        numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
    }
    return numbers_;
}
