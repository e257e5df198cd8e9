#include "platform/desktop/zip_file.h"

#include "platform/dbf/file.h"

#include <QDir>
#include <QScopeGuard>
#include <zip.h>

namespace {

/// Other users' saves wait for a backup, and libzip's own choice, 9, takes many times as long on tables.
constexpr zip_uint32_t compression_level = 3;

bool add_file(zip_t* archive, const QFileInfo& file) {
    const dbf::DiskFile readable(file.filePath(),
                                 dbf::os::Mode::read); // libzip would not say which one is not
    zip_source_t* source = zip_source_file(archive, file.filePath().toUtf8().constData(), 0, 0);
    if (!source) return false;
    const zip_int64_t index =
        zip_file_add(archive, file.fileName().toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, compression_level) == 0;
}

bool pack(const QString& path, const QFileInfoList& files, dbf::Progress progress) {
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_EXCL, nullptr);
    if (!archive) return false;
    auto discard = qScopeGuard([archive] { zip_discard(archive); });
    if (progress) {
        const auto report = [](zip_t*, double, void* state) { (*static_cast<dbf::Progress*>(state))(); };
        zip_register_progress_callback_with_state(archive, 0, report, nullptr, &progress);
    }
    if (!std::ranges::all_of(files, [&](const QFileInfo& file) { return add_file(archive, file); }))
        return false;
    if (zip_close(archive) != 0) return false;
    discard.dismiss();
    return true;
}

} // namespace

void write_zip(const QString& path, const QFileInfoList& files, const dbf::Progress& progress) {
    const QString draft = dbf::temporary_beside(path);
    const auto drop_draft = qScopeGuard([&] { QFile::remove(draft); });
    if (!pack(draft, files, progress)) {
        throw Failure(
            QString(
                "No se pudo crear el archivo comprimido %1.\nRevise los permisos de la carpeta y el espacio libre del disco.")
                .arg(QDir::toNativeSeparators(path)));
    }
    dbf::DiskFile(draft, dbf::os::Mode::update).flush();
    dbf::replace_file(draft, path);
}
