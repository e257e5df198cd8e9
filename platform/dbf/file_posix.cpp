#include "platform/dbf/file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dbf::os {
namespace {

[[noreturn]] void fail(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR: throw Error(Fault::missing);
    case EACCES:
    case EPERM:
    case EROFS: throw Error(Fault::denied);
    case EBUSY:
    case ETXTBSY: throw Error(Fault::in_use);
    case ELOOP: // O_NOFOLLOW met a link
    case ENXIO: throw Error(Fault::not_plain);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: throw Error(Fault::full);
    default: throw Error(Fault::other);
    }
}

template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

template <class Call>
auto checked(Call call) {
    const auto result = uninterrupted(call);
    if (result < 0) fail(errno);
    return result;
}

class PosixFile final : public File {
public:
    PosixFile(const std::filesystem::path& path, int flags, mode_t kind = S_IFREG)
        : descriptor_(checked([&] { return ::open(path.c_str(), flags | O_CLOEXEC, 0666); })) {
        struct stat status {};
        if (::fstat(descriptor_, &status) < 0 || (status.st_mode & S_IFMT) != kind) {
            ::close(descriptor_);
            throw Error(Fault::not_plain);
        }
    }
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;
    ~PosixFile() override { ::close(descriptor_); }

    std::uint64_t size() override {
        struct stat status {};
        checked([&] { return ::fstat(descriptor_, &status); });
        return status.st_size;
    }

    std::size_t read(std::uint64_t offset, char* into, std::size_t count) override {
        std::size_t done = 0;
        while (done < count) {
            const auto got =
                checked([&] { return ::pread(descriptor_, into + done, count - done, offset + done); });
            if (got == 0) break;
            done += got;
        }
        return done;
    }

    void write(std::uint64_t offset, std::string_view bytes) override {
        while (!bytes.empty()) {
            const auto put =
                checked([&] { return ::pwrite(descriptor_, bytes.data(), bytes.size(), offset); });
            bytes.remove_prefix(put);
            offset += put;
        }
    }

    void reserve(std::uint64_t wanted) override {
        const std::uint64_t held = size();
        if (wanted <= held) return;
        if (uninterrupted(
                [&] { return ::fallocate(descriptor_, FALLOC_FL_KEEP_SIZE, held, wanted - held); }) == 0)
            return;
        if (errno != EOPNOTSUPP) fail(errno);
        // Some shares can only lengthen the file; zeros after the end mark disturb no reader.
        if (const int code = ::posix_fallocate(descriptor_, held, wanted - held)) fail(code);
    }

    void truncate(std::uint64_t size) override {
        checked([&] { return ::ftruncate(descriptor_, size); });
    }

    std::uint32_t permissions() override {
        struct stat status {};
        checked([&] { return ::fstat(descriptor_, &status); });
        return status.st_mode & 07777;
    }

    void set_permissions(std::uint32_t bits) override {
        checked([&] { return ::fchmod(descriptor_, static_cast<mode_t>(bits)); });
    }

    void start_flush() noexcept override { ::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE); }

    void flush() override {
        checked([&] { return ::fdatasync(descriptor_); });
    }

    void flush_entries() const {
        // EINVAL: this file system has no such thing as flushing a folder.
        if (uninterrupted([&] { return ::fsync(descriptor_); }) < 0 && errno != EINVAL) fail(errno);
    }

    bool try_lock(std::uint64_t byte, Lock kind) override {
        if (set_lock(byte, kind == Lock::shared ? F_RDLCK : F_WRLCK)) return true;
        if (errno != EAGAIN && errno != EACCES) fail(errno);
        return false;
    }

    void unlock(std::uint64_t byte) noexcept override { set_lock(byte, F_UNLCK); }

private:
    bool set_lock(std::uint64_t byte, short type) const {
        struct flock range {};
        range.l_type = type;
        range.l_whence = SEEK_SET;
        range.l_start = static_cast<off_t>(byte);
        range.l_len = 1;
        return uninterrupted([&] { return ::fcntl(descriptor_, F_OFD_SETLK, &range); }) == 0;
    }

    int descriptor_;
};

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const std::filesystem::path& path, Mode mode) override {
        return std::make_unique<PosixFile>(path, flags_of(mode));
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        checked([&] { return ::rename(from.c_str(), to.c_str()); });
    }

    void remove(const std::filesystem::path& path) override {
        if (::unlink(path.c_str()) < 0 && errno != ENOENT) fail(errno);
    }

    // Only its entries are flushed, so a folder may be reached through a link.
    void flush_folder(const std::filesystem::path& folder) override {
        PosixFile(folder, O_RDONLY | O_DIRECTORY, S_IFDIR).flush_entries();
    }

    Entry entry(const std::filesystem::path& path) override {
        struct stat status {};
        if (::lstat(path.c_str(), &status) < 0) {
            if (errno == ENOENT || errno == ENOTDIR) return Entry::missing;
            fail(errno);
        }
        switch (status.st_mode & S_IFMT) {
        case S_IFREG: return Entry::file;
        case S_IFDIR: return Entry::folder;
        default: return Entry::other;
        }
    }

private:
    // O_NONBLOCK keeps a planted pipe from holding the open up; it changes nothing for a plain file.
    static int flags_of(Mode mode) {
        constexpr int never_followed = O_NOFOLLOW | O_NONBLOCK;
        switch (mode) {
        case Mode::read: return O_RDONLY | never_followed;
        case Mode::update: return O_RDWR | never_followed;
        case Mode::create: return O_RDWR | O_CREAT | never_followed;
        case Mode::create_new: return O_RDWR | O_CREAT | O_EXCL | never_followed;
        }
        return O_RDONLY | never_followed;
    }
};

} // namespace

FileSystem& native_file_system() {
    static PosixFileSystem system;
    return system;
}

} // namespace dbf::os
