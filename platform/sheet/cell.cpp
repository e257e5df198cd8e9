/*
 * Turns numbers and dates into the values that spreadsheet cells store, and an index into a tab
 * name.
 */
#include "platform/sheet/cell.h"

namespace sheet {

double cell_number(Number number) {
    return static_cast<double>(number.units) / static_cast<double>(exact::power_of_ten(number.decimals));
}

std::optional<int> day_count(Date date) {
    static const Date day_zero{1899, 12, 30};
    static const Period counted{{1900, 3, 1}, {9999, 12, 31}};
    if (!counted.contains(date)) return std::nullopt;
    // 1 March 1900, the earliest day counted, gives 61.
    return static_cast<int>(day_zero.daysTo(date));
}

QString sheet_name(std::size_t index) {
    return QString("Hoja%1").arg(index + 1);
}

} // namespace sheet
