/*
 * Carries out the tables' file calls on Linux with descriptor-based system calls, turning errno
 * values into Fault errors. A path is first resolved to a Place, an open folder plus a last name,
 * by walking from the closest held folder or, when there is none, by leaving the whole path to the
 * system. The call then works on that pair, so names beneath a held folder do not depend on what
 * its path leads to later. The list of held folders is shared by all callers and guarded by one
 * mutex; open files keep no tie to it.
 */
#include "platform/dbf/file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace dbf::os {
namespace {

// ENOTDIR counts as missing because nothing can have a name beneath something that is not a
// folder. Where a folder itself is being opened, open_folder() changes that code first.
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
    case EISDIR:
    case ENXIO: throw Error(Fault::not_plain);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: throw Error(Fault::full);
    default: throw Error(Fault::other);
    }
}

// Repeats a call that a signal broke off. The call must report failure as a negative result with
// errno set; on return errno still belongs to the last attempt, which callers rely on.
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
    PosixFile(int folder, const char* name, int flags, mode_t kind = S_IFREG)
        : descriptor_(checked([&] { return ::openat(folder, name, flags | O_CLOEXEC, 0666); })) {
        // The type is checked on the open descriptor, not on the name, so it is the type of the
        // very file that will be read and written, even if the name changes hands meanwhile.
        struct stat status {};
        // The destructor does not run for an object whose constructor throws, so the descriptor
        // has to be closed here by hand.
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
        // One pread may give less than was asked without being at the end; only a result of 0
        // means that the file has ended.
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
            // A write may be cut short: if 4 of 10 bytes at offset 100 went out, the next round
            // writes the other 6 at 104.
            bytes.remove_prefix(put);
            offset += put;
        }
    }

    void reserve(std::uint64_t wanted) override {
        const std::uint64_t held = size();
        if (wanted <= held) return;
        // KEEP_SIZE sets the space aside without moving the end of the file, so size() stays as it
        // was. From 1000 bytes to 5000 it asks for 4000, starting at 1000.
        if (uninterrupted(
                [&] { return ::fallocate(descriptor_, FALLOC_FL_KEEP_SIZE, held, wanted - held); }) == 0)
            return;
        // Only a file system that lacks this call goes on to the second way, which returns its
        // error code instead of setting errno.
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
        // The mask drops the file type that st_mode also carries, leaving the permission, set-id
        // and sticky bits.
        return status.st_mode & 07777;
    }

    void set_permissions(std::uint32_t bits) override {
        checked([&] { return ::fchmod(descriptor_, static_cast<mode_t>(bits)); });
    }

    std::int64_t modified() override {
        struct stat status {};
        checked([&] { return ::fstat(descriptor_, &status); });
        return status.st_mtime;
    }

    // Offset 0 with length 0 means the whole file. The result is dropped because this promises
    // nothing: flush() is what makes the bytes last.
    void start_flush() noexcept override { ::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE); }

    void flush() override {
        // fdatasync also writes a changed size, without which new bytes could not be read back,
        // but may leave out times. A new or changed name needs flush_folder() as well.
        checked([&] { return ::fdatasync(descriptor_); });
    }

    bool try_lock(std::uint64_t byte, Lock kind) override {
        if (set_lock(byte, kind == Lock::shared ? F_RDLCK : F_WRLCK)) return true;
        // These two codes mean that another open file holds a conflicting lock, which is an answer
        // and not an error. An exclusive lock on a file opened for reading fails with EBADF and so
        // throws.
        if (errno != EAGAIN && errno != EACCES) fail(errno);
        return false;
    }

    void unlock(std::uint64_t byte) noexcept override { set_lock(byte, F_UNLCK); }

private:
    bool set_lock(std::uint64_t byte, short type) const {
        // The zeroed structure matters: locks of this kind require l_pid to be 0.
        struct flock range {};
        range.l_type = type;
        range.l_whence = SEEK_SET;
        range.l_start = static_cast<off_t>(byte);
        // A length of 0 would lock everything from the byte to the end of the file and beyond.
        range.l_len = 1;
        // An F_OFD lock belongs to the open file, so two opens within one process exclude each
        // other, and closing one does not drop the other's locks, as ordinary fcntl locks would.
        // errno is left for try_lock().
        return uninterrupted([&] { return ::fcntl(descriptor_, F_OFD_SETLK, &range); }) == 0;
    }

    int descriptor_;
};

constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

/// A descriptor that closes itself, or a borrowed one (a held folder's) that it leaves open.
class Descriptor {
public:
    Descriptor(int descriptor, bool owned) : descriptor_(descriptor), owned_(owned) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.descriptor_), owned_(other.owned_) {
        other.owned_ = false;
    }
    Descriptor& operator=(Descriptor&& other) noexcept {
        // Swapping hands the earlier descriptor to `other`, which closes it when it goes, if it is
        // owned. walk() depends on this to let go of each folder once the next one is open.
        std::swap(descriptor_, other.descriptor_);
        std::swap(owned_, other.owned_);
        return *this;
    }
    ~Descriptor() {
        if (owned_) ::close(descriptor_);
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
    bool owned_;
};

/// Where a name is reached: a folder, and the name's last part in it. Outside every held folder that is the
/// current folder and the whole path, which the system walks as it always does.
struct Place {
    // The descriptor is valid only while the Place lives, so callers keep it in a local until
    // their system call is done.
    Descriptor folder;
    std::string name;
};

Entry kind_of(mode_t mode) {
    switch (mode & S_IFMT) {
    case S_IFREG: return Entry::file;
    case S_IFDIR: return Entry::folder;
    default: return Entry::other;
    }
}

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const std::filesystem::path& path, Mode mode) override {
        const Place place = place_of(path);
        return std::make_unique<PosixFile>(place.folder.get(), place.name.c_str(), flags_of(mode));
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        const Place source = place_of(from);
        const Place target = place_of(to);
        checked([&] {
            return ::renameat(source.folder.get(), source.name.c_str(), target.folder.get(),
                              target.name.c_str());
        });
    }

    void remove(const std::filesystem::path& path) override {
        const Place place = place_of(path);
        // Without AT_REMOVEDIR this refuses a folder, and a link is removed itself, not what it
        // points at.
        if (::unlinkat(place.folder.get(), place.name.c_str(), 0) < 0 && errno != ENOENT) fail(errno);
    }

    void flush_folder(const std::filesystem::path& folder) override {
        const Descriptor open = folder_at(folder);
        // EINVAL: this file system has no such thing as flushing a folder.
        if (uninterrupted([&] { return ::fsync(open.get()); }) < 0 && errno != EINVAL) fail(errno);
    }

    Entry entry(const std::filesystem::path& path) override {
        std::optional<Place> place;
        try {
            place.emplace(place_of(path));
        } catch (const Error& error) {
            // Beneath a held folder, place_of() opens the parents, so a missing parent shows up
            // here: nothing can have the name then. A link on the way is still an error.
            if (error.fault == Fault::missing) return Entry::missing;
            throw;
        }
        struct stat status {};
        if (::fstatat(place->folder.get(), place->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) < 0) {
            if (errno == ENOENT || errno == ENOTDIR) return Entry::missing;
            fail(errno);
        }
        return kind_of(status.st_mode);
    }

    Hold hold(const std::filesystem::path& folder, Reach reach) override {
        const auto key = key_of(folder);
        Descriptor open =
            reach == Reach::trusted
                ? Descriptor(checked([&] { return ::open(key.c_str(), folder_flags & ~O_NOFOLLOW); }), true)
                : folder_at(key);
        if (reach == Reach::trusted) {
            struct stat status {};
            checked([&] { return ::fstat(open.get(), &status); });
            if (!S_ISDIR(status.st_mode)) throw Error(Fault::not_plain);
        }
        // `open` closes its own descriptor on return, so the list gets a copy that stays open
        // until release().
        const int descriptor = ::fcntl(open.get(), F_DUPFD_CLOEXEC, 0);
        if (descriptor < 0) fail(errno);
        struct stat status {};
        ::fstat(descriptor, &status);
        // The lock is taken only now because folder_at() locks the same mutex in beneath_held(),
        // and a std::mutex must not be locked twice by one thread.
        const std::lock_guard guard(mutex_);
        held_.push_back({++last_hold_, key, descriptor, status.st_dev, status.st_ino});
        return last_hold_;
    }

    void release(Hold hold) noexcept override {
        const std::lock_guard guard(mutex_);
        // An unknown number is ignored. Work under way is not disturbed, since beneath_held() gave
        // it a descriptor copy of its own.
        for (auto held = held_.begin(); held != held_.end(); ++held) {
            if (held->id != hold) continue;
            ::close(held->descriptor);
            held_.erase(held);
            return;
        }
    }

    std::vector<Listed> list(const std::filesystem::path& folder) override {
        // Opened afresh, for a copy of a held folder's descriptor would share its place in the listing.
        const int descriptor = open_folder(folder_at(folder).get(), ".");
        // From here the stream owns the descriptor and closedir() closes it; only when this fails
        // is it still ours to close. errno is saved first, as close() may change it.
        DIR* const entries = ::fdopendir(descriptor);
        if (!entries) {
            const int code = errno;
            ::close(descriptor);
            fail(code);
        }
        std::vector<Listed> listed;
        // readdir() returns null both at the end and on failure, and only errno tells the two
        // apart.
        errno = 0;
        while (const dirent* entry = ::readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            Entry kind = Entry::other;
            switch (entry->d_type) {
            case DT_REG: kind = Entry::file; break;
            case DT_DIR: kind = Entry::folder; break;
            // Some file systems do not report types in a listing, so the entry itself is asked,
            // without following a link.
            case DT_UNKNOWN: {
                struct stat status {};
                if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
                    kind = kind_of(status.st_mode);
                break;
            }
            default: break;
            }
            listed.push_back({std::string(name), kind});
        }
        const int code = errno;
        ::closedir(entries);
        if (code) fail(code);
        return listed;
    }

    void make_folder(const std::filesystem::path& path) override {
        const Place place = place_of(path);
        checked([&] { return ::mkdirat(place.folder.get(), place.name.c_str(), 0777); });
    }

    void remove_folder(const std::filesystem::path& path) override {
        const auto key = key_of(path);
        const Place place = place_of(key);
        // A held path must still lead to the folder that was held. The same device and inode prove
        // it; a link or another folder put at the name does not match, and stays.
        if (const auto identity = held_identity(key)) {
            struct stat status {};
            checked([&] {
                return ::fstatat(place.folder.get(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW);
            });
            if (!S_ISDIR(status.st_mode) || status.st_dev != identity->first ||
                status.st_ino != identity->second)
                throw Error(Fault::not_plain);
        }
        checked([&] { return ::unlinkat(place.folder.get(), place.name.c_str(), AT_REMOVEDIR); });
    }

    void enter(const std::filesystem::path& folder) override {
        const Descriptor open = folder_at(folder);
        // This moves the whole process: from now on, relative paths outside every held folder
        // start here.
        checked([&] { return ::fchdir(open.get()); });
    }

private:
    struct Held {
        Hold id;
        std::filesystem::path path;
        int descriptor;
        dev_t device;
        ino_t inode;
    };

    static std::filesystem::path key_of(const std::filesystem::path& path) {
        // Works on the text alone: "/data/x/../y/" becomes "/data/y/" and then "/data/y". Held
        // paths and looked-up paths both pass through here, so that they compare equal part by
        // part. The root has no relative path and keeps its slash.
        auto key = path.lexically_normal();
        if (key.has_relative_path() && !key.has_filename()) key = key.parent_path();
        return key;
    }

    /// The held folder that holds `path` most closely, with the parts of `path` beneath it; the folder's
    /// descriptor is a copy of its own. None when no held folder holds the path.
    std::optional<std::pair<Descriptor, std::vector<std::string>>>
    beneath_held(const std::filesystem::path& path) {
        const std::lock_guard guard(mutex_);
        const Held* closest = nullptr;
        std::size_t closest_depth = 0;
        for (const Held& held : held_) {
            auto part = path.begin();
            std::size_t depth = 0;
            bool within = true;
            // Comparing whole parts keeps "/data/ab" out of a held "/data/a". For "/data/a/b/c"
            // with "/data" and "/data/a" both held, the depths are 2 and 3, so the second wins and
            // "b", "c" remain.
            for (const auto& own : held.path) {
                if (part == path.end() || *part != own) {
                    within = false;
                    break;
                }
                ++part;
                ++depth;
            }
            if (within && (!closest || depth > closest_depth)) {
                closest = &held;
                closest_depth = depth;
            }
        }
        if (!closest) return std::nullopt;
        std::vector<std::string> rest;
        auto part = path.begin();
        for (std::size_t skipped = 0; skipped < closest_depth; ++skipped) ++part;
        for (; part != path.end(); ++part) {
            if (!part->empty()) rest.push_back(part->string());
        }
        // The copy is made under the lock, so a release() on another thread cannot close the
        // descriptor first; the walk can then go on unlocked.
        const int descriptor = ::fcntl(closest->descriptor, F_DUPFD_CLOEXEC, 0);
        if (descriptor < 0) fail(errno);
        return std::pair{Descriptor(descriptor, true), std::move(rest)};
    }

    std::optional<std::pair<dev_t, ino_t>> held_identity(const std::filesystem::path& key) {
        const std::lock_guard guard(mutex_);
        for (const Held& held : held_) {
            if (held.path == key) return std::pair{held.device, held.inode};
        }
        return std::nullopt;
    }

    /// Walks down from a folder, never following a link.
    static Descriptor walk(Descriptor from, const std::vector<std::string>& parts, std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            // A step up could leave the held folder, so it is refused instead of walked.
            if (parts[index] == "..") throw Error(Fault::not_plain);
            if (parts[index] == ".") continue;
            from = Descriptor(open_folder(from.get(), parts[index].c_str()), true);
        }
        return from;
    }

    Place place_of(const std::filesystem::path& path) {
        const auto key = key_of(path);
        // The search uses the parent, so the last part is left unopened for the caller's own call.
        // With "/data" held, "/data/a/t.dbf" gives the open folder "a" and the name "t.dbf".
        auto parent = beneath_held(key.parent_path());
        // AT_FDCWD is a marker and not a real descriptor, so it must not be owned and closed.
        if (!parent) return {Descriptor(AT_FDCWD, false), key.string()};
        std::string name = key.filename().string();
        if (name.empty() || name == "." || name == "..") throw Error(Fault::not_plain);
        return {walk(std::move(parent->first), parent->second, parent->second.size()), std::move(name)};
    }

    /// A pipe or a file where a folder was expected is no folder either.
    static int open_folder(int from, const char* name) {
        const int descriptor = uninterrupted([&] { return ::openat(from, name, folder_flags); });
        // fail() would report ENOTDIR as missing; as ELOOP it becomes not_plain, so something that
        // is there is not taken for absent.
        if (descriptor < 0) fail(errno == ENOTDIR ? ELOOP : errno);
        return descriptor;
    }

    /// The folder itself, open.
    Descriptor folder_at(const std::filesystem::path& path) {
        const auto key = key_of(path);
        // Unlike place_of(), this opens the last part too. For a held folder itself no parts
        // remain, and the copied descriptor is the answer.
        if (auto held = beneath_held(key))
            return walk(std::move(held->first), held->second, held->second.size());
        return {open_folder(AT_FDCWD, key.c_str()), true};
    }

    // O_NONBLOCK keeps a planted pipe from holding the open up; it changes nothing for a plain file.
    static int flags_of(Mode mode) {
        constexpr int never_followed = O_NOFOLLOW | O_NONBLOCK;
        switch (mode) {
        case Mode::read: return O_RDONLY | never_followed;
        case Mode::update: return O_RDWR | never_followed;
        case Mode::create: return O_RDWR | O_CREAT | never_followed;
        // O_EXCL makes the open fail when anything has the name, even a link that points nowhere.
        case Mode::create_new: return O_RDWR | O_CREAT | O_EXCL | never_followed;
        }
        return O_RDONLY | never_followed;
    }

    // Guards held_ and last_hold_.
    std::mutex mutex_;
    std::vector<Held> held_;
    Hold last_hold_ = 0;
};

} // namespace

FileSystem& native_file_system() {
    // Built on first use, once even if several threads arrive together, so every caller shares the
    // same held folders.
    static PosixFileSystem system;
    return system;
}

} // namespace dbf::os
