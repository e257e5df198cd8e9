/*
 * Has a workbook written into a fresh temporary folder, then starts the spreadsheet program on it
 * as a detached process. Until the launch succeeds the folder deletes itself on every exit,
 * including an exception thrown by `write`.
 */
#include "platform/desktop/spreadsheet_program.h"

#include "base/failure.h"
#include "base/file_names.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace desktop {

void SpreadsheetProgram::open_new(const QString& name,
                                  const std::function<void(const QString&)>& write) const {
    Q_ASSERT(is_plain_name(name));
    QTemporaryDir folder{QDir::temp().absoluteFilePath("tol-vur-XXXXXX")};
    if (!folder.isValid())
        throw Failure(QString("No se pudo crear una carpeta temporal en %1")
                          .arg(QDir::toNativeSeparators(QDir::tempPath())));

    const QString path = folder.filePath(name + ".xlsx");
    write(path);

    QStringList arguments = arguments_;
    // Only an argument equal to the placeholder is replaced, so a path with spaces stays one
    // argument.
    std::ranges::replace(arguments, QString{workbook_argument}, QDir::toNativeSeparators(path));
    // Started elsewhere than in our working folder, which it would keep from being moved or removed.
    if (!QFile::setPermissions(path, QFile::ReadOwner) ||
        !QProcess::startDetached(program_, arguments, folder.path()))
        throw Failure(QString("No se pudo abrir la hoja de cálculo con el programa %1")
                          .arg(QDir::toNativeSeparators(program_)));
    // The detached program still needs the file after this returns.
    folder.setAutoRemove(false);
}

} // namespace desktop
