/*
 * Enters the lines of a pro-forma and works out their amounts and total. Each line carries two
 * amounts, the sale in `imppvta_bs` and the value at cost in `importe_bs`; the total adds up the
 * sale amounts.
 */
#include "inventory/pending/rules/proforma_lines.h"

#include "common/data/amount_words.h"
#include "common/data/costing.h"
#include "common/data/document_checks.h"

Decimal<2> proforma_total(const PendingLines& lines) {
    Decimal<2> total;
    for (const IN_TRANS_POC& line : lines) total += line.imppvta_bs;
    return total;
}

QString total_in_words(Decimal<2> total) {
    return letrasX(total).trimmed() + " Bs.";
}

void subtotal(PendingLines& lines) {
    for (IN_TRANS_POC& line : lines) {
        // Clears both amounts, so that nothing from an earlier working is left when the line is
        // costed.
        line.importe_bs = line.imppvta_bs = 0;
        cost_proforma_line(line);
    }
}

Verdict check_proforma_figures(Decimal<2> quantity, Decimal<3> price, Decimal<6> cost) {
    if (price <= 0)
        return Refusal{"PRECIO DE VENTA: " + shown(rounded<2>(price)), "ERROR", Icon::stop, item_code_box};
    // A quantity below 1 needs no check of its amounts, because `enter_proforma_line` drops such a
    // line.
    if (quantity < 1) return {};
    if (auto refusal = check_worth<&IN_TRANS_POC::imppvta_bs>(price, quantity)) return refusal;
    return check_worth<&IN_TRANS_POC::importe_bs>(cost, quantity);
}

Verdict enter_proforma_line(PendingLines& lines, const IN_ITEMS& item, Decimal<2> quantity,
                            Decimal<3> price) {
    Verdict repeated;
    if (line_of(lines, item)) {
        repeated = Refusal{"Item ya registrado", "Inventarios", Icon::information};
    } else {
        IN_TRANS_POC& line = lines.emplace_back(new_line(item, quantity));
        line.pvtasd_bs = price;
        line.costo_bs = item.costo_bs;
        line.scontrol = item.scontrol;
        line.cod_fijo = item.cod_fijo;
    }
    // Runs after the append, so a new line of 0.50 goes out again at once. It also runs for a
    // repeated item, whose verdict is therefore no sign that the list is unchanged.
    std::erase_if(lines, [](const IN_TRANS_POC& line) { return line.cantidad < 1; });
    subtotal(lines);
    return repeated;
}
