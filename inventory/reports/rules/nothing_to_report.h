/*
 * Builds the refusal for a report without movements, under the kardex title by default.
 */
#pragma once

#include "common/data/refusal.h"

inline const QString kardex_title = QStringLiteral("Kardex Físico Valorado");

inline Refusal nothing_to_report(const QString& title = kardex_title) {
    return {"No existen movimientos  ", title};
}
