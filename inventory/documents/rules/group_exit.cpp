/*
 * Builds a group exit: the line of one item and the people who share its quantity. Choosing an
 * item or a quantity revalues the line but leaves the shares as they are, so the two may disagree
 * until `complete` compares them. `put_on` then carries the line over to a document.
 */
#include "inventory/documents/rules/group_exit.h"

#include "base/text.h"
#include "common/data/costing.h"
#include "common/data/items.h"
#include "inventory/documents/rules/line_typing.h"

namespace {

/// Never rounded up, which would hand out more than there is.
Whole whole_units(Decimal<2> quantity) {
    // Dividing the hundredths drops the fraction: 7.99 is 799 / 100 = 7.
    return quantity.units() / Decimal<2>{1}.units();
}

// The quantity is cut first, so the amount covers just the whole units.
void value(IN_TRANS& line) {
    line.cantidad = whole_units(line.cantidad);
    line.importe_bs = multiply<2>(line.cantidad, line.costo_bs);
}

void sort_by_name(std::vector<IN_AGRUPO>& shares) {
    const auto name = [](const IN_AGRUPO& share) {
        return upper(share.ap_pat.trimmed() + share.ap_mat.trimmed() + share.nom_emp.trimmed());
    };
    std::ranges::stable_sort(
        shares, [&](const IN_AGRUPO& a, const IN_AGRUPO& b) { return compare_codes(name(a), name(b)) < 0; });
}

Refusal quantity_error(const QString& text) {
    return {text, "Error en Cantidad", Icon::stop, "txtCantidad"};
}

} // namespace

GroupExit GroupExit::of(const Document& saved) {
    GroupExit group{saved.lines.empty() ? IN_TRANS{} : saved.lines.front(), saved.shares};
    sort_by_name(group.shares);
    return group;
}

Verdict GroupExit::choose_item(Tables& tables, const QString& code) {
    // Starting from a bare code leaves the quantity at 0, which is what makes `cod_seek` propose
    // the stock; `value` then turns a stock of 12.50 into 12.
    line = {.cod_prod = code};
    if (cod_seek(tables, Movement::exit, line)) return chosen_item_is_gone();
    value(line);
    return {};
}

Verdict GroupExit::set_quantity(Tables& tables, Whole quantity) {
    line.cantidad = quantity;
    const Verdict verdict = ver_cant(tables, Movement::exit, line);
    // `ver_cant` refuses both a missing item and a quantity above the stock; the cleared code
    // tells the first from the second. A cut quantity still has to be valued: 10 asked with 7.50
    // in stock becomes 7.50, then 7.
    if (line.cod_prod.isEmpty()) return chosen_item_is_gone();
    value(line);
    return verdict;
}

Verdict GroupExit::add(const IN_PERSO& person, Whole share) {
    if (share <= 0) return Refusal{"Ingrese la Cantidad por persona", "Cantidad por persona", Icon::stop};
    if (line.cod_prod.isEmpty()) return Refusal{"Seleccione Item", "item", Icon::stop};
    if (line.cantidad == 0)
        return Refusal{"Ingrese la cantidad total de la salida", "Cantidad Total", Icon::stop};

    // Copied before the duplicate test because the message names the person through `holder_of`.
    auto added = dbf::copy_fields<IN_AGRUPO>(person);
    if (std::ranges::count(shares, person.no_emp, &IN_AGRUPO::no_emp) > 0) {
        return Refusal{"El empleado : " + holder_of(added) + " ya fue seleccionado ",
                       "Empleado ya Seleccionado", Icon::information};
    }
    added.cantidad = share;
    shares.push_back(added);
    sort_by_name(shares);
    return {};
}

Whole GroupExit::shared_out() const {
    Whole sum = 0;
    for (const IN_AGRUPO& share : shares) sum += share.cantidad;
    return sum;
}

Verdict GroupExit::complete(Date date) {
    if (line.cantidad == 0 || shared_out() == 0)
        return quantity_error("ERROR!!! En la cantidad total, o Seleccion de personal");
    if (line.cantidad != shared_out())
        return quantity_error("ERROR!!! la cantidad total NO es igual a la cantidad asignada al personal");
    // The shares stay untouched until both tests have passed. They get copies of the line's
    // values, so a later change of the line calls for another `complete`.
    for (IN_AGRUPO& share : shares) {
        share.cod_prod = line.cod_prod;
        share.nom_prod = line.nom_prod;
        share.nom_unid = line.nom_unid;
        share.costo_bs = line.costo_bs;
        share.importe_bs = value_at(line.costo_bs, share.cantidad);
        share.no_empe = share.no_emp;
        share.fecha = date;
    }
    return {};
}

void GroupExit::put_on(IN_TRANS& target) const {
    set_item_code(target, line.cod_prod);
    target.nom_prod = line.nom_prod;
    target.nom_unid = line.nom_unid;
    target.cantidad = line.cantidad;
    target.costo_bs = line.costo_bs;
    target.importe_bs = line.importe_bs;
}

QString holder_of(const IN_AGRUPO& share) {
    return share.ap_pat.trimmed() + "  " + share.ap_mat.trimmed() + " " + share.nom_emp.trimmed();
}
