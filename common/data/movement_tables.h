#pragma once

#include "platform/dbf/row.h"

/// `e_s`: the kind of a document. Sales are exits; an order counts as an entry and a pro-forma as an exit.
inline constexpr Whole e_s_entry = 1;
inline constexpr Whole e_s_exit = 2;

/// `f_r`: with an invoice, and so with IVA, or with a plain receipt. Blank on exits that are no sale.
inline const QString f_r_invoice = QStringLiteral("F");
inline const QString f_r_receipt = QStringLiteral("R");

/// In `no_empe`: the exit went to several people, whose shares are in IN_AGRUPO.
inline constexpr Whole group_mark = 9'999'999'999;

/// The header of an entry, exit or sale, known by (e_s, no_orden) and equally by no_corre. Totals are
/// never stored.
struct IN_GLOSA {
    DBF_TABLE(IN_GLOSA);
    DBF_FIELD(Whole, e_s, 1);
    DBF_FIELD(Whole, no_orden, 10); ///< number in its series; exits and sales share one
    DBF_FIELD(Whole, no_corre, 10); ///< the order of saving among all documents, whatever their dates
    DBF_FIELD(QString, f_r, 1);
    DBF_FIELD(Whole, no_fact, 12); ///< number of the invoice, receipt or delivery note
    DBF_FIELD(Date, fecha, 8);
    DBF_FIELD(Decimal<2>, tc, 6);   ///< exchange rate
    DBF_FIELD(QString, ref, 200);   ///< concept
    DBF_FIELD(Whole, no_fuente, 2); ///< funding source of an entry, project of an exit
    DBF_FIELD(Whole, no_tmov, 2);   ///< IN_TENT or IN_TSAL
    DBF_FIELD(Whole, no_prov, 10);
    DBF_FIELD(Whole, no_clie, 10);
    DBF_FIELD(Whole, no_empa, 10);  ///< who authorised
    DBF_FIELD(Whole, no_empe, 10);  ///< who received or sold, or group_mark
    DBF_FIELD(Whole, no_oc, 10);    ///< the purchase order received
    DBF_FIELD(Whole, no_p, 10);     ///< the pro-forma sold
    DBF_FIELD(Whole, no_venta, 10); ///< above 0 only on sales
};

/// A line of a document, at most one per item. An item's lines in no_corre order are its kardex.
struct IN_TRANS {
    DBF_TABLE(IN_TRANS);
    DBF_FIELD(QString, cod_prod, 20);
    DBF_FIELD(QString, nom_prod, 75); ///< name and unit as they were when the line was made
    DBF_FIELD(QString, nom_unid, 10);
    DBF_FIELD(Decimal<2>, cantidad, 12);   ///< positive; e_s gives the direction
    DBF_FIELD(Decimal<2>, imp_fac_bs, 10); ///< entries: invoice amount, IVA included
    DBF_FIELD(Decimal<3>, precio_bs, 15);  ///< entries: invoice unit price
    DBF_FIELD(Decimal<6>, costo_bs, 16);   ///< unit cost
    DBF_FIELD(Decimal<3>, importe_bs, 15); ///< value at cost: what the stock gains or loses
    DBF_FIELD(Decimal<3>, pvta_bs, 15);    ///< sales: unit price
    DBF_FIELD(Decimal<3>, imp_vta_bs, 15); ///< sales: amount
    DBF_FIELD(Decimal<3>, imp_iva_bs, 15); ///< credit of an invoiced entry, debit of an invoiced sale

    // Copies of the header's.
    DBF_FIELD(QString, f_r, 1);
    DBF_FIELD(Whole, e_s, 1);
    DBF_FIELD(Whole, no_orden, 10);
    DBF_FIELD(Whole, no_corre, 10);
    DBF_FIELD(Date, fecha, 8);
    DBF_FIELD(Whole, no_fact, 12);
    DBF_FIELD(Decimal<2>, tc, 6);
    DBF_FIELD(QString, ref, 75);
    DBF_FIELD(Whole, no_fuente, 2);
    DBF_FIELD(Whole, no_venta, 10);

    // Carried from the line of the order or pro-forma that this one came from.
    DBF_FIELD(Whole, no_oc, 12);
    DBF_FIELD(Whole, no_p, 12);
    DBF_FIELD(Whole, no_usuario, 4);
    DBF_FIELD(Whole, scontrol, 1);
    DBF_FIELD(Whole, cod_fijo, 1);

    // Reserved: no document sets them.
    DBF_FIELD(Decimal<6>, ufv, 9);
    DBF_FIELD(bool, sw, 1);
    DBF_FIELD(Whole, marca, 10);
    DBF_FIELD(Whole, no_reg, 10);
    DBF_FIELD(Whole, rm, 5);
    DBF_FIELD(Whole, registro, 10);
};

/// One record: the last number used in each series.
struct IN_NTRAN {
    DBF_TABLE(IN_NTRAN);
    DBF_FIELD(Whole, no_corre, 10);
    DBF_FIELD(Whole, no_entrada, 10);
    DBF_FIELD(Whole, no_salida, 10);
    DBF_FIELD(Whole, no_venta, 10);
};

/// One person's share of a group exit; it belongs to the header with the same e_s and no_orden.
struct IN_AGRUPO {
    DBF_TABLE(IN_AGRUPO);
    DBF_FIELD(Whole, no_emp, 10);
    DBF_FIELD(QString, ap_pat, 15);
    DBF_FIELD(QString, ap_mat, 15);
    DBF_FIELD(QString, nom_emp, 20);
    DBF_FIELD(Whole, cantidad, 10); ///< whole units
    DBF_FIELD(Whole, e_s, 1);
    DBF_FIELD(Whole, no_orden, 10);
    DBF_FIELD(QString, cod_prod, 20);
    DBF_FIELD(QString, nom_prod, 75);
    DBF_FIELD(QString, nom_unid, 10);
    DBF_FIELD(Decimal<6>, costo_bs, 16);
    DBF_FIELD(Decimal<3>, importe_bs, 15);
    DBF_FIELD(Date, fecha, 8);
    DBF_FIELD(Whole, no_empe, 10); ///< no_emp again
};

/// Always empty: the shape of a row of the report of exits per receiver.
struct IN_ORD_P {
    DBF_TABLE(IN_ORD_P);
    DBF_FIELD(Whole, e_s, 1);
    DBF_FIELD(Whole, no_orden, 10);
    DBF_FIELD(Date, fecha, 8);
    DBF_FIELD(QString, cod_prod, 20);
    DBF_FIELD(QString, nom_prod, 100);
    DBF_FIELD(Decimal<2>, cantidad, 12);
    DBF_FIELD(Decimal<3>, importe_bs, 15);
    DBF_FIELD(Whole, no_empe, 10);
    DBF_FIELD(QString, nom_empe, 182);
    DBF_FIELD(Whole, rm, 5);
};

/// Always empty, but part of every fiscal year: the report screens do not open without it.
struct IN_E_S_P {
    DBF_TABLE(IN_E_S_P);
    DBF_FIELD(Whole, e_s, 1);
    DBF_FIELD(Whole, no_orden, 10);
    DBF_FIELD(Date, fecha, 8);
};
