#pragma once

#include "platform/dbf/row.h"

/// One record: the general settings. No screen edits them.
struct CN_CODIG {
    DBF_TABLE(CN_CODIG);
    DBF_FIELD(Decimal<2>, p_cf_iva, 6); ///< IVA credit percentage
    DBF_FIELD(Decimal<2>, p_df_iva, 6); ///< IVA debit percentage, shown on pro-formas
    DBF_FIELD(QString, umonetaria, 30); ///< the foreign currency

    // The theme, each colour written "RGB(r,g,b)". The built-in one serves unless nom_color is such a text.
    DBF_FIELD(QString, nom_color, 20);
    DBF_FIELD(QString, tima_color, 20);
    DBF_FIELD(QString, bogr_color, 20);
    DBF_FIELD(QString, subt_color, 20);
    DBF_FIELD(Whole, no_color, 2);

    DBF_FIELD(Whole, nulo_cfijo, 1);
    DBF_FIELD(Whole, sw_cfijo, 1);    ///< written at every start: 0 when nulo_cfijo is 1, else 1
    DBF_FIELD(QString, empresa, 150); ///< written by backups, so that an archive names its company

    // Unused.
    DBF_FIELD(Decimal<2>, p_riu_c, 6);
    DBF_FIELD(Decimal<2>, p_rit_c, 6);
    DBF_FIELD(QString, simbolo, 5);
    DBF_FIELD(QString, asciie, 3);
    DBF_FIELD(QString, moneda, 30);
    DBF_FIELD(Whole, print_usua, 1);
    DBF_FIELD(Whole, fac_cdctrl, 1);
};

/// An account.
struct USUARIO {
    DBF_TABLE(USUARIO);
    DBF_FIELD(QString, usuario, 12); ///< compared without regard to case
    DBF_FIELD(QString, clave, 128);  ///< see passwords.h
    DBF_FIELD(QString, clave1, 100); ///< rights: '1' or '0' per row of CN_OPCIO; missing ones are '0'
    DBF_FIELD(Whole, no_usuario, 4);
};

/// `no_modulos` of every option of this system.
inline constexpr Whole inventory_module = 4;

/// A menu option. The row's position is that of its character in the rights string.
struct CN_OPCIO {
    DBF_TABLE(CN_OPCIO);
    DBF_FIELD(QString, nom_modulo, 30);
    DBF_FIELD(QString, nom_opcion, 90);
    DBF_FIELD(Whole, uno_cero, 1);   ///< the tick on the rights screen; the stored value is never read
    DBF_FIELD(QString, nom_bar, 15); ///< its pop-up
    DBF_FIELD(Whole, no_bar, 2);     ///< its place there, separators counted
    DBF_FIELD(Whole, no_modulos, 2);
};

/// A day's exchange rate, in Bolivianos per unit of the foreign currency.
struct CN_TC {
    DBF_TABLE(CN_TC);
    DBF_FIELD(Date, fecha, 8);
    DBF_FIELD(Decimal<5>, tc, 8); ///< 0: the day has none
    static constexpr std::array orders{dbf::Order{"fecha"}};
};

/// A day's UFV index.
struct CN_UFV {
    DBF_TABLE(CN_UFV);
    DBF_FIELD(Date, fecha, 8);
    DBF_FIELD(Decimal<6>, ufv, 8);
    DBF_FIELD(Decimal<6>, ufv_gesant, 8); ///< of the previous year's last day; the same in every record
    static constexpr std::array orders{dbf::Order{"fecha"}};
};

/// A table that the import copies.
struct IN_DBFS {
    DBF_TABLE(IN_DBFS);
    DBF_FIELD(QString, campo, 20); ///< its name, without extension
};
