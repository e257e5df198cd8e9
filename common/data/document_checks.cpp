/*
 * Builds the refusals that saves share, and decides whether a figure fits a table field.
 * first_refusal runs a list of checks, each giving an empty verdict when it passes. FieldRoom
 * works in whole units of the last decimal, and too_large_for turns its limit into the message
 * that the user reads.
 */
#include "common/data/document_checks.h"

#include "common/data/figure_formats.h"
#include "common/data/movement_tables.h"

Verdict first_refusal(std::initializer_list<Check> checks) {
    for (const Check& check : checks) {
        // Later checks do not run once one refuses, so the order of the list decides which message
        // appears.
        if (auto refusal = check()) return refusal;
    }
    return {};
}

Refusal header_refusal(Whole e_s, const QString& text, const QString& field) {
    return {text, e_s == e_s_entry ? "Entrada de datos a almacen" : "Salida de datos de almacen",
            Icon::exclamation, field};
}

Verdict check_movement_number(Whole e_s, Whole number) {
    if (number == 0) return header_refusal(e_s, "Error en el número de movimiento ");
    return {};
}

Verdict check_date_and_rate(Whole e_s, Date date, Decimal<2> rate) {
    if (!date.isValid()) return header_refusal(e_s, "Ingrese la Fecha ", "txtFecha");
    // Zero is told apart from a negative rate only to give it its own message.
    if (rate == 0) return header_refusal(e_s, "Ingrese el tipo de cambio ", "txtTc");
    if (rate < 0) return header_refusal(e_s, "Ingrese el tipo de cambio mayor a cero", "txtTc");
    return {};
}

Refusal party_missing(Whole e_s, const QString& field) {
    return header_refusal(e_s, e_s == e_s_entry ? "Seleccione Proveedor " : "Seleccione Cliente ", field);
}

QString about_code(const QString& code, const QString& fault) {
    return "El Código --->" + code + fault;
}

bool FieldRoom::holds(exact::Wide units, int places) const {
    if (places > decimals) {
        const exact::Wide divisor = exact::power_of_ten(places - decimals);
        // Division truncates towards zero, so half the divisor is added first with the figure's
        // sign, which rounds halves away from zero: from 3 decimals to 2, 1005 becomes 101 and
        // -1005 becomes -101.
        units = (units + (units < 0 ? -divisor : divisor) / 2) / divisor;
    } else {
        units *= exact::power_of_ten(decimals - places);
    }
    // The width counts the decimal point as well: 12 with 2 decimals leaves 9 whole digits.
    const int digits = width - (decimals > 0 ? decimals + 1 : 0);
    if (units >= 0) return units < exact::power_of_ten(digits + decimals);
    // With that same width the lowest figure is -99,999,999.99, against 999,999,999.99 above zero.
    return -units < exact::power_of_ten(digits - 1 + decimals);
}

QString FieldRoom::largest_text(bool negative) const {
    Mask mask;
    // The minus takes a digit's place.
    mask.digits = width - (decimals > 0 ? decimals + 1 : 0) - (negative ? 1 : 0);
    // A third decimal is cut from the limit shown, though holds() still accepts it.
    mask.decimals = std::min(decimals, 2);
    mask.grouped = true;
    const qint64 units = exact::narrow(exact::power_of_ten(mask.digits + mask.decimals) - 1);
    return mask.format(Number{negative ? -units : units, mask.decimals});
}

Refusal too_large_for(const FieldRoom& room, const QString& figure, bool negative) {
    return {figure + " de una fila no puede ser " + (negative ? "menor a " : "mayor a ") +
                room.largest_text(negative),
            "ERROR", Icon::stop};
}

Verdict check_stock_fits(const IN_ITEMS& item) {
    // The average cost comes last, so a quantity or value that does not fit is reported before it.
    return first_refusal({
        [&] { return check_fits<&IN_ITEMS::cantidad>(item.cantidad, "El saldo en cantidad"); },
        [&] { return check_fits<&IN_ITEMS::importe_bs>(item.importe_bs, "El saldo valorado"); },
        [&] { return check_fits<&IN_ITEMS::costo_bs>(item.costo_bs, "El costo promedio"); },
    });
}
