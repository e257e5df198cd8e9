#pragma once

#include "inventory/documents/rules/movement.h"

/// One item handed out to several members of the staff, in whole units.
struct GroupExit {
    IN_TRANS line;                 ///< the item, its total quantity, unit cost and amount
    std::vector<IN_AGRUPO> shares; ///< in name order

    static GroupExit of(const Document& saved);

    /// Proposes all the whole units in stock. An item that is gone clears the line.
    Verdict choose_item(Tables& tables, const QString& code);
    /// Cuts the quantity down to the stock, and values it.
    Verdict set_quantity(Tables& tables, Whole quantity);
    Verdict add(const IN_PERSO& person, Whole share);

    Whole shared_out() const;
    /// Refuses unless the shares add up to the quantity; otherwise writes the item and the date into each.
    Verdict complete(Date date);
    /// Gives a document's line the item, quantity and cost, and leaves it its sale price.
    void put_on(IN_TRANS& target) const;
};

/// As the messages name the person.
QString holder_of(const IN_AGRUPO& share);
