/*
 * Implements the file and folder operations of dbf::os on the Win32 API, turning Windows error
 * codes into Error exceptions. Callers reach it through native_file_system, whose one
 * WindowsFileSystem opens WindowsFile objects and keeps a list of held folders under a mutex.
 * Operations that touch a path first call way_to, which pins the folders between the closest held
 * folder and the target, and they keep those handles until the Windows call is done. A WindowsFile
 * works at explicit offsets and remembers its byte locks so that it can change or release them.
 */
#include "platform/dbf/file.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>
#include <windows.h>

namespace dbf::os {
namespace {

constexpr std::size_t largest_transfer = 1 << 24;

// Reads the thread's last error, so it must run before another Windows call can overwrite that
// value. list and remove_folder, which close a handle first, save the code and put it back with
// SetLastError.
[[noreturn]] void fail() {
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: throw Error(Fault::missing);
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: throw Error(Fault::denied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: throw Error(Fault::in_use);
    case ERROR_CANT_ACCESS_FILE:
    case ERROR_DIRECTORY:
    case ERROR_CANT_RESOLVE_FILENAME: throw Error(Fault::not_plain);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: throw Error(Fault::full);
    default: throw Error(Fault::other);
    }
}

void check(BOOL succeeded) {
    if (!succeeded) fail();
}

// Splits an offset into the 32-bit halves Windows expects: 0x100000010 gives Offset 0x10 and
// OffsetHigh 1. The file handles are opened without FILE_FLAG_OVERLAPPED, so calls still block;
// the structure only carries the position.
OVERLAPPED position(std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

// Takes the minimum before narrowing, since a larger count could lose its high bits in a DWORD.
// The read and write loops ask again for the rest: 20 MiB goes as 16 MiB and then 4 MiB.
DWORD portion(std::size_t count) {
    return static_cast<DWORD>(std::min(count, largest_transfer));
}

// create keeps the contents of an existing file, while create_new fails if the name is taken;
// other modes need the file to exist.
DWORD disposition_of(Mode mode) {
    switch (mode) {
    case Mode::create: return OPEN_ALWAYS;
    case Mode::create_new: return CREATE_NEW;
    default: return OPEN_EXISTING;
    }
}

/// Whether the handle reaches a plain file on a disk: not a link or any other reparse point, which it opened
/// itself instead of following it, nor a folder or a pipe.
bool is_plain(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    constexpr DWORD not_plain =
        FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information) &&
           (information.dwFileAttributes & not_plain) == 0;
}

// Owns one file handle and the byte locks taken through it. locks_ mirrors what Windows has
// granted to this handle, so a change to one must go with a change to the other.
class WindowsFile final : public File {
public:
    WindowsFile(const std::filesystem::path& path, Mode mode)
        : handle_(CreateFileW(path.c_str(), mode == Mode::read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              disposition_of(mode), FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                              nullptr)) {
        check(handle_ != INVALID_HANDLE_VALUE);
        if (!is_plain(handle_)) {
            // A constructor that throws gets no destructor call, so the handle has to be closed by
            // hand here.
            CloseHandle(handle_);
            throw Error(Fault::not_plain);
        }
    }
    WindowsFile(const WindowsFile&) = delete;
    WindowsFile& operator=(const WindowsFile&) = delete;
    ~WindowsFile() override {
        // Windows may take its time over the locks of a closed file.
        for (const auto& [byte, kind] : locks_) release(byte);
        CloseHandle(handle_);
    }

    std::uint64_t size() override {
        LARGE_INTEGER size{};
        check(GetFileSizeEx(handle_, &size));
        return size.QuadPart;
    }

    // Returns fewer bytes than asked only when the file ends first: with 100 bytes in the file,
    // reading 50 at offset 80 returns 20. An offset at or past the end returns 0.
    std::size_t read(std::uint64_t offset, char* into, std::size_t count) override {
        std::size_t done = 0;
        while (done < count) {
            OVERLAPPED at = position(offset + done);
            DWORD got = 0;
            // With a position given, ReadFile reports the end of the file as a failure with
            // ERROR_HANDLE_EOF; got then stays 0 and the loop ends.
            check(ReadFile(handle_, into + done, portion(count - done), &got, &at) ||
                  GetLastError() == ERROR_HANDLE_EOF);
            if (got == 0) break;
            done += got;
        }
        return done;
    }

