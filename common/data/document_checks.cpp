#include "common/data/document_checks.h"

#include "common/data/figure_formats.h"
#include "common/data/movement_tables.h"

Verdict first_refusal(std::initializer_list<Check> checks) {
    for (const Check& check : checks) {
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

Refusal amount_too_large(Decimal<2> largest) {
    return {"El importe de una fila no puede ser mayor a " + cents_mask.format(largest), "ERROR", Icon::stop};
}
