#pragma once

#include "common/data/dictionary.h"
#include "common/data/tables.h"

/// The first exit of an item's history that takes more than there is.
struct Shortage {
    Whole no_orden = 0;
    Decimal<2> wanted;
    Decimal<2> in_stock;
};

/// An exit whose cost or value its field cannot hold.
struct Unfit {
    Refusal refusal;
    IN_TRANS line;
};

/// What stops a replay: an exit that takes more than there is, or a figure that its field cannot hold, of an
/// exit or of the item's balance.
using ReplayStop = std::variant<Shortage, Unfit, Refusal>;

/// Rebuilds the item's balance from its lines in sequence order, and costs each exit at the average of its
/// place. Only lines whose values change are written. After a stop the write must be dropped.
std::optional<ReplayStop> replay_history(Write& write, Stored<IN_ITEMS> item);
