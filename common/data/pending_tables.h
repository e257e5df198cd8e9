#pragma once

#include "platform/dbf/row.h"

// Purchase orders (e_s 1, no_oc) and pro-formas (e_s 2, no_p) share two tables. They move no stock, are
// never deleted, and pass from one fiscal year to the next. No status is stored: a document is pending
// while its no_fact is 0.

/// In `no_fact`: another system has queued the pro-forma. Nothing here writes it.
inline constexpr Whole queued_mark = 9'999'999'999;

/// `controlsin`: whether a pro-forma's quantities were checked against the stock.
inline constexpr Whole with_stock_control = 1;
inline constexpr Whole without_stock_control = 2;

/// `no_alma`: the only warehouse.
inline constexpr Whole main_warehouse = 1;

/// The header of a pending document.
struct IN_GLOSA_POC {
    DBF_TABLE(IN_GLOSA_POC);
    DBF_FIELD(Whole, e_s, 1);
    DBF_FIELD(Date, fecha, 8);
    DBF_FIELD(Decimal<2>, tc, 6);
    DBF_FIELD(Whole, no_usuario, 4); ///< who saved it
    DBF_FIELD(Whole, no_alma, 3);

    // Purchase orders.
    DBF_FIELD(Whole, no_oc, 10);
    DBF_FIELD(Whole, no_tentsal, 1); ///< 1 on every order
    DBF_FIELD(QString, f_r, 1);
    DBF_FIELD(QString, ref, 200);
    DBF_FIELD(Whole, no_prov, 10);
    DBF_FIELD(QString, nom_prov, 50);

    // Pro-formas.
    DBF_FIELD(Whole, no_p, 12);
    DBF_FIELD(Whole, no_poc, 1); ///< 1 on every pro-forma
    DBF_FIELD(Whole, no_clie, 10);
    DBF_FIELD(QString, nom_clie, 150);
    DBF_FIELD(Whole, nit, 18);
    DBF_FIELD(Decimal<2>, impfac_bs, 15);  ///< gross total
    DBF_FIELD(Decimal<2>, impdcto_bs, 15); ///< discount
    DBF_FIELD(Decimal<2>, impfacn_bs, 15); ///< net total
    DBF_FIELD(Whole, no_por, 2);           ///< price list
    DBF_FIELD(Whole, dias_p, 4);           ///< days of validity
    DBF_FIELD(Whole, controlsin, 10);

    // The numbers of the entry or sale made from it.
    DBF_FIELD(Whole, no_fact, 12);
    DBF_FIELD(Whole, no_orden, 10);
    DBF_FIELD(Whole, no_corre, 10);
    DBF_FIELD(Whole, no_entrada, 10);
    DBF_FIELD(Whole, no_venta, 10);
    DBF_FIELD(Whole, no_salida, 10);

    DBF_FIELD(Whole, estado_fac, 1); ///< 0 in the table; the search lists work it out
};

/// A line of a pending document.
struct IN_TRANS_POC {
    DBF_TABLE(IN_TRANS_POC);
    DBF_FIELD(QString, cod_prod, 20);
    DBF_FIELD(QString, nom_prod, 75);
    DBF_FIELD(QString, nom_unid, 10);
    DBF_FIELD(Decimal<2>, cantidad, 12);
    DBF_FIELD(Decimal<6>, costo_bs, 16);
    DBF_FIELD(Decimal<3>, importe_bs, 15);

    // Purchase orders.
    DBF_FIELD(Decimal<2>, imp_fac_bs, 10); ///< IVA included
    DBF_FIELD(Decimal<3>, precio_bs, 15);
    DBF_FIELD(Decimal<2>, imp_iva_bs, 15); ///< one decimal fewer than on an entry

    // Pro-formas.
    DBF_FIELD(Decimal<3>, pvtasd_bs, 15);  ///< unit price before discount
    DBF_FIELD(Decimal<2>, descto_por, 10); ///< discount percentage
    DBF_FIELD(Decimal<3>, pvta_bs, 15);
    DBF_FIELD(Decimal<2>, imppvta_bs, 12); ///< line amount
    DBF_FIELD(Whole, scontrol, 1);         ///< the item's, when the line was made
    DBF_FIELD(Whole, cod_fijo, 1);

    // Copies of the header's.
    DBF_FIELD(Whole, e_s, 2);
    DBF_FIELD(Whole, no_oc, 12);
    DBF_FIELD(Whole, no_tentsal, 1);
    DBF_FIELD(Whole, no_p, 12);
    DBF_FIELD(Date, fecha, 8);
    DBF_FIELD(Decimal<2>, tc, 6);
    DBF_FIELD(Whole, no_usuario, 4);
    DBF_FIELD(Whole, no_alma, 3);
    DBF_FIELD(QString, f_r, 1);
    DBF_FIELD(Whole, controlsin, 10);
    DBF_FIELD(Whole, no_fact, 12);
    DBF_FIELD(Whole, no_orden, 15);
    DBF_FIELD(Whole, no_corre, 10);
    DBF_FIELD(Whole, no_entrada, 10);
    DBF_FIELD(Whole, no_venta, 10);
    DBF_FIELD(Whole, no_salida, 10);
};

/// One record: the numbers that the next order and pro-forma will get (IN_NTRAN holds the last used).
struct FC_CODIG {
    DBF_TABLE(FC_CODIG);
    DBF_FIELD(Whole, no_oc, 10);
    DBF_FIELD(Whole, no_p, 10);
};

/// Customers' orders, queued by another system and only read here.
struct IN_VEN {
    DBF_TABLE(IN_VEN);
    DBF_FIELD(QString, cod_prod, 20);
    DBF_FIELD(Decimal<2>, cantidad, 12);
    DBF_FIELD(Whole, no_alma, 3);
    DBF_FIELD(Whole, facturado, 1); ///< 0: not yet invoiced
};
