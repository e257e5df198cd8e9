#pragma once

// The item lists of the screens and look-ups, read afresh at every keystroke of a search.

#include "common/data/dictionary.h"
#include "common/data/tables.h"

/// The fields of an item that lists show or sort by.
struct ListedItem {
    QString cod_prod;
    QString nom_prod;
    QString nom_unid;
    Decimal<2> cantidad;
    Decimal<6> costo_bs;
    Decimal<3> importe_bs;
};

/// In code order.
std::vector<ListedItem> all_items(Tables& tables);

/// The items whose name holds `capitals`, in name order. An empty text finds none.
std::vector<ListedItem> items_named(Tables& tables, const QString& capitals);

/// The items whose code agrees with `text` as far as the shorter of the two goes, in code order.
std::vector<ListedItem> items_coded(Tables& tables, const QString& text);
