/*
 * Makes a one-company installation under a drive: the year folder, setup's template tables inside
 * it, and an EMPRESAS table whose single record points back at that same folder.
 */
#include "tests/driver/empty_year.h"

#include "common/data/dictionary.h"
#include "common/data/passwords.h"
#include "platform/dbf/new_table.h"
#include "setup/template.h"

#include <QDir>

QString year_folder_in(const QString& drive, Period year) {
    return QDir(drive).filePath("PEL-VURV/01-EMPRE/" + QString::number(year.first.year()));
}

void lay_down_empty_year(const QString& drive, Period year) {
    const QString folder = year_folder_in(drive, year);
    QDir().mkpath(folder);
    QDir().mkpath(QDir(drive).filePath("PEL-VURW/xls"));
    // Static, so the password is hashed once per process, however many tests lay down a year.
    static const QString hash = hash_password(first_password);
    lay_down_year_tables(folder, hash);

    EMPRESAS company;
    company.cod_emp = "01";
    // The next three fields must spell the path of year_folder_in: for 2016, PEL-VURV, 01-EMPRE
    // and 2016.
    company.dir1 = "PEL-VURV";
    company.sdir1 = "01-EMPRE";
    company.sdir2 = company.gestion = QString::number(year.first.year());
    company.empresa = company.razon_s = "FERRETERÍA EL CÓNDOR S.R.L.";
    company.ciudad = "La Paz";
    company.pais = "Bolivia";
    company.no_ruc = 1020304050;
    company.fecha_ini = year.first;
    company.fecha_fin = year.last;
    dbf::create_table<EMPRESAS>(folder, {company});
}