    // Offset and view advance by the same amount, so a short write resumes at the next byte. A
    // failure partway throws and leaves the earlier portions in the file.
    void write(std::uint64_t offset, std::string_view bytes) override {
        while (!bytes.empty()) {
            OVERLAPPED at = position(offset);
            DWORD put = 0;
            check(WriteFile(handle_, bytes.data(), portion(bytes.size()), &put, &at));
            bytes.remove_prefix(put);
            offset += put;
        }
    }

    void reserve(std::uint64_t wanted) override {
        // Besides saving work, this keeps the request from shrinking the file: Windows cuts a file
        // whose allocation is set below its end.
        if (wanted <= size()) return;
        FILE_ALLOCATION_INFO allocation{};
        allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(wanted);
        if (SetFileInformationByHandle(handle_, FileAllocationInfo, &allocation, sizeof allocation)) return;
        // Lengthening the file would meet the same shortage, so a full disk is reported at once;
        // other errors lead to the fallback.
        if (GetLastError() == ERROR_DISK_FULL) fail();
        // Some shares can only lengthen the file; zeros after the end mark disturb no reader.
        truncate(wanted);
    }

    void truncate(std::uint64_t size) override {
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
        check(SetFileInformationByHandle(handle_, FileEndOfFileInfo, &end, sizeof end));
    }

    // Windows keeps only a read-only mark, and a copy is always writable by its owner.
    std::uint32_t permissions() override { return 0666; }
    void set_permissions(std::uint32_t) override {}

    std::int64_t modified() override {
        FILETIME written{};
        check(GetFileTime(handle_, nullptr, nullptr, &written));
        // Hundreds of nanoseconds since 1601 began.
        const std::uint64_t ticks = (std::uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime;
        // The division drops fractions of a second. Converting to signed before subtracting lets
        // earlier times come out negative instead of wrapping round.
        return static_cast<std::int64_t>(ticks / 10'000'000) - 11'644'473'600;
    }

    void flush() override { check(FlushFileBuffers(handle_)); }

    // Windows stacks locks instead of converting them, so a change of kind lets go of the old one first.
    bool try_lock(std::uint64_t byte, Lock kind) override {
        const auto held = locks_.find(byte);
        if (held == locks_.end()) return take(byte, kind);
        const Lock old = held->second;
        if (old == kind) return true;
        // Another process may step in between this release and the next take. Going from shared to
        // exclusive fails while someone else shares the byte, and the shared lock is then taken
        // back; if even that is refused, in_use is thrown and this object no longer holds the
        // byte.
        unlock(byte);
        if (take(byte, kind)) return true;
        if (!take(byte, old)) throw Error(Fault::in_use);
        return false;
    }

    void unlock(std::uint64_t byte) noexcept override {
        if (locks_.erase(byte)) release(byte);
    }

private:
    // Asks for one byte without waiting. Only a lock conflict becomes false; other failures throw.
    // locks_ is written after Windows agrees, so a refused lock leaves no entry.
    bool take(std::uint64_t byte, Lock kind) {
        OVERLAPPED at = position(byte);
        const DWORD flags =
            LOCKFILE_FAIL_IMMEDIATELY | (kind == Lock::exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        if (!LockFileEx(handle_, flags, 0, 1, 0, &at)) {
            check(GetLastError() == ERROR_LOCK_VIOLATION);
            return false;
        }
        locks_[byte] = kind;
        return true;
    }

    // Leaves locks_ alone, which lets the destructor call it while walking that map.
    void release(std::uint64_t byte) const {
        OVERLAPPED at = position(byte);
        UnlockFileEx(handle_, 0, 1, 0, &at);
    }

    HANDLE handle_;
    std::map<std::uint64_t, Lock> locks_;
};

/// A folder open without FILE_SHARE_DELETE: nobody can rename, remove or replace it while the handle is
/// open. A reparse point (a link or a junction) is opened itself, and refused, unless it is trusted.
class FolderHandle {
public:
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder at all. With trusted set,
    // a link is followed, so the volume and index kept below are those of its target.
    FolderHandle(const std::filesystem::path& path, bool trusted)
        : handle_(CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | (trusted ? 0 : FILE_FLAG_OPEN_REPARSE_POINT),
                              nullptr)) {
        check(handle_ != INVALID_HANDLE_VALUE);
        BY_HANDLE_FILE_INFORMATION information{};
        const bool is_folder = GetFileInformationByHandle(handle_, &information) &&
                               (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                               (trusted || !(information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT));
        if (!is_folder) {
            CloseHandle(handle_);
            throw Error(Fault::not_plain);
        }
        volume_ = information.dwVolumeSerialNumber;
        index_ = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    }
    FolderHandle(FolderHandle&& other) noexcept
        : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)),
          volume_(other.volume_),
          index_(other.index_) {}
    // Swapping hands the old handle to the other object, whose destructor closes it. Entries of
    // held_ can be moved this way when release erases one before them.
    FolderHandle& operator=(FolderHandle&& other) noexcept {
        std::swap(handle_, other.handle_);
        volume_ = other.volume_;
        index_ = other.index_;
        return *this;
    }
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle() { close(); }

