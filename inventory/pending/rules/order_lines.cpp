/*
 * Checks the figures of a purchase order line and enters it in the list. A positive quantity adds
 * an item that is not listed yet, with its costs worked out first; zero or less takes the item's
 * line away. `enter_order_line` does not check the figures itself, so `check_order_figures` has to
 * be asked beforehand.
 */
#include "inventory/pending/rules/order_lines.h"

#include "common/data/costing.h"
#include "common/data/document_checks.h"

Verdict check_orderable(const IN_ITEMS& item) {
    if (item.scontrol == 1) return Refusal{"ITEMS SIN CONTROL EN INVENTARIO", "ERROR"};
    return {};
}

Verdict check_order_figures(Decimal<2> quantity, Decimal<2> amount) {

    // A negative quantity removes a line, so its amount does not matter.
    if (quantity < 0) return {};
    if (quantity == 0)
        return Refusal{"CANTIDAD DEBE SER DIFERENTE DE CERO", "ERROR", Icon::stop, item_code_box};
    if (amount == 0) return Refusal{"IMPORTE DEBE SER DIFERENTE DE CERO", "ERROR", Icon::none, item_code_box};
    if (amount < 0) return Refusal{"IMPORTE DEBE SER MAYOR A CERO", "ERROR", Icon::none, item_code_box};
    return check_fits<&IN_TRANS_POC::imp_fac_bs>(amount);
}

Verdict enter_order_line(PendingLines& lines, const IN_ITEMS& item, Decimal<2> quantity, Decimal<2> amount,
                         Decimal<2> iva) {
    if (quantity > 0) {
        // The code box refuses such an item too, but F11 and F12 move on without asking it.
        if (auto refusal = check_orderable(item)) return refusal;
        if (line_of(lines, item))
            return Refusal{"ITEM YA REGISTRADO, INGRESE OTRO DIFERENTE ", "Item repetido", Icon::stop};
    }
    IN_TRANS_POC entered = new_line(item, quantity);
    entered.imp_fac_bs = amount;
    cost_order_line(entered, iva);
    // For a quantity of 0 or less this is the whole removal. It also clears out other lines whose
    // quantity is not positive.
    std::erase_if(lines, [&](const IN_TRANS_POC& line) {
        return line.cod_prod == entered.cod_prod || line.cantidad <= 0;
    });
    if (quantity > 0) lines.push_back(entered);
    return {};
}
