#pragma once

// Every call that the tables make to the operating system. It is free of Qt, has one implementation per
// system (file_posix.cpp, file_win32.cpp), and can be stood in for, so that tests make any call fail.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dbf::os {

/// `not_plain`: the name is a symbolic link, a folder or anything else that is not a plain file. Every user
/// of a shared folder can plant a link in it, so no link is ever followed to what it points at.
enum class Fault { missing, denied, in_use, full, not_plain, other };

struct Error : std::runtime_error {
    explicit Error(Fault cause) : std::runtime_error("file operation failed"), fault(cause) {}
    Fault fault;
};

/// Whatever the mode, the name's last part is never followed when it is a link, and the open file is always a
/// plain file: anything else is Fault::not_plain, and nothing is read or written.
enum class Mode {
    read,
    update,
    create,     ///< like update, but makes the file when it is missing
    create_new, ///< makes the file, and fails when anything has the name already
};

enum class Entry { missing, file, folder, other };

enum class Lock { shared, exclusive };

class FileSystem;
FileSystem& native_file_system();

/// One entry of a folder, as it stands: a link is `other`, whatever it points at.
struct Listed {
    std::filesystem::path name;
    Entry kind;
};

/// What `hold` gives back, to be released.
using Hold = std::uint64_t;

/// How a held folder's own name is reached.
enum class Reach {
    never_followed, ///< its last part must be a folder itself, not a link to one
    trusted,        ///< it may be a link: one that only its owner can replace, such as an installation's root
};

/// An open file. Every call does all its work or throws an Error.
class File {
public:
    virtual ~File() = default;

    virtual std::uint64_t size() = 0;
    /// Returns the bytes read, fewer than `count` only at the end of the file.
    virtual std::size_t read(std::uint64_t offset, char* into, std::size_t count) = 0;
    virtual void write(std::uint64_t offset, std::string_view bytes) = 0;
    /// Sets disk space aside, so that growing to `size` cannot find the disk full.
    virtual void reserve(std::uint64_t size) = 0;
    virtual void truncate(std::uint64_t size) = 0;
    /// The permission bits of the file, as POSIX writes them.
    virtual std::uint32_t permissions() = 0;
    virtual void set_permissions(std::uint32_t bits) = 0;
    /// When its bytes were last changed, in seconds since 1970 began (UTC).
    virtual std::int64_t modified() = 0;
    /// A hint: sends what was written on its way to the disk without waiting, so that a flush finds less to
    /// do.
    virtual void start_flush() noexcept {}
    /// Returns once the file's bytes and size would survive a power cut.
    virtual void flush() = 0;

    /// Never waits. A lock belongs to this open file, not to the process, and ends with it. Asking again
    /// for a byte changes the kind of its lock; when that is refused, the old one stays.
    virtual bool try_lock(std::uint64_t byte, Lock kind) = 0;
    virtual void unlock(std::uint64_t byte) noexcept = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::unique_ptr<File> open(const std::filesystem::path& path, Mode mode) = 0;
    /// Replaces `to` in one step.
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// A file that is not there is no error.
    virtual void remove(const std::filesystem::path& path) = 0;
    /// Makes the creations, renamings and removals in a folder survive a power cut.
    virtual void flush_folder(const std::filesystem::path& folder) = 0;
    /// What has the name, without following it: a link is `other`, whatever it points at.
    virtual Entry entry(const std::filesystem::path& path) = 0;

    // Held folders. While a folder is held, it is open, and everything named beneath it is reached from the
    // open folder, one part at a time, without following a link at any part: renaming the folder, or any
    // folder on the way to it, and putting a link or another folder in its place changes nothing that is
    // opened, listed, renamed, made or removed beneath it. A folder beneath a held one is held by walking
    // from it. Paths outside every held folder work as before: only their last part is never followed. The
    // calls below pass to the native file system unless a stand-in has its own.

    /// A folder at `folder` (Fault::not_plain when it is a link or not a folder) is held until `release`.
    virtual Hold hold(const std::filesystem::path& folder, Reach reach) {
        return native_file_system().hold(folder, reach);
    }
    virtual void release(Hold held) noexcept { native_file_system().release(held); }
    /// Every entry but "." and "..", in no order.
    virtual std::vector<Listed> list(const std::filesystem::path& folder) {
        return native_file_system().list(folder);
    }
    /// Makes an empty folder, with the permissions that the user's umask leaves.
    virtual void make_folder(const std::filesystem::path& path) { native_file_system().make_folder(path); }
    /// Removes an empty folder. A held folder is removed only while its name still has the folder held:
    /// anything else at the name is Fault::not_plain, and stays.
    virtual void remove_folder(const std::filesystem::path& path) {
        native_file_system().remove_folder(path);
    }
    /// Makes the folder the process's current one, reached as above.
    virtual void enter(const std::filesystem::path& folder) { native_file_system().enter(folder); }
};

/// Takes the place of the native file system while it is set.
inline FileSystem* stand_in = nullptr;

inline FileSystem& file_system() {
    return stand_in ? *stand_in : native_file_system();
}

} // namespace dbf::os
