#pragma once

// Finding an item, putting it on a line, and what every screen says of one that is not there.

#include "common/data/catalogue_tables.h"
#include "common/data/movement_tables.h"
#include "common/data/tables.h"

/// Blanks around the code do not count.
inline std::optional<IN_ITEMS> item_coded(const Tables& tables, const QString& code) {
    return tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(code);
}

/// What the line carried of its former item, above all its exemption from stock control, does not pass to
/// another.
inline void set_item_code(IN_TRANS& line, const QString& code) {
    if (code.trimmed() != line.cod_prod.trimmed()) line.scontrol = line.cod_fijo = 0;
    line.cod_prod = code;
}

/// The look-up listed it, and another user has deleted it since.
inline Refusal chosen_item_is_gone() {
    return {"Código inexistente", "Items"};
}

inline Refusal typed_item_is_unknown(const QString& code) {
    return {"Código --> " + code.trimmed() + "        Inexistente ", "Items"};
}
