#include "platform/desktop/archiver.h"

#include "base/file_names.h"
#include "platform/desktop/search_path.h"
#include "platform/desktop/zip_file.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr auto winrar_name = "WINRAR.EXE";
constexpr int poll_milliseconds = 20;

/// The paths of the archive or of its volumes, which WinRAR names STEM.part1.rar and so on, whatever has
/// each name.
QStringList archive_files(const QString& folder, const QString& stem, const QString& extension) {
    QStringList paths;
    for (const QString& path : dbf::list_folder(folder, {stem + ".*" + extension.mid(1)}).all()) {
        if (QFileInfo(path).fileName().startsWith(stem + '.', Qt::CaseInsensitive)) paths << path;
    }
    return paths;
}

/// A folder that only this user can reach, gone with this object. The archivers work in it, WinRAR on copies
/// read through the files as they were checked, since it opens files by name and would follow a link that
/// another user swapped in for one of them. What they make there is put in its place through the file layer,
/// so that no archiver ever writes in the shared folder itself.
class PrivateFolder {
public:
    PrivateFolder() : folder_(QDir::temp().absoluteFilePath("tol-vur-XXXXXX")) {
        if (!folder_.isValid()) {
            throw Failure(QString("No se pudo crear una carpeta temporal en %1")
                              .arg(QDir::toNativeSeparators(QDir::tempPath())));
        }
    }

    QString path() const { return folder_.path(); }
    QString file_path(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_; // made for this user alone
};

// WinRAR is given the files by name, for its own masks would take a link and archive what it points at.
void run_winrar(const QString& program, const ArchiveOrder& order, const QString& archive,
                const QStringList& files, const dbf::Progress& progress) {
    const PrivateFolder copy;
    for (const QString& file : files)
        dbf::copy_file(file, copy.file_path(QFileInfo(file).fileName()), progress);
    QStringList arguments{"A"};
    if (order.in_volumes) arguments << "-V";
    arguments << QDir::toNativeSeparators(archive);
    for (const QString& file : files) arguments << QFileInfo(file).fileName();

    QProcess winrar;
    winrar.setWorkingDirectory(copy.path());
    winrar.start(program, arguments);
    if (!winrar.waitForStarted())
        throw Failure(QString("No se pudo iniciar %1.").arg(QDir::toNativeSeparators(program)));
    winrar.closeWriteChannel();
    while (winrar.state() != QProcess::NotRunning) {
        winrar.waitForFinished(poll_milliseconds);
        if (progress) progress();
    }
    if (winrar.exitStatus() != QProcess::NormalExit || winrar.exitCode() != 0) {
        throw Failure(QString("%1 terminó con el error %2 y no creó el archivo %3.")
                          .arg(winrar_name, QString::number(winrar.exitCode()),
                               QDir::toNativeSeparators(order.archive)));
    }
}

/// Puts what was made in the place of the earlier archive, and removes what is left of that, whatever has
/// its names.
void install(const QStringList& made, const QString& folder, const QString& stem, const QString& extension) {
    const QStringList earlier = archive_files(folder, stem, extension);
    QStringList placed;
    for (const QString& file : made) {
        placed << QDir(folder).filePath(QFileInfo(file).fileName());
        dbf::copy_file(file, placed.back());
    }
    for (const QString& path : earlier) {
        if (!placed.contains(path, Qt::CaseInsensitive)) dbf::remove_file(path);
    }
    dbf::flush_folder(folder);
}

} // namespace

Archiver::Archiver() : winrar_(find_on_search_path(winrar_name)) {}

QString Archiver::extension() const {
    return winrar_.isEmpty() ? ".ZIP" : ".RAR";
}

QStringList Archiver::make(const ArchiveOrder& order, const dbf::Progress& progress) const {
    const QFileInfo target(QDir(order.folder).absoluteFilePath(order.archive));
    QString stem = target.fileName();
    if (stem.endsWith(extension(), Qt::CaseInsensitive)) stem.chop(extension().size());
    const dbf::Listing listing = dbf::list_folder(order.folder, order.masks);
    // WinRAR, given no name, would take the whole folder.
    if (listing.files.isEmpty()) {
        throw Failure(
            QString("No hay archivos que comprimir en %1.").arg(QDir::toNativeSeparators(order.folder)));
    }
    const PrivateFolder work;
    if (winrar_.isEmpty()) {
        QFileInfoList files;
        for (const QString& file : listing.files) files << QFileInfo(file);
        write_zip(work.file_path(stem + extension()), files, progress);
    } else {
        run_winrar(winrar_, order, work.file_path(stem), listing.files, progress);
    }
    const QStringList made = archive_files(work.path(), stem, extension());
    if (made.isEmpty()) {
        throw Failure(
            QString("%1 no creó el archivo %2.").arg(winrar_name, QDir::toNativeSeparators(order.archive)));
    }
    install(made, target.path(), stem, extension());
    return listing.others;
}
