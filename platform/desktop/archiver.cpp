#include "platform/desktop/archiver.h"

#include "base/file_names.h"
#include "platform/desktop/zip_file.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr auto winrar_name = "WINRAR.EXE";
constexpr int poll_milliseconds = 20;

/// The paths of the archive or of its volumes, which WinRAR names STEM.part1.rar and so on.
QStringList rar_files(const QFileInfo& stem) {
    QStringList paths;
    for (const QFileInfo& file : stem.dir().entryInfoList({"*.RAR"}, QDir::Files)) {
        if (file.fileName().startsWith(stem.fileName() + '.', Qt::CaseInsensitive)) paths << file.filePath();
    }
    return paths;
}

/// WinRAR opens the files by their names, and would follow a link that another user of the folder swapped in
/// for one of them. So it archives copies that only this user can reach, read through the files as they were
/// checked; they are gone with this object.
class PrivateCopy {
public:
    PrivateCopy(const QFileInfoList& files, const dbf::Progress& progress)
        : folder_(QDir::temp().absoluteFilePath("tol-vur-XXXXXX")) {
        if (!folder_.isValid()) {
            throw Failure(QString("No se pudo crear una carpeta temporal en %1")
                              .arg(QDir::toNativeSeparators(QDir::tempPath())));
        }
        for (const QFileInfo& file : files)
            dbf::copy_file(file.filePath(), folder_.filePath(file.fileName()), progress);
    }

    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_; // made for this user alone
};

// WinRAR is given the files by name, for its own masks would take a link and archive what it points at.
void run_winrar(const QString& program, const ArchiveOrder& order, const QFileInfoList& files,
                const dbf::Progress& progress) {
    const PrivateCopy copy(files, progress);
    QStringList arguments{"A"};
    if (order.in_volumes) arguments << "-V";
    arguments << QDir::toNativeSeparators(QDir(order.folder).absoluteFilePath(order.archive));
    for (const QFileInfo& file : files) arguments << file.fileName();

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

// WinRAR would write into an archive that is already there, so that one stands aside until the outcome is
// known.
void make_rar(const QString& program, const ArchiveOrder& order, const QFileInfoList& files,
              const QFileInfo& stem, const dbf::Progress& progress) {
    std::map<QString, QString> aside; // by the path that each had
    auto put_back = qScopeGuard([&] {
        for (const auto& [path, place] : aside) QFile::rename(place, path);
    });
    for (const QString& path : rar_files(stem)) {
        const QString place = dbf::temporary_beside(path);
        if (!QFile::rename(path, place)) throw dbf::read_only_file(path);
        aside[path] = place;
    }

    auto drop_partial = qScopeGuard([&] {
        for (const QString& path : rar_files(stem)) QFile::remove(path);
    });
    run_winrar(program, order, files, progress);
    if (rar_files(stem).isEmpty()) {
        throw Failure(
            QString("%1 no creó el archivo %2.").arg(winrar_name, QDir::toNativeSeparators(order.archive)));
    }

    drop_partial.dismiss();
    put_back.dismiss();
    for (const auto& [path, place] : aside) QFile::remove(place);
}

} // namespace

Archiver::Archiver() : winrar_(QStandardPaths::findExecutable(winrar_name)) {}

QString Archiver::extension() const {
    return winrar_.isEmpty() ? ".ZIP" : ".RAR";
}

void Archiver::make(const ArchiveOrder& order, const dbf::Progress& progress) const {
    const QDir folder(order.folder);
    QString stem = folder.absoluteFilePath(order.archive);
    if (stem.endsWith(extension())) stem.chop(extension().size());
    const QFileInfoList files = plain_files(order.folder, order.masks);
    // WinRAR, given no name, would take the whole folder.
    if (files.isEmpty()) {
        throw Failure(
            QString("No hay archivos que comprimir en %1.").arg(QDir::toNativeSeparators(order.folder)));
    }
    if (winrar_.isEmpty()) {
        write_zip(stem + extension(), files, progress);
    } else {
        make_rar(winrar_, order, files, QFileInfo(stem), progress);
    }
}
