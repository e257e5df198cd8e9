/*
 * Checks that a zip member's date and bytes come from the same open file. A file system placed
 * under the code swaps two files just after the first is opened, and Python's zipfile then reads
 * the archive independently. The swap object must live for the whole of write_zip, and its end
 * brings back normal file access.
 */
#include "platform/dbf/file.h"
#include "platform/desktop/zip_file.h"
#include "tests/support/support.h"

#include <utime.h>

namespace {

namespace os = dbf::os;

void date_file(const QString& path, time_t seconds) {
    const utimbuf times{seconds, seconds};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

/// Once a file of that name is open, another user puts another file in its place.
class SwapAfterOpen : public os::FileSystem {
public:
    SwapAfterOpen(std::string name, std::function<void()> swap)
        : name_(std::move(name)), swap_(std::move(swap)) {
        // The hook is one global pointer, and the destructor sets it to null instead of restoring
        // an earlier one, so two of these must not overlap.
        os::stand_in = this;
    }
    ~SwapAfterOpen() override { os::stand_in = nullptr; }

private:
    using Path = std::filesystem::path;
    static os::FileSystem& native() { return os::native_file_system(); }

    std::unique_ptr<os::File> open(const Path& path, os::Mode mode) override {
        auto file = native().open(path, mode);
        // The swap runs after the open, so the returned handle still refers to the original file.
        // Emptying swap_ first makes it happen once, even if the name is opened again.
        if (path.filename() == name_ && swap_) std::exchange(swap_, {})();
        return file;
    }
    void rename(const Path& from, const Path& to) override { native().rename(from, to); }
    void remove(const Path& path) override { native().remove(path); }
    void flush_folder(const Path& folder) override { native().flush_folder(folder); }
    os::Entry entry(const Path& path) override { return native().entry(path); }

    std::string name_;
    std::function<void()> swap_;
};

} // namespace

// A member's date is that of the file whose bytes it holds, not of whatever has its name by then.
TEST(ZipFile, AMemberHasTheDateOfTheFileItWasReadFrom) {
    const ScratchFolder folder;
    const QString table = folder.filePath("IN_ITEMS.DBF");
    const QString other = folder.filePath("AJENO");
    write_file(table, "own");
    write_file(other, "not ours");
    date_file(table, 978'307'200);   // 1 January 2001
    date_file(other, 1'262'304'000); // 1 January 2010
    {
        const SwapAfterOpen swap("IN_ITEMS.DBF", [&] {
            QFile::rename(table, table + ".aparte");
            QFile::rename(other, table);
        });
        write_zip(folder.filePath("A.ZIP"), {QFileInfo(table)}, {});
    }
    // A date looked up by name after the swap would give 2010, and bytes read by name would give
    // "not ours".
    EXPECT_EQ(python(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    member = archive.infolist()[0]
    print(member.date_time[0], archive.read(member).decode())
)",
                     {folder.filePath("A.ZIP")})
                  .trimmed(),
              "2001 own");
}
