/*
 * Builds the printed calendars of exchange rates and UFV values, with a row for each day and a
 * column for each month in fiscal-year order. Both reports share one builder and differ in name,
 * title and number mask.
 */
#include "inventory/utilities/layouts/calendar_layouts.h"

#include "platform/print/layout.h"

namespace {

print::Report calendar_report(print::Layout<CalendarRow> layout, Calendar calendar, Period year, Mask mask) {
    layout.paper = print::Paper::landscape;
    layout.grid = true;
    layout.columns = {{"Día", 10, &CalendarRow::dia, print::centred}};
    for (const int month : months_of(year)) {
        const auto cell = [=](const CalendarRow& row) {
            // A day that the month lacks, such as 30 February, gives zero, which unless_zero()
            // leaves blank.
            return date_in(year, row.dia, month).isValid() ? row.in(month) : Decimal<6>{};
        };
        layout.columns.push_back({month_name(month), 20, cell, print::masked(mask).unless_zero()});
    }
    return layout.over(std::move(calendar));
}

} // namespace

print::Report rate_report(Calendar rates, Period year, const QString& Expresado_en) {
    return calendar_report({.name = "CN_TC", .title = Expresado_en}, std::move(rates), year, "99.99999");
}

print::Report ufv_report(Calendar ufvs, Period year) {
    return calendar_report({.name = "CN_UFV", .title = "UNIDAD DE FOMENTO A LA VIVIENDA (UFV)"},
                           std::move(ufvs), year, "9.999999");
}