    // Resets handle_ so that a second close or the destructor does nothing; volume_ and index_
    // stay readable.
    void close() noexcept {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
    }
    bool is(DWORD volume, std::uint64_t index) const { return volume == volume_ && index == index_; }
    DWORD volume() const { return volume_; }
    std::uint64_t index() const { return index_; }

private:
    HANDLE handle_;
    DWORD volume_ = 0;
    std::uint64_t index_ = 0;
};

class WindowsFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const std::filesystem::path& path, Mode mode) override {
        // Never read, but its lifetime matters: the handles keep the folders in place until the
        // file is open.
        const auto way = way_to(path);
        return std::make_unique<WindowsFile>(path, mode);
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        const auto way_from = way_to(from);
        const auto way_there = way_to(to);
        check(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    }

    void remove(const std::filesystem::path& path) override {
        const auto way = way_to(path);
        // A file already gone counts as removed, but a missing folder on the way still throws.
        check(DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND);
    }

    // A new file's entry goes to disk with the file's own flush, and renaming is written through.
    void flush_folder(const std::filesystem::path&) override {}

    Entry entry(const std::filesystem::path& path) override {
        std::vector<FolderHandle> way;
        try {
            way = way_to(path);
        } catch (const Error& error) {
            // A missing folder on the way means the entry is missing too; other faults, such as a
            // link among the folders, are passed on.
            if (error.fault == Fault::missing) return Entry::missing;
            throw;
        }
        // Gives the attributes of a link itself, not of its target, so kind_of answers other for
        // it.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return Entry::missing;
            fail();
        }
        return kind_of(attributes);
    }

    Hold hold(const std::filesystem::path& folder, Reach reach) override {
        const auto key = key_of(folder);
        const auto way = way_to(key);
        FolderHandle handle(key, reach == Reach::trusted);
        const std::lock_guard guard(mutex_);
        // Ids start at 1, and holding the same folder twice makes two entries that are released
        // separately.
        held_.push_back({++last_hold_, key, std::move(handle)});
        return last_hold_;
    }

    void release(Hold hold) noexcept override {
        const std::lock_guard guard(mutex_);
        std::erase_if(held_, [&](const Held& held) { return held.id == hold; });
    }

