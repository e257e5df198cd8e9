#pragma once

#include "common/data/tables.h"

/// A movement line with the codes and names that its header and its item point to. What has no record
/// stays 0 or blank. The table is written for other programs to read.
struct TODO_MOVIMIENTO_INVENTARIOS {
    DBF_TABLE(TODO_MOVIMIENTO_INVENTARIOS);
    DBF_FIELD(Whole, e_s, 1);
    DBF_FIELD(Whole, no_orden, 10);
    DBF_FIELD(Whole, no_corre, 10);
    DBF_FIELD(Whole, no_tmov, 2);
    DBF_FIELD(QString, nom_tmov, 30);
    DBF_FIELD(Whole, no_prov, 10);
    DBF_FIELD(QString, nom_prov, 50);
    DBF_FIELD(Whole, no_clie, 10);
    DBF_FIELD(QString, nom_clie, 50);
    DBF_FIELD(Whole, no_empa, 10);
    DBF_FIELD(QString, nom_empa, 50);
    DBF_FIELD(Whole, no_empe, 10);
    DBF_FIELD(QString, nom_empe, 50);
    DBF_FIELD(Whole, no_fuente, 2);
    DBF_FIELD(QString, nom_fuente, 40); ///< funding source of an entry, project of an exit
    DBF_FIELD(Date, fecha, 8);
    DBF_FIELD(Whole, no_cate, 10);
    DBF_FIELD(QString, nom_cate, 50);
    DBF_FIELD(Whole, no_scate, 10);
    DBF_FIELD(QString, nom_scate, 50);
    DBF_FIELD(QString, cod_prod, 20);
    DBF_FIELD(QString, nom_prod, 75); ///< as stored on the line
    DBF_FIELD(QString, nom_unid, 10);
    DBF_FIELD(Decimal<2>, cantidad, 12);
    DBF_FIELD(Decimal<3>, precio_bs, 15);
    DBF_FIELD(Decimal<6>, costo_bs, 16);
    DBF_FIELD(Decimal<3>, pvta_bs, 15);
    DBF_FIELD(Decimal<2>, imp_fac_bs, 10);
    DBF_FIELD(Decimal<3>, importe_bs, 15);
    DBF_FIELD(Decimal<3>, imp_vta_bs, 15);
    DBF_FIELD(Decimal<3>, imp_iva_bs, 15);
    DBF_FIELD(QString, f_r, 1);
    DBF_FIELD(Whole, no_fact, 12);
    DBF_FIELD(Decimal<2>, tc, 6);
    DBF_FIELD(Decimal<6>, ufv, 9);
    DBF_FIELD(QString, ref, 75);
};

using FullMovement = TODO_MOVIMIENTO_INVENTARIOS;

/// Replaces the table in the fiscal-year folder by every line of the moment, in stored order. `progress`
/// is called for each.
void write_full_movement_table(Tables& tables, const std::function<void()>& progress);
