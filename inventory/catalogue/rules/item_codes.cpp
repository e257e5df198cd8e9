/*
 * Proposes the next automatic item code and keeps the setting that says whether codes are typed by
 * hand.
 */
#include "inventory/catalogue/rules/item_codes.h"

namespace {

constexpr Whole last_sequence = 9999;

// Takes an open write, so that looking for the record and adding it happen under the same one.
RecordNumber setting_record(Write& write) {
    const auto setting = write.table<IN_CODIG>().first();
    return setting ? setting->record : write.append(IN_CODIG{});
}

} // namespace

Outcome<AutomaticCode> next_item_code(Tables& tables, Whole no_cate, Whole no_scate) {
    Whole highest = 0;
    tables.table<IN_ITEMS>().scan_matches<&IN_ITEMS::no_cate, &IN_ITEMS::no_scate>(
        [&](const Record<IN_ITEMS>& item) { highest = std::max(highest, item.get<&IN_ITEMS::no_corre>()); },
        no_cate, no_scate);
    // The code has four digits for the sequence, so a pair that has reached 9999 is refused even
    // if lower numbers are free. With 56 as the highest in category 12, sub-category 3, the result
    // is 12-3-0057.
    if (highest >= last_sequence) return passing_refusal("Error!!! en Número correlativo");
    const Whole sequence = highest + 1;
    return AutomaticCode{QString("%1-%2-%3").arg(no_cate).arg(no_scate).arg(sequence, 4, 10, QChar('0')),
                         sequence};
}

bool codes_are_manual(Tables& tables) {
    if (const auto setting = tables.table<IN_CODIG>().first()) return setting->cod_prod_m;
    // The record is looked for again inside the write, as another user may have added it since the
    // first look.
    return tables.write<IN_CODIG>(
        [](Write& write) { return write.table<IN_CODIG>().read(setting_record(write))->cod_prod_m; });
}

void set_codes_manual(Tables& tables, bool shown, bool manual) {
    if (manual == shown) return;
    tables.write<IN_CODIG>(
        [&](Write& write) { write.set<&IN_CODIG::cod_prod_m>(setting_record(write), manual); });
}
