#pragma once

#include "common/data/dictionary.h"
#include "launcher/rules/upkeep.h"
#include "tests/support/support.h"

#include <QMap>

/// A root folder with an empty register, and the programs' folder of its installation. A script there stands
/// in for the inventory program: it notes its working folder in `started`, beside the root folder. The
/// template holds only the mark that a year may be opened.
class Installation : public testing::Test {
protected:
    Installation();

    static CompanyData company(const QString& name, int year = 2016, int type = 1, Whole nit = 0);
    void create(const CompanyData& data);
    void add_year(const QString& code, int year);

    QString path(const QString& relative) const { return root_folder + '/' + relative; }
    /// The installed inventory program.
    void write_program(const QByteArray& commands);
    /// Every file and folder under `folder`, hidden ones too, but for the journals.
    QMap<QString, QByteArray> tree(const QString& folder = {}) const;
    /// One line a record: kind, code, year, name, and an x when it is deleted.
    QStringList records() const;

    ScratchFolder drive;
    ScratchFolder programs;
    QString root_folder = drive.filePath("PEL-VURV");
    Tables root{root_folder};
};
