#pragma once

#include "platform/dbf/row.h"

// Codes start at 1 and never change, and no record is deleted. Elsewhere a code of 0 means "none".

/// A client.
struct IN_CLIE {
    DBF_TABLE(IN_CLIE);
    DBF_FIELD(Whole, no_clie, 10);
    DBF_FIELD(QString, nom_clie, 75);
    DBF_FIELD(QString, contacto, 50);
    DBF_FIELD(QString, dir, 100);
    DBF_FIELD(QString, ciudad, 30);
    DBF_FIELD(QString, telf, 30);
    DBF_FIELD(QString, fax, 30);
    DBF_FIELD(Whole, nit, 18);        ///< tax or identity-card number; only pro-formas write it
    DBF_FIELD(QString, cod_clie, 20); ///< a second code, shown by the pro-forma's picker; no screen writes it
    static constexpr std::array orders{dbf::Order{"no_clie"}};
};

/// A supplier.
struct IN_PROV {
    DBF_TABLE(IN_PROV);
    DBF_FIELD(Whole, no_prov, 10);
    DBF_FIELD(QString, nom_prov, 50);
    DBF_FIELD(QString, contacto, 50);
    DBF_FIELD(QString, dir, 100);
    DBF_FIELD(QString, ciudad, 30);
    DBF_FIELD(QString, telf, 30);
    DBF_FIELD(QString, fax, 30);
    static constexpr std::array orders{dbf::Order{"no_prov"}};
};

/// A member of the staff.
struct IN_PERSO {
    DBF_TABLE(IN_PERSO);
    DBF_FIELD(Whole, no_emp, 10);
    DBF_FIELD(QString, ap_pat, 60);  ///< paternal surname
    DBF_FIELD(QString, ap_mat, 60);  ///< maternal surname
    DBF_FIELD(QString, nom_emp, 60); ///< given names
    DBF_FIELD(QString, ci, 20);      ///< identity card
    DBF_FIELD(QString, cargo, 60);   ///< post
    DBF_FIELD(Date, fe_ing, 8);      ///< joined the firm
    static constexpr std::array orders{dbf::Order{"no_emp"}};
};

/// A project that exits go to. No screen writes it.
struct IN_PROYECTO {
    DBF_TABLE(IN_PROYECTO);
    DBF_FIELD(Whole, no_proyec, 4);
    DBF_FIELD(QString, nom_proyec, 100);
    static constexpr std::array orders{dbf::Order{"no_proyec"}};
};

/// A funding source of entries. No screen writes it.
struct CN_FUENT {
    DBF_TABLE(CN_FUENT);
    DBF_FIELD(Whole, no_fuente, 2);
    DBF_FIELD(QString, nom_fuente, 40);
};

/// A type of entry.
struct IN_TENT {
    DBF_TABLE(IN_TENT);
    DBF_FIELD(Whole, no_tent, 10);
    DBF_FIELD(QString, nom_tent, 60);
    static constexpr std::array orders{dbf::Order{"no_tent"}};
};

/// A type of exit or sale.
struct IN_TSAL {
    DBF_TABLE(IN_TSAL);
    DBF_FIELD(Whole, no_tsal, 10);
    DBF_FIELD(QString, nom_tsal, 60);
    static constexpr std::array orders{dbf::Order{"no_tsal"}};
};
