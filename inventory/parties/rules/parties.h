#pragma once

#include "common/data/dictionary.h"
#include "common/data/masters.h"

inline const MasterRules<IN_CLIE> client_rules{&IN_CLIE::no_clie, &IN_CLIE::nom_clie};
inline const MasterRules<IN_PROV> supplier_rules{&IN_PROV::no_prov, &IN_PROV::nom_prov};
inline const MasterRules<IN_PERSO> staff_rules{&IN_PERSO::no_emp, &IN_PERSO::ap_pat};
inline const MasterRules<IN_PROYECTO> project_rules{&IN_PROYECTO::no_proyec, &IN_PROYECTO::nom_proyec};

/// Whether a search finds that name. `wanted` comes trimmed and in capitals; empty, it finds every name.
bool name_holds(const QString& name, const QString& wanted);

/// The parties that a pending document can name, in code order. To a document the code 0 means "none".
template <class Row>
std::vector<Row> parties_named(Tables& tables, const MasterRules<Row>& rules, const QString& wanted) {
    auto rows = rules.all(tables);
    std::erase_if(
        rows, [&](const Row& row) { return row.*rules.code <= 0 || !name_holds(row.*rules.name, wanted); });
    return rows;
}

/// Both in the order of their numbers.
std::vector<IN_PROYECTO> projects_named(Tables& tables, const QString& wanted);
std::vector<IN_PROYECTO> projects_numbered(Tables& tables, const QString& digits);

/// The quick add: the supplier master's add. `supplier` takes the code that it is stored under.
Verdict add_supplier(Tables& tables, IN_PROV& supplier, const QString& name_box);

/// Refuses a new entry or exit type whose code no document could carry.
Verdict check_type_code(Whole code, Operation operation);
