#pragma once

// Files as the rest of the program meets them: named by QString, and failing with a Spanish Failure that
// names the file. No file is ever opened through a link: a symbolic link (or any other entry that is not a
// plain file) where a file is opened refuses the work with not_plain_file(). Every user of a shared folder
// can plant one, and following it would read or write another user's files.

#include "base/failure.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <QStringList>

namespace dbf {

namespace os {
class File;
enum class Mode;
enum class Lock;
enum class Reach;
} // namespace os

/// Called many times a second during long work, so that windows keep painting. May be empty. It must not
/// let the user start other work on the tables.
using Progress = std::function<void()>;

Failure damaged_file(const QString& path);
Failure file_in_use(const QString& path);
Failure read_only_file(const QString& path);
/// A link, a folder or a device where a plain file was expected.
Failure not_plain_file(const QString& path);

class DiskFile {
public:
    DiskFile(const QString& path, os::Mode mode);
    DiskFile(DiskFile&&) noexcept;
    DiskFile& operator=(DiskFile&&) noexcept;
    ~DiskFile();

    /// Settles for reading when writing is not allowed.
    static DiskFile writable_if_allowed(const QString& path);
    /// Nothing when the folder does not allow it.
    static std::optional<DiskFile> created_if_allowed(const QString& path);
    /// An empty file, in the place of any other of that name, made by this open and by nobody else.
    static DiskFile fresh(const QString& path);

    const QString& path() const { return path_; }
    bool writable() const { return writable_; }

    std::uint64_t size() const;
    /// A file that ends too soon is damaged.
    void read(std::uint64_t offset, char* into, std::size_t count) const;
    /// Shorter than `most` when the file ends.
    std::string read_up_to(std::uint64_t offset, std::size_t most) const;
    void write(std::uint64_t offset, std::string_view bytes);
    /// Writes all of `source` over the start of this file.
    void write_copy_of(const DiskFile& source, const Progress& progress);
    void reserve(std::uint64_t size);
    void truncate(std::uint64_t size);
    std::uint32_t permissions() const;
    void set_permissions(std::uint32_t bits);
    /// Seconds since 1970 began (UTC), read from the open file.
    std::int64_t modified() const;
    void start_flush() noexcept;
    void flush();

    bool try_lock(std::uint64_t byte, os::Lock kind);
    void unlock(std::uint64_t byte) noexcept;

private:
    DiskFile(QString path, std::unique_ptr<os::File> file, bool writable);

    QString path_;
    std::unique_ptr<os::File> file_;
    bool writable_;
};

/// A file that is removed with this object, unless it has been kept.
class TemporaryFile : public DiskFile {
public:
    explicit TemporaryFile(const QString& path) : DiskFile(fresh(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    void keep(bool kept = true) { kept_ = kept; }
    /// Flushes the file and puts it in the place of `path` in one durable step.
    void install_as(const QString& path);

private:
    bool kept_ = false;
};

/// A name beside `path` that no other user is writing to.
QString temporary_beside(const QString& path);

/// Copies bytes, and flushes the copy. The copy has the permissions of a file made fresh under the user's
/// umask, with the run permission where it may read when the original has one. Its name is durable once its
/// folder is flushed. `to` is replaced in one step, so a failure leaves it as it was.
void copy_file(const QString& from, const QString& to, const Progress& progress = {});
/// The same, from a file already open: copies read through the file they checked, never by name again.
void copy_file(const DiskFile& source, const QString& to, const Progress& progress = {});
/// Writes a whole file beside `path` and puts it in its place in one durable step: a link that had the name
/// is replaced, and what it pointed at is never touched.
void write_whole_file(const QString& path, std::string_view bytes);
std::string read_whole_file(const QString& path);
Failure not_plain_folder(const QString& path);
/// Whether `path` is a link, or anything else that is neither a plain file nor a folder, wherever it points.
bool is_link(const QString& path);
/// Throws unless `path` is a folder itself, not a link to one.
void require_plain_folder(const QString& path);
/// Holds a folder open while it lives, so that everything beneath it is reached from the folder it checked
/// and never by its name again (see os::FileSystem::hold). Without `trusted`, a link at the folder's own name
/// is refused with not_plain_folder().
class HeldFolder {
public:
    explicit HeldFolder(const QString& path, bool trusted = false);
    HeldFolder(HeldFolder&& other) noexcept;
    HeldFolder& operator=(HeldFolder&& other) noexcept;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    const QString& path() const { return path_; }

private:
    QString path_;
    std::optional<std::uint64_t> hold_;
};

/// Holds `base` as it is reached, then each folder of `parts` (joined by slashes) beneath it in turn, never
/// following a link. It stops at the first that is missing: what would be beneath it is missing as well.
std::vector<HeldFolder> hold_down(const QString& base, const QString& parts);

/// A folder's entries whose names match one of `masks` (in any case; every entry when there are none), by
/// name, as paths.
struct Listing {
    QStringList files;
    /// What has a name there that is not a plain file: a link, a pipe, a device, or a folder whose name
    /// is a file's (it matches a mask, or has an extension when there are none).
    QStringList others;
    QStringList folders;

    QStringList all() const { return files + others + folders; }
};
Listing list_folder(const QString& folder, const QStringList& masks = {});

/// Makes `folder` the current one while it lives, reached through the held folders, and then puts the
/// earlier one back.
class InFolder {
public:
    explicit InFolder(const QString& folder);
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    ~InFolder();

private:
    QString earlier_;
};

/// Whether anything has the name, a link that points nowhere included.
bool has_entry(const QString& path);
/// The size of a plain file; 0 when nothing has the name.
std::uint64_t file_size(const QString& path);
/// Makes an empty folder, as the umask allows.
void make_folder(const QString& path);
/// Removes an empty folder; a held one only while its name still has it (see os::FileSystem::remove_folder).
void remove_folder(const QString& path);
/// What has the name, without following it: whether it is a plain file, and throws not_plain_file() when it
/// is a link, a folder or anything else.
bool plain_file_exists(const QString& path);

/// Puts `from` in the place of `to` in one step, durably.
void replace_file(const QString& from, const QString& to);
/// A file that is not there is no error.
void remove_file(const QString& path);
void flush_folder(const QString& folder);

} // namespace dbf
