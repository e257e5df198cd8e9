/*
 * Judges an entry, exit or sale before it is stored, and answers with the first refusal met or an
 * empty verdict. The line checks pick the amount field that suits the movement and hand it to the
 * shared overloads of the same name. The header check goes through the fields in a fixed order,
 * with the document number check among them, so the user hears of one problem at a time.
 */
#include "inventory/documents/rules/checks.h"

#include "inventory/documents/rules/names.h"

// An entry is judged by its invoice amount, a plain exit by its value at cost and a sale by its
// value at sale price.
Verdict check_amounts(Movement movement, const Lines& lines, const Judged& judged) {
    if (movement == Movement::entry) return check_amounts(lines, &IN_TRANS::imp_fac_bs, judged);
    return check_amounts(lines, movement == Movement::exit ? &IN_TRANS::importe_bs : &IN_TRANS::imp_vta_bs,
                         judged);
}

// Unlike in `check_amounts`, an entry is judged here by its value at cost, like an exit.
Verdict check_has_value(Movement movement, const Lines& lines, const Judged& judged) {
    return check_has_value(lines, movement == Movement::sale ? &IN_TRANS::imp_vta_bs : &IN_TRANS::importe_bs,
                           judged);
}

Verdict check_amounts_fit(const Lines& lines, const Lines& replaced) {
    for (const IN_TRANS& line : lines) {
        // The match is by amount and not by line: if a replaced line held 500, a new line of 500
        // skips the fit check for that figure, while its other figures are still checked. With no
        // replaced lines nothing is skipped.
        const bool stored_before = std::ranges::count(replaced, line.imp_fac_bs, &IN_TRANS::imp_fac_bs) > 0;
        // The values from what they are worked out of, which a line too large to work out still holds. The
        // IVA is a part of the amount, and the price of an entry a part of its invoice amount.
        const Verdict refusal = first_refusal({
            [&] { return check_fits<&IN_TRANS::cantidad>(line.cantidad, "La cantidad"); },
            [&] { return stored_before ? Verdict{} : check_fits<&IN_TRANS::imp_fac_bs>(line.imp_fac_bs); },
            [&] { return check_fits<&IN_TRANS::precio_bs>(line.precio_bs, unit_price); },
            [&] { return check_fits<&IN_TRANS::costo_bs>(line.costo_bs, unit_cost); },
            [&] { return check_worth<&IN_TRANS::importe_bs>(line.costo_bs, line.cantidad); },
            [&] { return check_fits<&IN_TRANS::pvta_bs>(line.pvta_bs, unit_price); },
            [&] { return check_worth<&IN_TRANS::imp_vta_bs>(line.pvta_bs, line.cantidad); },
        });
        if (refusal) return at_line(*refusal, lines, line);
    }
    return {};
}

Verdict check_document_number(const IN_GLOSA& header) {
    if (header.no_fact > 0) return {};
    return header_refusal(header.e_s, "Ingrese el número de Documento ", "txtNo_Fact");
}

Verdict check_header(Tables& tables, const IN_GLOSA& header, Saving saving) {
    const auto refuse = [&](const QString& text, const QString& field = {}) {
        return header_refusal(header.e_s, text, field);
    };
    const bool entry = header.e_s == e_s_entry;
    if (auto refusal = check_movement_number(header.e_s, header.no_orden)) return refusal;
    if (auto refusal = check_document_number(header)) return refusal;
    if (auto refusal = check_date_and_rate(header.e_s, header.fecha, header.tc)) return refusal;
    if (entry && header.no_fuente == 0) return refuse("Seleccione fuente de financiamiento ", "cmbfuente");
    if (header.no_tmov == 0) {
        if (!entry) return refuse("Seleccione Tipo de Salida ", "cmbnom_tmov");
        return refuse(saving == Saving::new_document ? "Seleccione tipo de ingreso "
                                                     : "Seleccione Tipo de Ingreso ",
                      "cmbnom_tmov");
    }
    // A code without a record has a blank name, and is refused just like a code of 0.
    if ((entry ? header.no_prov : header.no_clie) == 0 || party_name(tables, header).isEmpty()) {
        return party_missing(header.e_s, "Cmd_Prov");
    }
    if (header.ref.isEmpty()) return refuse("Ingrese la referencia ", "txtRef");
    if (header.no_empa == 0)
        return refuse("Seleccione nombre del que autorizó ", entry ? "cmbnom_empa" : "Cmd_EmpA");
    if (header.no_empe == 0)
        return refuse("Seleccione nombre del que recepcionó ", entry ? "cmbnom_empe" : "Cmd_EmpE");
    return {};
}
