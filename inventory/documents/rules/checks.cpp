#include "inventory/documents/rules/checks.h"

#include "inventory/documents/rules/names.h"

namespace {

const QString lines_title = QStringLiteral("Inventarios");

Refusal at_line(Refusal refusal, const Lines& lines, const IN_TRANS& line) {
    refusal.field = "Grid1";
    refusal.line = static_cast<int>(&line - lines.data());
    return refusal;
}

Verdict refuse_any(const Lines& lines, const std::function<bool(const IN_TRANS&)>& faulty,
                   const QString& text) {
    const auto line = std::ranges::find_if(lines, faulty);
    if (line == lines.end()) return {};
    return at_line({text, lines_title}, lines, *line);
}

QString about_code(const IN_TRANS& line, const QString& fault) {
    return "El Código --->" + line.cod_prod + fault;
}

} // namespace

Verdict first_refusal(std::initializer_list<Check> checks) {
    for (const Check& check : checks) {
        if (auto refusal = check()) return refusal;
    }
    return {};
}

void tidy(Lines& lines) {
    for (IN_TRANS& line : lines) line.cod_prod = line.cod_prod.trimmed();
    std::erase_if(lines, [](const IN_TRANS& line) { return line.cod_prod.isEmpty(); });
}

Verdict check_quantities(const Lines& lines) {
    const auto is_zero = [](const IN_TRANS& line) { return line.cantidad == 0; };
    const auto is_negative = [](const IN_TRANS& line) {
        return line.cantidad < 0 || line.imp_fac_bs < 0 || line.pvta_bs < 0;
    };
    if (auto refusal = refuse_any(lines, is_zero, "Existe Cantidad = 0 ")) return refusal;
    return refuse_any(lines, is_negative, "No se admiten cantidades, importes ni precios negativos.");
}

Verdict check_amounts(Movement movement, const Lines& lines) {
    const auto is_zero = [movement](const IN_TRANS& line) {
        if (movement == Movement::entry) return line.imp_fac_bs == 0;
        return (movement == Movement::exit ? line.importe_bs : line.imp_vta_bs) == 0;
    };
    return refuse_any(lines, is_zero, "Existe Importe  = 0 ");
}

Verdict check_duplicates(const Lines& lines) {
    QHash<QString, int> counts;
    for (const IN_TRANS& line : lines) ++counts[line.cod_prod];
    for (const IN_TRANS& line : lines) {
        if (counts[line.cod_prod] == 1) continue;
        return at_line({"El codigo  --->" + line.cod_prod + "   está duplicado ", lines_title}, lines, line);
    }
    return {};
}

Verdict check_items_exist(Tables& tables, Lines& lines) {
    for (IN_TRANS& line : lines) {
        if (tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(line.cod_prod)) continue;
        const Refusal refusal = at_line({about_code(line, " No existe"), "Items"}, lines, line);
        line = {};
        return refusal;
    }
    return {};
}

Verdict check_has_value(Movement movement, const Lines& lines) {
    const auto value = movement == Movement::sale ? &IN_TRANS::imp_vta_bs : &IN_TRANS::importe_bs;
    if (std::ranges::any_of(lines, [value](const IN_TRANS& line) { return line.*value > 0; })) return {};
    return Refusal{"Registre items (datos vacios)", lines_title, Icon::none, "Grid1"};
}

Verdict check_stock(Tables& tables, Lines& lines) {
    for (IN_TRANS& line : lines) {
        const auto item = tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(line.cod_prod);
        if (!item || line.scontrol != 0 || line.cantidad <= item->cantidad) continue;
        line.cantidad = {};
        line.costo_bs = {};
        line.importe_bs = {};
        return at_line({about_code(line, " No Tiene existencias suficientes"), "Items", Icon::stop}, lines,
                       line);
    }
    return {};
}

Refusal header_refusal(Whole e_s, const QString& text, const QString& field) {
    return {text, e_s == e_s_entry ? "Entrada de datos a almacen" : "Salida de datos de almacen",
            Icon::exclamation, field};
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
    if (header.no_orden == 0) return refuse("Error en el número de movimiento ");
    if (auto refusal = check_document_number(header)) return refusal;
    if (!header.fecha.isValid()) return refuse("Ingrese la Fecha ", "txtFecha");
    if (header.tc == 0) return refuse("Ingrese el tipo de cambio ", "txtTc");
    if (header.tc < 0) return refuse("Ingrese el tipo de cambio mayor a cero", "txtTc");
    if (entry && header.no_fuente == 0) return refuse("Seleccione fuente de financiamiento ", "cmbfuente");
    if (header.no_tmov == 0) {
        if (!entry) return refuse("Seleccione Tipo de Salida ", "cmbnom_tmov");
        return refuse(saving == Saving::new_document ? "Seleccione tipo de ingreso "
                                                     : "Seleccione Tipo de Ingreso ",
                      "cmbnom_tmov");
    }
    if ((entry ? header.no_prov : header.no_clie) == 0 || party_name(tables, header).isEmpty()) {
        return refuse(entry ? "Seleccione Proveedor " : "Seleccione Cliente ", "Cmd_Prov");
    }
    if (header.ref.isEmpty()) return refuse("Ingrese la referencia ", "txtRef");
    if (header.no_empa == 0)
        return refuse("Seleccione nombre del que autorizó ", entry ? "cmbnom_empa" : "Cmd_EmpA");
    if (header.no_empe == 0)
        return refuse("Seleccione nombre del que recepcionó ", entry ? "cmbnom_empe" : "Cmd_EmpE");
    return {};
}
