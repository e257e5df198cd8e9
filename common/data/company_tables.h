#pragma once

#include "platform/dbf/row.h"

/// `tit` of a company's title record.
inline const QString title_mark = QStringLiteral("T");

/// In the root folder, the register: for each company a title record, then one record per fiscal year.
/// Nothing is ever removed from it. In a fiscal-year folder, a copy of that year's record, with no index.
struct EMPRESAS {
    DBF_TABLE(EMPRESAS);
    DBF_FIELD(QString, tit, 1);       ///< title_mark, or blank on a fiscal year
    DBF_FIELD(QString, cod_emp, 2);   ///< "01" to "99"
    DBF_FIELD(QString, dir1, 8);      ///< root folder
    DBF_FIELD(QString, sdir1, 8);     ///< company folder: "01-EMPRE"
    DBF_FIELD(QString, sdir2, 4);     ///< fiscal-year folder: the start year
    DBF_FIELD(QString, dir_files, 8); ///< template folder
    DBF_FIELD(QString, empresa, 150);
    DBF_FIELD(QString, razon_s, 150); ///< legal name; equal to empresa
    DBF_FIELD(QString, ciudad, 15);
    DBF_FIELD(QString, pais, 15);
    DBF_FIELD(QString, direccion, 100);
    DBF_FIELD(QString, dir, 100); ///< equal to direccion
    DBF_FIELD(Whole, no_telf, 15);
    DBF_FIELD(Whole, no_ruc, 15);    ///< NIT
    DBF_FIELD(QString, ptronal, 20); ///< employer number
    DBF_FIELD(QString, no_cns, 20);  ///< equal to ptronal
    DBF_FIELD(QString, gestion, 4);  ///< equal to sdir2
    DBF_FIELD(Whole, inicio, 2);     ///< first month: 1, 4, 7 or 10
    DBF_FIELD(Whole, final, 2);      ///< last month
    DBF_FIELD(Date, fecha_ini, 8);
    DBF_FIELD(Date, fecha_fin, 8);
    DBF_FIELD(Whole, mm_vigente, 2); ///< equal to inicio; 0 on a title record
    DBF_FIELD(bool, emp_dele, 1);    ///< the company was deleted

    // Never written.
    DBF_FIELD(Whole, no_reg, 10);
    DBF_FIELD(QString, no_ci_resp, 20);
    DBF_FIELD(QString, nom_resp, 60);
    static constexpr std::array orders{dbf::Order{"sdir1", true}, dbf::Order{"sdir2"}};
};
