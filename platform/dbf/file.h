#pragma once

// Every call that the tables make to the operating system. It is free of Qt, has one implementation per
// system (file_posix.cpp, file_win32.cpp), and can be stood in for, so that tests make any call fail.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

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
};

FileSystem& native_file_system();

/// Takes the place of the native file system while it is set.
inline FileSystem* stand_in = nullptr;

inline FileSystem& file_system() {
    return stand_in ? *stand_in : native_file_system();
}

} // namespace dbf::os
