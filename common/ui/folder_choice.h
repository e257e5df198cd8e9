#pragma once

#include <QWidget>

struct FolderQuestion {
    QString caption = "Seleccione una carpeta";
    QString prompt; ///< a line of explanation under the list; none when empty
    QString start;  ///< the folder shown first; the working folder when empty or missing
};

/// Opens the folder-choice dialog, `folder_choice`. Gives the folder as this system writes it, with its
/// final separator, or an empty text when the user cancels.
QString choose_folder(QWidget* parent, const FolderQuestion& question = {});
