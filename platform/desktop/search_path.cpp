#include "platform/desktop/search_path.h"

#include <QDir>
#include <QStandardPaths>

QString find_on_search_path(const QString& name) {
    QStringList folders;
    for (const QString& folder :
         qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder)) folders << folder;
    }
    // With no folders Qt would take the whole search path.
    return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(name, folders);
}
