#pragma once

// What the revaluation and the recomputation replay: every item's lines, from one pass over IN_TRANS.

#include "common/data/catalogue_tables.h"
#include "common/data/tables.h"

/// The little of a line that a replay needs, so that a million of them fit in memory.
struct ReplayedLine {
    RecordNumber record = 0;
    int e_s = 0;
    Whole no_corre = 0;
    Decimal<2> cantidad;
    Decimal<3> importe_bs;
};

struct ItemHistory {
    Stored<IN_ITEMS> item;
    std::vector<ReplayedLine> movements; ///< in sequence order; equal numbers as they are stored
};

/// Called again and again during a replay with the code of the item in hand, or with an empty one during
/// work on whole tables.
class ReplayProgress {
public:
    ReplayProgress() = default;
    explicit ReplayProgress(std::function<void(const QString& cod_prod)> report)
        : report_(std::move(report)) {}

    void operator()(const QString& cod_prod = {}) const {
        if (report_) report_(cod_prod);
    }

private:
    std::function<void(const QString&)> report_;
};

/// The items in stored order. Should two share a code, the lines are the first one's, as they are when a
/// document is posted. Lines of an item that no longer exists are left out.
std::vector<ItemHistory> item_histories(const Tables& tables, const dbf::Progress& progress);
