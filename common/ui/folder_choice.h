#pragma once

#include "platform/desktop/drive.h"

#include <QDir>
#include <QWidget>

struct FolderQuestion {
    QString caption = "Seleccione una carpeta";
    QString prompt; ///< a line of explanation under the list; none when empty
    QString start;  ///< the folder shown first; the working folder when empty or missing
    /// Where a typed path that begins with a backslash starts.
    Drive drive{QDir::rootPath()};
};

/// Opens the folder-choice dialog, `folder_choice`. Gives the folder as this system writes it, with its
/// final separator, or an empty text when the user cancels. A typed folder is found as `Drive::resolve`
/// finds it: without regard to case, for the programs keep Caps Lock on.
QString choose_folder(QWidget* parent, const FolderQuestion& question = {});
