#pragma once

// Adding, modifying and deleting one item. Its code, category and sub-category never change, and its stock
// belongs to the documents.

#include "common/data/dictionary.h"
#include "common/data/tables.h"

/// What the item panel shows, without outer blanks.
struct ItemCard {
    QString cod_prod;
    Whole no_cate = 0;
    QString nom_cate;
    Whole no_scate = 0;
    QString nom_scate;
    QString nom_prod;
    QString nom_unid;
    /// Nothing from a panel that does not ask: a new item is then not controlled, and an old one stays as is.
    std::optional<bool> controlada;
    /// Not shown, but a price is for one unit: a unit is not changed under a price that another user changed.
    Decimal<2> pvta_bs;
};

Outcome<ItemCard> item_card(Tables& tables, const QString& cod_prod);

/// Gives the code that was stored. An automatic one is worked out afresh, under the lock of the append.
Outcome<QString> add_item(Tables& tables, const ItemCard& card, bool manual_code);

/// Writes only what `typed` changes from `shown`, the card as the panel read it: what another user changed
/// meanwhile in the rest stands. A value that another user changed too, or a unit whose price another user
/// changed, refuses the save.
Verdict modify_item(Tables& tables, const ItemCard& shown, const ItemCard& typed);

/// Refuses an item that has a movement in the fiscal year.
Verdict check_removable(Tables& tables, const QString& cod_prod);
/// Checks again, with the movements locked, so that none can be saved between the check and the deletion.
Verdict remove_item(Tables& tables, const QString& cod_prod);
