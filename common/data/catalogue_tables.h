#pragma once

#include "platform/dbf/row.h"

/// An item and its stock. A deleted item stays in the file and its code is free again.
struct IN_ITEMS {
    DBF_TABLE(IN_ITEMS);
    DBF_FIELD(QString, cod_prod, 20); ///< trimmed, unique, never changed
    DBF_FIELD(QString, nom_prod, 100);
    DBF_FIELD(QString, nom_unid, 10); ///< the unit by name: renaming a unit changes no item
    DBF_FIELD(Whole, no_cate, 10);
    DBF_FIELD(Whole, no_scate, 10);
    DBF_FIELD(Whole, no_corre, 10);        ///< sequence of an automatic code; 0 for a manual one
    DBF_FIELD(Decimal<2>, cantidad, 12);   ///< in stock
    DBF_FIELD(Decimal<3>, importe_bs, 15); ///< the stock at cost
    DBF_FIELD(Decimal<6>, costo_bs, 16);   ///< moving average
    DBF_FIELD(Decimal<2>, pvta_bs, 15);    ///< sale price
    DBF_FIELD(Decimal<2>, imp_vta_bs, 18); ///< the stock at sale price, as of the last saving of prices
    DBF_FIELD(Decimal<3>, can_min, 13);
    DBF_FIELD(Decimal<3>, can_max, 13);
    DBF_FIELD(Whole, controlada, 1); ///< 1: a controlled substance

    // Only imported data give these a value.
    DBF_FIELD(Whole, scontrol, 1); ///< 1: no stock control
    DBF_FIELD(Whole, cod_fijo, 1);
    DBF_FIELD(Decimal<2>, rcantidad, 12); ///< reserved quantity

    // Left by the year-end revaluation.
    DBF_FIELD(Decimal<6>, cost_u_rep, 16); ///< replacement unit cost
    DBF_FIELD(Decimal<3>, actual_bs, 15);  ///< the stock at replacement cost

    // Empty in the table; the revaluation and the printed lists fill them in their copies.
    DBF_FIELD(Date, fe_ul_comp, 8);        ///< date of the last purchase
    DBF_FIELD(Decimal<6>, ulcosto_bs, 16); ///< its unit cost
    DBF_FIELD(Whole, no_fact, 12);         ///< its invoice
    DBF_FIELD(Decimal<6>, factor, 14);     ///< growth of the UFV since then
    DBF_FIELD(Decimal<3>, ajuste_bs, 16);  ///< actual_bs less importe_bs
    DBF_FIELD(Whole, marca, 10);           ///< sequence number of the last exit that found too little stock
    DBF_FIELD(QString, nom_cate, 50);
    DBF_FIELD(QString, nom_scate, 50);

    DBF_FIELD(Whole, nos_scate, 10); ///< of an older coding; unused
    static constexpr std::array orders{dbf::Order{"cod_prod"}};
};

/// A category.
struct IN_CATE {
    DBF_TABLE(IN_CATE);
    DBF_FIELD(Whole, no_cate, 10);
    DBF_FIELD(QString, nom_cate, 60);
    static constexpr std::array orders{dbf::Order{"no_cate"}};
};

/// A sub-category; its key is the pair of numbers.
struct IN_SCATE {
    DBF_TABLE(IN_SCATE);
    DBF_FIELD(Whole, no_cate, 10);
    DBF_FIELD(QString, nom_cate, 60); ///< as it was when the sub-category was made
    DBF_FIELD(Whole, no_scate, 10);   ///< counted from 1 within the category
    DBF_FIELD(QString, nom_scate, 60);
};

/// A unit of handling.
struct IN_UNID {
    DBF_TABLE(IN_UNID);
    DBF_FIELD(Whole, no_unid, 10);
    DBF_FIELD(QString, nom_unid, 15);
    static constexpr std::array orders{dbf::Order{"no_unid"}};
};

/// One record: how new items get their code. An empty table means automatically.
struct IN_CODIG {
    DBF_TABLE(IN_CODIG);
    DBF_FIELD(bool, cod_prod_m, 1); ///< true: typed by the user
};
