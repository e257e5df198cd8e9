#pragma once

// The item lists of the screens and look-ups, read afresh at every keystroke of a search.

#include "common/data/dictionary.h"
#include "common/data/tables.h"

/// The fields of an item that lists show or sort by. Its texts stay in the tables' code page: of thousands
/// of rows, only the dozen on show are ever decoded.
struct ListedItem {
    std::string cod_prod;
    std::string nom_prod;
    std::string nom_unid;
    Decimal<2> cantidad;
    Decimal<6> costo_bs;
    Decimal<3> importe_bs;
    Decimal<2> pvta_bs;
    Decimal<2> imp_vta_bs;
    Whole no_cate = 0;
    Whole no_scate = 0;
    Whole no_corre = 0;

    /// Without outer blanks.
    QString code() const;
};

using ItemList = std::vector<ListedItem>;

/// In code order.
ItemList all_items(Tables& tables);

/// The row of a list in code order at which that code stands, or would stand.
int place_of(const ItemList& items, const QString& code);

/// The items whose name holds `capitals`, in name order. An empty text finds none.
ItemList items_named(Tables& tables, const QString& capitals);

/// The items whose code agrees with `text` as far as the shorter of the two goes, in code order.
ItemList items_coded(Tables& tables, const QString& text);

enum class Searched { name, code };

/// The items whose name or code holds `capitals`, by category, sub-category and sequence. An empty text
/// finds them all.
ItemList items_in_catalogue_order(Tables& tables, Searched field = Searched::name,
                                  const QString& capitals = {});
