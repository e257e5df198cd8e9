#pragma once

// What every screen says of an item that is not there.

#include "common/data/refusal.h"

/// The look-up listed it, and another user has deleted it since.
inline Refusal chosen_item_is_gone() {
    return {"Código inexistente", "Items"};
}

inline Refusal typed_item_is_unknown(const QString& code) {
    return {"Código --> " + code.trimmed() + "        Inexistente ", "Items"};
}
