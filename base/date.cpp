/*
 * Writes dates and month names as text, testing validity before anything else so that an empty
 * date never reaches the formatting or the month table.
 */
#include "base/date.h"

#include <array>

QString date_text(Date date) {
    if (!date.isValid()) return "  /  /    ";
    return QString::asprintf("%02d/%02d/%04d", date.day(), date.month(), date.year());
}

QString nom_mesy(Date date) {
    static constexpr std::array names{"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                      "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return date.isValid() ? names.at(date.month() - 1) : "";
}
