/*
 * Reads one item into a card, and adds, modifies or removes items. What depends only on the card
 * is checked before the write begins; what depends on stored data is looked up inside it, so that
 * no other user can change it before the result is stored. A refusal returned from inside the
 * write comes before its append, update or remove, and an empty Verdict means success.
 */
#include "inventory/catalogue/rules/items.h"

#include "common/data/merge.h"
#include "inventory/catalogue/rules/categories.h"
#include "inventory/catalogue/rules/item_codes.h"

namespace {

/// A price is for one unit, so neither is changed under the other.
constexpr int unit_and_price = 1;

const QString title = QStringLiteral("Nuevo Item");

Refusal missing(const QString& text, const QString& field) {
    return {text, title, Icon::information, field};
}

Refusal no_such_item() {
    return passing_refusal("ERROR!!! Código Inexistente ");
}

Table<IN_ITEMS>::Found find_item(Tables& tables, const QString& cod_prod) {
    return tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(cod_prod);
}

Verdict check_description(const ItemCard& card) {
    if (card.nom_prod.isEmpty()) return missing("Ingrese descripción del Item ", "txtnom_prod");
    if (card.nom_unid.isEmpty()) return missing("Seleccione unidad de manejo ", "cmbnom_unid");
    return {};
}

// The code is required even when add_item will replace it by an automatic one, so the card must
// come with some code in either case.
Verdict check_new(const ItemCard& card) {
    if (card.cod_prod.isEmpty()) return missing("Ingrese Código ", "txtcod_prod");
    if (auto refusal = check_category(card.no_cate, card.nom_cate, title, Icon::information)) return refusal;
    if (card.no_scate == 0 || card.nom_scate.isEmpty())
        return missing("Seleccione Sub-Categoria ", "Cmd_SCate");
    return check_description(card);
}

// Without an answer on controlada the record keeps the default it was built with.
void describe(IN_ITEMS& item, const ItemCard& card) {
    item.nom_prod = card.nom_prod;
    item.nom_unid = card.nom_unid;
    if (card.controlada) item.controlada = *card.controlada ? 1 : 0;
}

} // namespace

// Texts are trimmed here just as modify_item trims the stored ones; otherwise an untouched text
// with outer blanks would look changed by another user.
Outcome<ItemCard> item_card(Tables& tables, const QString& cod_prod) {
    const auto item = find_item(tables, cod_prod);
    if (!item) return no_such_item();
    return ItemCard{.cod_prod = item->cod_prod.trimmed(),
                    .no_cate = item->no_cate,
                    .nom_cate = category_name(tables, item->no_cate),
                    .no_scate = item->no_scate,
                    .nom_scate = sub_category_name(tables, item->no_cate, item->no_scate),
                    .nom_prod = item->nom_prod.trimmed(),
                    .nom_unid = item->nom_unid.trimmed(),
                    .controlada = item->controlada == 1,
                    .pvta_bs = item->pvta_bs};
}

Outcome<QString> add_item(Tables& tables, const ItemCard& card, bool manual_code) {
    if (auto refusal = check_new(card)) return *refusal;
    IN_ITEMS item{.cod_prod = card.cod_prod, .no_cate = card.no_cate, .no_scate = card.no_scate};
    describe(item, card);
    return tables.write<IN_ITEMS>([&](Write& write) -> Outcome<QString> {
        // A manual code leaves no_corre at its default.
        if (!manual_code) {
            const auto next = next_item_code(tables, item.no_cate, item.no_scate);
            if (auto refusal = next.refusal()) return *refusal;
            item.cod_prod = next->cod_prod;
            item.no_corre = next->no_corre;
        }
        // Covers typed and automatic codes alike, and inside the write no other user can add the
        // same code before the append.
        if (find_item(tables, item.cod_prod)) return passing_refusal("ERROR!!! Código ya existe ");
        write.append(item);
        return item.cod_prod;
    });
}

Verdict modify_item(Tables& tables, const ItemCard& shown, const ItemCard& typed) {
    if (auto refusal = check_description(typed)) return refusal;
    return tables.write<IN_ITEMS>([&](Write& write) -> Verdict {
        auto item = find_item(tables, typed.cod_prod);
        if (!item) return no_such_item();
        const bool controlled = item->controlada == 1;
        // Each reading sets the value shown, the value typed and the value stored side by side,
        // and the shared group ties unit and price together. Where a panel does not ask about
        // controlada, all three fall back to the stored value, so it can cause no refusal.
        const std::vector<Reading> readings{
            reading("Descripción", shown.nom_prod, typed.nom_prod, item->nom_prod.trimmed(), 0,
                    {.capitals = true}),
            reading("Unidad", shown.nom_unid, typed.nom_unid, item->nom_unid.trimmed(), unit_and_price),
            // The panel does not show the price: a price changed under the unit is told by the unit.
            reading("Precio de Venta", shown.pvta_bs, shown.pvta_bs, item->pvta_bs, unit_and_price,
                    {.on_screen = false}),
            reading("Substancias Controladas", shown.controlada.value_or(controlled),
                    typed.controlada.value_or(shown.controlada.value_or(controlled)), controlled)};
        if (auto refusal = overtaken(readings, "modificación de datos")) return refusal;
        // Compared with shown, not with the stored value: if the panel read PAN, the clerk left it
        // and another user stored PAN BLANCO, the latter stays.
        if (typed.nom_prod != shown.nom_prod) item->nom_prod = typed.nom_prod;
        if (typed.nom_unid != shown.nom_unid) item->nom_unid = typed.nom_unid;
        if (typed.controlada && typed.controlada != shown.controlada)
            item->controlada = *typed.controlada ? 1 : 0;
        write.update(*item);
        return {};
    });
}

// One movement is enough to refuse; an empty Verdict means that the item may go.
Verdict check_removable(Tables& tables, const QString& cod_prod) {
    if (!tables.table<IN_TRANS>().find<&IN_TRANS::cod_prod>(cod_prod)) return {};
    return Refusal{"Denegado !!! El items --->" + cod_prod + "     Tiene Movimiento ", "Borrado de Item",
                   Icon::stop};
}

Verdict remove_item(Tables& tables, const QString& cod_prod) {
    return tables.write<IN_ITEMS, IN_TRANS>([&](Write& write) -> Verdict {
        if (auto refusal = check_removable(tables, cod_prod)) return refusal;
        // An item that is already gone is no refusal: nothing is left to do.
        if (const auto item = find_item(tables, cod_prod)) write.remove(*item);
        return {};
    });
}