    std::vector<Listed> list(const std::filesystem::path& folder) override {
        const auto key = key_of(folder);
        auto way = way_to(key);
        // A held folder is already pinned, and one held as trusted may be a link that this
        // stricter opening would refuse.
        if (!is_held(key)) way.emplace_back(key, false);
        WIN32_FIND_DATAW found{};
        const HANDLE search = FindFirstFileExW((key / L"*").c_str(), FindExInfoBasic, &found,
                                               FindExSearchNameMatch, nullptr, 0);
        if (search == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_NOT_FOUND) return {};
            fail();
        }
        std::vector<Listed> listed;
        do {
            const std::wstring_view name = found.cFileName;
            // In a do-while loop continue jumps to the condition, so FindNextFileW still moves on
            // to the next name.
            if (name == L"." || name == L"..") continue;
            listed.push_back({std::filesystem::path(name), kind_of(found.dwFileAttributes)});
        } while (FindNextFileW(search, &found));
        // FindNextFileW returns false both at the end and on failure. Only the error code tells
        // them apart, and it must be read before FindClose can change it.
        const DWORD error = GetLastError();
        FindClose(search);
        if (error != ERROR_NO_MORE_FILES) {
            SetLastError(error);
            fail();
        }
        return listed;
    }

    void make_folder(const std::filesystem::path& path) override {
        const auto way = way_to(path);
        check(CreateDirectoryW(path.c_str(), nullptr));
    }

    // A held folder is let go of, opened again for deletion, and removed through that handle only when it
    // is the very folder that was held.
    void remove_folder(const std::filesystem::path& path) override {
        const auto key = key_of(path);
        const auto way = way_to(key);
        // Stays empty when the folder is not held; then no identity is compared, only that the
        // handle reaches a real folder.
        std::optional<std::pair<DWORD, std::uint64_t>> identity;
        {
            const std::lock_guard guard(mutex_);
            for (Held& held : held_) {
                if (held.path != key) continue;
                identity = std::pair{held.handle.volume(), held.handle.index()};
                // Held handles do not share deletion, so the opening below would fail with a
                // sharing violation while one stays open. The entry itself remains in held_ until
                // release gets its id.
                held.handle.close();
            }
        }
        const HANDLE handle =
            CreateFileW(key.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        check(handle != INVALID_HANDLE_VALUE);
        BY_HANDLE_FILE_INFORMATION information{};
        const bool known = GetFileInformationByHandle(handle, &information);
        const std::uint64_t index =
            (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
        if (!known || !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
            (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
            (identity &&
             (identity->first != information.dwVolumeSerialNumber || identity->second != index))) {
            CloseHandle(handle);
            throw Error(Fault::not_plain);
        }
        // Marks the folder for deletion, which takes effect as its handles close. Windows refuses
        // the mark for a folder that still has entries.
        FILE_DISPOSITION_INFO disposition{};
        disposition.DeleteFile = TRUE;
        const BOOL removed =
            SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
        const DWORD error = GetLastError();
        CloseHandle(handle);
        if (!removed) {
            SetLastError(error);
            fail();
        }
    }

    void enter(const std::filesystem::path& folder) override {
        const auto way = way_to(folder);
        // The current directory belongs to the whole process, so relative paths used by other
        // threads change with it.
        check(SetCurrentDirectoryW(folder.c_str()));
    }

private:
    struct Held {
        Hold id;
        std::filesystem::path path;
        FolderHandle handle;
    };

    static Entry kind_of(DWORD attributes) {
        // Tested first because a junction also carries the directory attribute and would otherwise
        // pass as a folder.
        if (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) return Entry::other;
        return attributes & FILE_ATTRIBUTE_DIRECTORY ? Entry::folder : Entry::file;
    }

    static std::filesystem::path key_of(const std::filesystem::path& path) {
        auto key = path.lexically_normal().make_preferred();
        if (key.has_relative_path() && !key.has_filename()) key = key.parent_path();
        return key;
    }

    bool is_held(const std::filesystem::path& key) {
        const std::lock_guard guard(mutex_);
        return std::ranges::any_of(held_, [&](const Held& held) { return held.path == key; });
    }

    static bool same_part(const std::filesystem::path& one, const std::filesystem::path& other) {
        return CompareStringOrdinal(one.c_str(), -1, other.c_str(), -1, TRUE) == CSTR_EQUAL;
    }

    /// The folders on the way to `path`'s last part beneath the held folder closest to it, each opened as
    /// a held one is and kept open while the call works: none can be replaced meanwhile, and a reparse point
    /// among them is refused. Nothing for a path outside every held folder.
    std::vector<FolderHandle> way_to(const std::filesystem::path& path) {
        const auto key = key_of(path);
        const auto parent = key.parent_path();
        std::size_t closest_depth = 0;
        bool within_any = false;
        {
            const std::lock_guard guard(mutex_);
            for (const Held& held : held_) {
                auto part = parent.begin();
                std::size_t depth = 0;
                bool within = true;
                // Whole components are compared, so a hold on C:\data does not cover C:\database.
                for (const auto& own : held.path) {
                    if (part == parent.end() || !same_part(*part, own)) {
                        within = false;
                        break;
                    }
                    ++part;
                    ++depth;
                }
                // The deepest match wins: with C:\data and C:\data\old both held, a file in old is
                // reached from the second.
                if (within && depth >= closest_depth) {
                    closest_depth = depth;
                    within_any = true;
                }
            }
        }
        std::vector<FolderHandle> way;
        if (!within_any) return way;
        std::filesystem::path reached;
        std::size_t depth = 0;
        for (const auto& part : parent) {
            reached /= part;
            // Parts down to the held folder are passed over, since its own handle stands for them.
            // With C:\data held, C:\data\a\b\t.dbf opens C:\data\a and then C:\data\a\b.
            if (++depth <= closest_depth) continue;
            // Normalizing leaves parent steps only at the front of a relative path, and one at
            // this point leads out of the held folder: with .. held, ..\..\t.dbf is refused.
            if (part == L"..") throw Error(Fault::not_plain);
            way.emplace_back(reached, false);
        }
        return way;
    }

    // Guards held_ and last_hold_. It is not recursive, so way_to and is_held must be called
    // without holding it.
    std::mutex mutex_;
    std::vector<Held> held_;
    Hold last_hold_ = 0;
};

} // namespace

// Built on the first call, once even when threads race for it, and shared by the whole process.
FileSystem& native_file_system() {
    static WindowsFileSystem system;
    return system;
}

} // namespace dbf::os
