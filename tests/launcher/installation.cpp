/*
 * Lays out a small installation on disk and reads it back for the launcher's tests. The
 * constructor makes the root with its year template and empty register, the setting that leads
 * there from the programs' folder, and a shell script that runs as the program. Companies and
 * years are then added through the launcher's own rules, and the folders and records they leave
 * can be compared.
 */
#include "tests/launcher/installation.h"

#include "platform/desktop/drive.h"
#include "setup/template.h"

#include <QDirIterator>

Installation::Installation() {
    // mkpath also makes the root folder above FILES, before the register is created in it.
    QDir().mkpath(path("FILES"));
    dbf::create_table<EMPRESAS>(root_folder);
    lay_down_year_tables(path("FILES"), "hash");
    write_file(path("FILES/PEL-VURV.EXE"), "the mark of a year that may be opened");
    write_installed_root(programs.path(), root_folder);
    // From PEL-VURV/01-EMPRE/2016 three levels up is the drive, so `started` gains a line of the
    // working folder and the argument count.
    write_program("echo \"$PWD $#\" >> ../../../started");
}

CompanyData Installation::company(const QString& name, int year, int type, Whole nit) {
    return {.name = name, .nit = nit, .city = "La Paz", .year = year, .year_type = type};
}

void Installation::create(const CompanyData& data) {
    ASSERT_FALSE(add_company(root, data));
}

void Installation::add_year(const QString& code, int year) {
    // The new year copies the data of the last one listed, so the company must already have a
    // year.
    CompanyData data = CompanyData::of(fiscal_years(root, code).back());
    data.year = year;
    ASSERT_FALSE(add_fiscal_year(root, code, data));
}

void Installation::write_program(const QByteArray& commands) {
    const QString program = programs.filePath("PEL-VURV.EXE");
    write_file(program, "#!/bin/sh\n" + commands + "\n");
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
}

QMap<QString, QByteArray> Installation::tree(const QString& folder) const {
    QMap<QString, QByteArray> entries;
    QDirIterator entry(path(folder), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        const QFileInfo file = entry.nextFileInfo();
        if (file.suffix() == "JNL") continue;
        entries[QDir(path(folder)).relativeFilePath(file.filePath())] =
            file.isFile() ? read_file(file.filePath()) : QByteArray{};
    }
    return entries;
}

QStringList Installation::records() const {
    QStringList lines;
    for (const EMPRESAS& r : Tables(root_folder).table<EMPRESAS>().all()) {
        // A year's own record has an empty kind; trimming drops the blank it leaves, as in "01
        // 2016 DESPUES" beside "T 01 2016 DESPUES".
        lines << QStringList{r.tit, r.cod_emp, r.sdir2, r.empresa, r.emp_dele ? "x" : ""}.join(' ').trimmed();
    }
    return lines;
}
