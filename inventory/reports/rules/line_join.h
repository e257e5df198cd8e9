#pragma once

// The one join behind every listing of movement lines: a line of the snapshot with its header and with the
// master records that they name. It is an inner join, so a line goes unlisted, without notice, when its
// header or one of the records that the listing needs is missing.

#include "inventory/reports/rules/master_names.h"
#include "inventory/reports/rules/movement_snapshot.h"

#include <functional>

/// The names of records that the listing does not need are blank.
struct ListedLine {
    Whole no_orden = 0;
    Whole no_fact = 0;
    Date fecha;
    Whole no_tmov = 0;
    QString nom_tmov;
    Whole no_party = 0; ///< the supplier of an entry, the client of an exit
    QString nom_party;
    Whole no_empe = 0; ///< who received or sold
    StaffName receiver;

    Whole no_cate = 0;
    QString nom_cate;
    Whole no_scate = 0;
    QString nom_scate;
    QString cod_prod;
    QString nom_prod; ///< the item's name of today
    QString nom_unid; ///< as stored on the line

    Decimal<2> cantidad;
    Decimal<2> imp_fac_bs; ///< this, the IVA and `no_fact`: entries only
    Decimal<3> imp_iva_bs;
    Decimal<6> costo_bs;
    Decimal<3> importe_bs;
    Decimal<3> pvta_bs; ///< this and the amount: from a snapshot of the sales only
    Decimal<3> imp_vta_bs;
};

/// Rows that are put together when asked for. A copy shares them and keeps them alive.
struct Listing {
    std::size_t size = 0;
    std::function<ListedLine(std::size_t)> row;
};

struct LineJoin {
    using Header = MovementSnapshot::Header;
    using DocumentKey = std::pair<Whole, Whole>;
    enum class ItemOrder { none, code, category };

    /// The records that a line must find. `categories` takes in the item.
    struct Needs {
        bool party = false;
        bool type = false;
        bool receiver = false;
        bool item = false;
        bool categories = false;
    };

    Whole e_s = e_s_entry;
    Period period;
    Needs needs;
    /// Narrows the documents down further.
    std::function<bool(const Header&)> only;
    /// With this the rows go by document and bear the header's date; without it they go by the line's date.
    std::function<DocumentKey(const Header&)> document_order;
    /// Among rows that the above leaves tied. What is still tied keeps its stored order.
    ItemOrder item_order = ItemOrder::none;
};

Listing joined_lines(Tables& tables, const Snapshot& snapshot, const LineJoin& join);

/// One row for each item, by category, sub-category and code. Quantity, invoice amount, IVA and value are
/// the sums of its joined lines; everything else is that of the first of them.
Listing totals_per_item(Tables& tables, const Snapshot& snapshot, const LineJoin& join);
