#pragma once

#include "base/date.h"
#include "base/decimal.h"
#include "common/data/refusal.h"
#include "platform/desktop/drive.h"

#include <QDateTime>
#include <functional>

/// The colour theme, each colour a text of the form RGB(r,g,b).
struct Theme {
    QString nom_color_ = "RGB(236,233,216)";  ///< backgrounds of unframed forms and of panel titles
    QString tima_color_ = "RGB(0,0,128)";     ///< title strips, panel borders, sub-titles
    QString bogr_color_ = "RGB(49,106,197)";  ///< box borders and grid lines
    QString subt_color_ = "RGB(236,233,216)"; ///< disabled boxes, column headings, option groups
};

using Clock = std::function<QDateTime()>;

/// The values that reports print in their heading, as kept in the memory file DIARIO. They never bound a
/// date: the fiscal year does that, from EMPRESAS.
struct ReportHeader {
    QString diario1; ///< company
    QString diario2; ///< city and country
    QString diario3; ///< the fiscal year's dates
    QString gestione;
    QString ciudade;
    Date fecha_inie;
    Date fecha_fine;
};

/// The global values of the inventory program: set at start-up and login, and handed to every screen.
struct Globals {
    QString folder; ///< of the fiscal year
    Drive drive;
    Clock clock = [] { return QDateTime::currentDateTime(); };

    ReportHeader diario;
    /// The fiscal year, read from EMPRESAS at start-up; every date check and report default reads it.
    Date fecha_inie;
    Date fecha_fine;

    QString empresa_;
    QString gestion_;
    QString ciudad_;
    QString cod_empx_;
    Decimal<2> p_cf_ivae;     ///< IVA percentage
    QString money_;           ///< name of the foreign currency
    bool cod_prod_m_ = false; ///< item codes are typed, not made
    Theme theme;

    QString binario_; ///< the user's rights string
    Whole no_name_usu_ = 0;

    Date today() const { return clock().date(); }
    Period year() const { return {fecha_inie, fecha_fine}; }
};

/// Refuses a date outside the fiscal year, the empty one included.
inline Verdict check_in_year(Period year, Date date, const QString& title, const QString& field = {}) {
    if (date.isValid() && year.contains(date)) return {};
    return Refusal{"La fecha no corresponde al periodo   " + date_text(year.first) + "  -  " +
                       date_text(year.last),
                   title, Icon::stop, field};
}
