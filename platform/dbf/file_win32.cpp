#include "platform/dbf/file.h"

#include <algorithm>
#include <map>
#include <windows.h>

namespace dbf::os {
namespace {

constexpr std::size_t largest_transfer = 1 << 24;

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
    case ERROR_DIRECTORY: throw Error(Fault::not_plain);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: throw Error(Fault::full);
    default: throw Error(Fault::other);
    }
}

void check(BOOL succeeded) {
    if (!succeeded) fail();
}

OVERLAPPED position(std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

DWORD portion(std::size_t count) {
    return static_cast<DWORD>(std::min(count, largest_transfer));
}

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

class WindowsFile final : public File {
public:
    WindowsFile(const std::filesystem::path& path, Mode mode)
        : handle_(CreateFileW(path.c_str(), mode == Mode::read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              disposition_of(mode), FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                              nullptr)) {
        check(handle_ != INVALID_HANDLE_VALUE);
        if (!is_plain(handle_)) {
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

    std::size_t read(std::uint64_t offset, char* into, std::size_t count) override {
        std::size_t done = 0;
        while (done < count) {
            OVERLAPPED at = position(offset + done);
            DWORD got = 0;
            check(ReadFile(handle_, into + done, portion(count - done), &got, &at) ||
                  GetLastError() == ERROR_HANDLE_EOF);
            if (got == 0) break;
            done += got;
        }
        return done;
    }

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
        if (wanted <= size()) return;
        FILE_ALLOCATION_INFO allocation{};
        allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(wanted);
        if (SetFileInformationByHandle(handle_, FileAllocationInfo, &allocation, sizeof allocation)) return;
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

    void flush() override { check(FlushFileBuffers(handle_)); }

    // Windows stacks locks instead of converting them, so a change of kind lets go of the old one first.
    bool try_lock(std::uint64_t byte, Lock kind) override {
        const auto held = locks_.find(byte);
        if (held == locks_.end()) return take(byte, kind);
        const Lock old = held->second;
        if (old == kind) return true;
        unlock(byte);
        if (take(byte, kind)) return true;
        if (!take(byte, old)) throw Error(Fault::in_use);
        return false;
    }

    void unlock(std::uint64_t byte) noexcept override {
        if (locks_.erase(byte)) release(byte);
    }

private:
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

    void release(std::uint64_t byte) const {
        OVERLAPPED at = position(byte);
        UnlockFileEx(handle_, 0, 1, 0, &at);
    }

    HANDLE handle_;
    std::map<std::uint64_t, Lock> locks_;
};

class WindowsFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const std::filesystem::path& path, Mode mode) override {
        return std::make_unique<WindowsFile>(path, mode);
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        check(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    }

    void remove(const std::filesystem::path& path) override {
        check(DeleteFileW(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND);
    }

    // A new file's entry goes to disk with the file's own flush, and renaming is written through.
    void flush_folder(const std::filesystem::path&) override {}

    Entry entry(const std::filesystem::path& path) override {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return Entry::missing;
            fail();
        }
        if (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) return Entry::other;
        return attributes & FILE_ATTRIBUTE_DIRECTORY ? Entry::folder : Entry::file;
    }
};

} // namespace

FileSystem& native_file_system() {
    static WindowsFileSystem system;
    return system;
}

} // namespace dbf::os
