// What the tables need of an operating system's files. It uses neither Qt nor GoogleTest, so that
// scripts/check-windows can build it for Windows.

#include "platform/dbf/file.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#ifdef _WIN32
#include <windows.h>
#endif

using namespace dbf::os;
namespace fs = std::filesystem;

namespace {

// Both offsets lie far beyond the few bytes the table holds here, so a lock on them covers no data
// and readers are not held up.
constexpr std::uint64_t table_byte = 0x7FFFFFFE;
constexpr std::uint64_t open_byte = 0x7FFFFFFF;
// The space and the ñ make every path below exercise the conversion of names; the u prefix keeps
// the name independent of the compiler's narrow character set.
const fs::path folder = u"año de prueba";
const fs::path table = folder / "TABLE.DBF";

int failures = 0;

// A failed check is printed and counted, and the run goes on; main turns the count into the exit
// code.
void expect(bool holds, const char* what, int line) {
    if (holds) return;
    std::printf("line %d: %s\n", line, what);
    ++failures;
}
#define EXPECT(condition) expect(condition, #condition, __LINE__)

// The returned pointer owns the open file: dropping it closes the file and gives up its locks.
std::unique_ptr<File> open(const fs::path& path, Mode mode = Mode::update) {
    return file_system().open(path, mode);
}

// Reads at most 100 bytes from the start and cuts the string to the number really read, so a short
// file compares equal to its exact text.
std::string contents(File& file) {
    std::string bytes(100, '\0');
    bytes.resize(file.read(0, bytes.data(), bytes.size()));
    return bytes;
}

// Gives the fault of an Error thrown by the action, or nothing if it succeeded. Other exceptions
// pass through and end the program.
template <class Action>
std::optional<Fault> fault_of(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.fault;
    }
    return std::nullopt;
}

void bytes_are_written_flushed_and_seen_by_others() {
    // Holds only because main has just emptied the folder.
    EXPECT(fault_of([] { open(table); }) == Fault::missing);
    const auto writer = open(table, Mode::create);
    const auto reader = open(table, Mode::read);
    writer->write(0, "one two");
    // Overwrites from offset 4: "one " stays and "three" replaces "two", giving nine bytes.
    writer->write(4, "three");
    writer->flush();
    file_system().flush_folder(folder);
    EXPECT(contents(*reader) == "one three");
    // Mode::create opens an existing file without emptying it.
    EXPECT(contents(*open(table, Mode::create)) == "one three");

    char beyond = 0;
    EXPECT(reader->read(500, &beyond, 1) == 0);
    writer->reserve(1 << 20);
    // Only the beginning is compared, since reserving may make the file longer than its text.
    EXPECT(contents(*reader).starts_with("one three"));
    // Leaves "one" in the table, which the lock checks read next.
    writer->truncate(3);
    EXPECT(reader->size() == 3);
    EXPECT(fault_of([&] { reader->write(0, "no"); }).has_value());
}

void locks_belong_to_the_open_file() {
    auto first = open(table);
    const auto second = open(table);
    EXPECT(first->try_lock(table_byte, Lock::exclusive));
    // Asking again through the same open file succeeds.
    EXPECT(first->try_lock(table_byte, Lock::exclusive));
    // Closing another handle to the same file must not drop the first one's lock, as would happen
    // with POSIX record locks, which belong to the process.
    open(table).reset();
    EXPECT(!second->try_lock(table_byte, Lock::exclusive));
    // The data can still be read through another handle while the table byte is locked.
    EXPECT(contents(*second) == "one");
    first->unlock(table_byte);
    EXPECT(second->try_lock(table_byte, Lock::exclusive));

    EXPECT(first->try_lock(open_byte, Lock::shared));
    EXPECT(second->try_lock(open_byte, Lock::shared));
    // An upgrade is refused while another open file shares the lock.
    EXPECT(!second->try_lock(open_byte, Lock::exclusive));
    first.reset();
    EXPECT(!open(table)->try_lock(open_byte, Lock::exclusive)); // the refusal left the shared lock in place
    // With the first file closed, the second is the sole holder and can upgrade. The next lines
    // show that this shuts out readers, and that going back to shared lets them in again.
    EXPECT(second->try_lock(open_byte, Lock::exclusive));
    EXPECT(!open(table, Mode::read)->try_lock(open_byte, Lock::shared));
    EXPECT(second->try_lock(open_byte, Lock::shared));
    EXPECT(open(table, Mode::read)->try_lock(open_byte, Lock::shared));
}

/// Takes the lock and dies holding it.
[[noreturn]] void act_as_other_process() {
    const auto file = open(table);
    // _Exit runs no destructors, so the file is never closed by the program and the system itself
    // has to release the lock. The exit code tells the parent whether the lock was obtained.
    std::_Exit(file->try_lock(table_byte, Lock::exclusive) ? 0 : 1);
}

void locks_work_between_processes(const std::string& program) {
    // The extra argument sends main straight to act_as_other_process; the quotes allow for spaces
    // in the program's path.
    const auto other_gets_lock = [&] { return std::system(('"' + program + "\" other").c_str()) == 0; };
    const auto file = open(table);
    // Shows that the child can run and take the lock, so the later refusal means something. The
    // parent's own lock then succeeds only if the dead child's is gone.
    EXPECT(other_gets_lock());
    EXPECT(file->try_lock(table_byte, Lock::exclusive));
    EXPECT(!other_gets_lock());
}

void open_files_can_be_renamed_and_removed() {
    auto fresh = open(folder / "NEW", Mode::create);
    fresh->write(0, "new");
    fresh->flush();
    // The file is still open under its new name, and an older table is replaced.
    file_system().rename(folder / "NEW", table);
    EXPECT(contents(*open(table)) == "new");
    file_system().remove(table);
    fresh.reset();
    // Removing a name that may already be gone must not throw.
    file_system().remove(table);
    EXPECT(fs::is_empty(folder));
}

