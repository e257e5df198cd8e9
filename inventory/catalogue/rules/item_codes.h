#pragma once

// New items get their code in one of two ways: typed by the user, or made as 12-3-0057 from category,
// sub-category and a sequence within that pair.

#include "common/data/dictionary.h"
#include "common/data/tables.h"

struct AutomaticCode {
    QString cod_prod;
    Whole no_corre = 0;
};

/// One past the highest sequence of the pair, so gaps are not filled. Outside a write it is only a proposal.
Outcome<AutomaticCode> next_item_code(Tables& tables, Whole no_cate, Whole no_scate);

/// The stored setting. A table without its one record is given it.
bool codes_are_manual(Tables& tables);
/// Writes nothing when `manual` is the choice that the screen showed, `shown`: a setting that another user
/// saved meanwhile stands.
void set_codes_manual(Tables& tables, bool shown, bool manual);
