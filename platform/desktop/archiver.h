#pragma once

#include "platform/dbf/disk.h"

#include <QStringList>

struct ArchiveOrder {
    QString folder; ///< holds the files
    /// Absolute or relative to `folder`. It gets the archiver's extension unless it has it.
    QString archive;
    QStringList masks; ///< it takes the plain files that match them, never a symbolic link or anything else
    bool in_volumes = false; ///< WinRAR may spread it over several disks; a ZIP is always one file
};

/// WinRAR where it is on the search path, and otherwise our own writer of ZIP files.
class Archiver {
public:
    Archiver();

    /// ".RAR" or ".ZIP".
    QString extension() const;

    /// Returns once the archive is complete, and throws a Failure otherwise. An earlier archive of that name
    /// is replaced only by a complete one. Gives what matched the masks but was left out, not being a plain
    /// file.
    [[nodiscard]] QStringList make(const ArchiveOrder& order, const dbf::Progress& progress) const;

private:
    QString winrar_; ///< empty when there is none
};
