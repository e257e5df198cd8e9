/*
 * Builds the refusals for an import without a source; both share title and field.
 */
#pragma once

#include "common/data/refusal.h"

inline Refusal nothing_to_import(const QString& text) {
    return {text, "NO EXISTE DATO", Icon::none, "txtrutae_"};
}

inline Refusal no_previous_edition_given() {
    return nothing_to_import("INGRESE LA RUTA DEL SISTEMA ANTERIOR ");
}
