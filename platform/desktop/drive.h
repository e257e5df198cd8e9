#pragma once

#include "platform/dbf/disk.h"

#include <QString>
#include <vector>

inline const QString root_folder_name = QStringLiteral("PEL-VURV");
inline const QString template_folder_name = QStringLiteral("FILES");
/// The inventory program's file in the template and in every fiscal-year folder, on every system.
inline const QString inventory_program_name = QStringLiteral("PEL-VURV.EXE");
/// The installation's setting, beside its programs: the root folder of the tree that they serve. The programs
/// take their root from it alone, never from the folder that they are started in.
inline const QString installation_setting_name = QStringLiteral("TOL-VUR.INI");

/// The root folder named by the setting beside the programs of `programs_folder`. Throws, naming the setting,
/// when it is missing or names no absolute folder.
QString installed_root(const QString& programs_folder);
void write_installed_root(const QString& programs_folder, const QString& root_folder);

/// The "current drive": the folder that holds the root folder. A path that begins with a backslash starts
/// there. Names are found without regard to case; the paths returned use slashes and need not exist.
struct Drive {
    QString folder;
    /// What stands for drive A:; empty when the machine has none.
    QString floppy = machine_floppy();

    static Drive of_root(const QString& root_folder);
    static Drive of_year(const QString& year_folder);
    static QString machine_floppy();

    /// Whether the free space of drive A: can be read.
    bool has_disk_in_floppy() const;

    QString root() const;
    /// Where exported spreadsheets go.
    QString xls_folder() const;
    /// Holds the spreadsheet folder, walked down from this drive's folder without following a link, while
    /// a spreadsheet is written in it: it lies beside the root, where every user of the company may write.
    std::vector<dbf::HeldFolder> hold_xls_folder() const;
    /// Holds a folder that the user typed or chose while it is used. One in this drive's folder, where every
    /// user of the company may write, is walked down from there without following a link, and a link on the
    /// way is refused with not_plain_folder(); elsewhere the folder is the user's own, and nothing is held.
    std::vector<dbf::HeldFolder> hold_typed_folder(const QString& typed_folder) const;
    QString path(const QString& drive_relative) const;

    /// The place that a user means by `typed`: with either slash, in any case, and absolute, relative to
    /// the drive or relative to `working_folder` (by default the program's). Where the system has no drive
    /// letters, any letter but A: means this drive. Empty for a blank text and for an absent drive A:.
    QString resolve(const QString& typed, const QString& working_folder = ".") const;
};