/// Windows makes a link only where the user may; its own call says so plainly where the library would not.
/// wine makes one but shows it as the file it points at, so there the cases of links cannot be tried.
std::error_code make_link(const fs::path& target, const fs::path& link) {
#ifdef _WIN32
    if (!CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return {static_cast<int>(GetLastError()), std::system_category()};
    // A link that is not shown as a reparse point is deleted again and reported as unsupported, so
    // the caller skips the link cases.
    const DWORD attributes = GetFileAttributesW(link.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return {};
    DeleteFileW(link.c_str());
    return std::make_error_code(std::errc::not_supported);
#else
    std::error_code refused;
    fs::create_symlink(target, link, refused);
    return refused;
#endif
}

// Empties the file first, because Mode::create keeps old bytes, and closes it on return so that it
// can be renamed.
void contents_of(const fs::path& path, std::string_view bytes) {
    const auto file = open(path, Mode::create);
    file->truncate(0);
    file->write(0, bytes);
}

// A link planted by another user of the folder is never opened, in any mode, and a rename over it replaces
// the link itself.
void no_link_is_followed() {
    const fs::path secret = folder / "SECRET.TXT";
    const fs::path link = folder / "LINK.DBF";
    contents_of(secret, "kept");
    EXPECT(file_system().entry(secret) == Entry::file);
    EXPECT(file_system().entry(folder) == Entry::folder);
    EXPECT(file_system().entry(folder / "NONE") == Entry::missing);
    EXPECT(fault_of([] { open(folder, Mode::read); }).has_value());
    EXPECT(fault_of([&] { open(secret, Mode::create_new); }).has_value());

    // The target is the bare file name because a relative link is resolved from the folder it lies
    // in, not from the working folder.
    if (const std::error_code refused = make_link(secret.filename(), link)) {
        std::printf(
            "no symbolic link that the system shows as one could be made here (%s): links not tried\n",
            refused.message().c_str());
        // The early return must also leave the folder empty for the checks that follow.
        file_system().remove(secret);
        return;
    }
    EXPECT(file_system().entry(link) == Entry::other);
    for (const Mode mode : {Mode::read, Mode::update, Mode::create})
        EXPECT(fault_of([&] { open(link, mode); }) == Fault::not_plain);
    EXPECT(fault_of([&] { open(link, Mode::create_new); }).has_value());

    contents_of(folder / "NEW", "new");
    // The link's name becomes a plain file while its former target keeps its text, so the rename
    // did not write through the link.
    file_system().rename(folder / "NEW", link);
    EXPECT(file_system().entry(link) == Entry::file);
    EXPECT(contents(*open(secret, Mode::read)) == "kept");
    file_system().remove(link);
    file_system().remove(secret);
}

// A held folder is reached as it was when it was held: on Windows nobody can rename it meanwhile, elsewhere
// a folder put in its place is never reached. It is removed only while its name still has it.
void held_folders_are_reached_as_held() {
    const fs::path year = folder / "2016";
    const fs::path aside = folder / "2016.x";
    file_system().make_folder(year);
    const Hold held = file_system().hold(year, Reach::never_followed);
    contents_of(year / "T.DBF", "ours");
    std::error_code refused;
    // Uses the standard library directly, to act as somebody else who moves the folder while it is
    // held.
    fs::rename(year, aside, refused);
    const bool renamed = !refused;
    if (renamed) fs::create_directory(year);
    // Where the rename worked, this path now names the substitute folder, yet the write must land
    // in the held one: "saved" has to replace "ours" in 2016.x.
    contents_of(year / "T.DBF", "saved");
    const auto listed = file_system().list(year);
    EXPECT(listed.size() == 1 && listed.front().name == "T.DBF" && listed.front().kind == Entry::file);
    // The name now belongs to the substitute, so removal by that name is refused.
    if (renamed) EXPECT(fault_of([&] { file_system().remove_folder(year); }) == Fault::not_plain);
    file_system().release(held);

    const fs::path own = renamed ? aside : year;
    EXPECT(contents(*open(own / "T.DBF", Mode::read)) == "saved");
    file_system().remove(own / "T.DBF");
    // fs::remove throws on a folder that is not empty, so this also shows that nothing reached the
    // substitute.
    if (renamed) fs::remove(year);
    const Hold again = file_system().hold(own, Reach::never_followed);
    file_system().make_folder(own / "SUB");
    EXPECT(file_system().list(own).front().kind == Entry::folder);
    file_system().remove_folder(own / "SUB");
    // The folder is removed while still held, which is allowed because its name still has it.
    file_system().remove_folder(own);
    file_system().release(again);
    EXPECT(file_system().entry(own) == Entry::missing);
}

} // namespace

int main(int count, char** arguments) {
    // Must come before the folder is wiped: the child shares the working folder with its parent,
    // whose table is open. This call does not return.
    if (count > 1) act_as_other_process();
    fs::remove_all(folder);
    fs::create_directory(folder);
    // The order matters: the lock checks need the "one" left by the first function, and the later
    // ones start from the folder that the rename check leaves empty.
    bytes_are_written_flushed_and_seen_by_others();
    locks_belong_to_the_open_file();
    locks_work_between_processes(arguments[0]);
    open_files_can_be_renamed_and_removed();
    no_link_is_followed();
    held_folders_are_reached_as_held();
    EXPECT(fs::is_empty(folder));
    std::printf("%s: %d failed\n", arguments[0], failures);
    return failures == 0 ? 0 : 1;
}
