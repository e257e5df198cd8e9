#include "platform/desktop/zip_file.h"

#include "platform/dbf/file.h"

#include <QDateTime>
#include <QDir>
#include <QScopeGuard>
#include <optional>
#include <zip.h>

namespace {

/// Other users' saves wait for a backup, and libzip's own choice, 9, takes many times as long on tables.
constexpr zip_uint32_t compression_level = 3;

/// One file of the archive, read through the handle opened when it was added, never by name again: a file
/// swapped for a link meanwhile cannot bring what the link points at.
class Member {
public:
    explicit Member(const QFileInfo& file)
        : file_(file.filePath(), dbf::os::Mode::read), size_(file_.size()), modified_(file_.modified()) {}

    /// The source that libzip reads; it calls back into this object, which must outlive the archive.
    zip_source_t* source(zip_t* archive) { return zip_source_function(archive, &Member::call, this); }
    const std::optional<Failure>& failure() const { return failure_; }

private:
    static zip_int64_t call(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<Member*>(state)->answer(data, length, command);
    }

    zip_int64_t answer(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_OPEN: done_ = 0; return 0;
        case ZIP_SOURCE_READ: return read(static_cast<char*>(data), length);
        case ZIP_SOURCE_STAT: {
            auto* status = static_cast<zip_stat_t*>(data);
            zip_stat_init(status);
            status->size = size_;
            status->mtime = static_cast<time_t>(modified_);
            status->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof *status;
        }
        case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default: return 0; // closing and freeing leave the file open until the archive is done
        }
    }

    zip_int64_t read(char* into, zip_uint64_t most) {
        const std::uint64_t count = std::min<std::uint64_t>(most, size_ - done_);
        try {
            file_.read(done_, into, count);
        } catch (const Failure& failure) {
            failure_ = failure;
            zip_error_set(&error_, ZIP_ER_READ, 0);
            return -1;
        }
        done_ += count;
        return static_cast<zip_int64_t>(count);
    }

    dbf::DiskFile file_;
    std::uint64_t size_;
    std::int64_t modified_;
    std::uint64_t done_ = 0;
    zip_error_t error_{};
    std::optional<Failure> failure_;
};

bool add_file(zip_t* archive, Member& member, const QString& name) {
    zip_source_t* source = member.source(archive);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, compression_level) == 0;
}

bool pack(const QString& path, const QFileInfoList& files, dbf::Progress progress) {
    // Every file is opened, and so checked, before anything is packed.
    std::vector<std::unique_ptr<Member>> members;
    for (const QFileInfo& file : files) members.push_back(std::make_unique<Member>(file));

    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_EXCL, nullptr);
    if (!archive) return false;
    auto discard = qScopeGuard([archive] { zip_discard(archive); });
    if (progress) {
        const auto report = [](zip_t*, double, void* state) { (*static_cast<dbf::Progress*>(state))(); };
        zip_register_progress_callback_with_state(archive, 0, report, nullptr, &progress);
    }
    for (qsizetype at = 0; at < files.size(); ++at) {
        if (!add_file(archive, *members[at], files[at].fileName())) return false;
    }
    const bool closed = zip_close(archive) == 0;
    for (const auto& member : members) {
        if (member->failure()) throw *member->failure();
    }
    if (!closed) return false;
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
