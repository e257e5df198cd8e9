#pragma once

// The kardex of one item: the balance brought forward, then each movement of the period with the balance
// that it leaves. Costs and values are those saved on the lines; nothing is re-costed.

#include "common/data/dictionary.h"
#include "common/data/items.h"
#include "common/data/tables.h"

enum class KardexOrder { by_sequence, by_date };

/// The first row is the opening row: of no document, and dated the day before the period.
struct KardexRow {
    Date fecha;
    Whole e_s = 0;
    QString ref;
    Whole no_orden = 0;
    Whole no_corre = 0;
    std::optional<Decimal<6>> costo_bs;
    std::optional<Decimal<2>> can_e;
    std::optional<Decimal<3>> imp_e;
    std::optional<Decimal<2>> can_s;
    std::optional<Decimal<3>> imp_s;
    /// An exit that empties the stock leaves only a value of 0; one that overdraws it leaves neither.
    std::optional<Decimal<2>> can_sal;
    std::optional<Decimal<3>> imp_sal;
    QString nom_unid;

    // Only on the exits of `controlled_kardex`.
    Whole no_clie = 0;
    QString nom_clie;
};

struct Kardex {
    IN_ITEMS item;
    Period period;
    std::vector<KardexRow> rows;
    /// The balance that the last row shows, dated the period's last day, of no document like the opening row:
    /// none after an exit that overdraws the stock.
    KardexRow closing;
};

/// As `item_coded`, refusing a blank or unknown code.
Outcome<IN_ITEMS> item_to_report(Tables& tables, const QString& typed);

/// What the item's lines, of whatever date, say is in stock.
Decimal<2> quantity_by_lines(Tables& tables, const IN_ITEMS& item);

// The three variants refuse an item that has no line in the whole year.

/// For the workbook and the balance query: what rounding left of the value shows beside a quantity of 0.
Outcome<Kardex> kardex(Tables& tables, const IN_ITEMS& item, Period period,
                       KardexOrder order = KardexOrder::by_sequence);

/// No quantity, no value.
Outcome<Kardex> printed_kardex(Tables& tables, const IN_ITEMS& item, Period period, KardexOrder order);

/// Each exit names its client, and the balance brought forward stands as a quantity entered.
Outcome<Kardex> controlled_kardex(Tables& tables, const IN_ITEMS& item, Period period, KardexOrder order);
