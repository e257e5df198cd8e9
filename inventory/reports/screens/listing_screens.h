#pragma once

#include "common/ui/screen.h"

/// `in_eys`
ScreenMaker document_summary_screen();
/// `in_pers_det`
ScreenMaker destinations_screen();
/// `in_p_varios`
ScreenMaker grouped_listings_screen();
/// `in_e_s_p`
ScreenMaker daily_listing_screen();
/// `in_rventas`
ScreenMaker daily_sales_screen();

inline const QString listings_caption = QStringLiteral("REPORTES");
inline const QString entries_and_exits_title = QStringLiteral("REPORTE DE  ENTRADAS Y SALIDAS");
inline const QString period_title = QStringLiteral("Rango de Fechas");

/// `OpG`: its options are numbered like the kinds of document, so the chosen one is an `e_s`.
inline OptionGroup* kind_options() {
    return new OptionGroup("OpG", {"Entradas", "Salidas"}, Qt::Horizontal);
}
