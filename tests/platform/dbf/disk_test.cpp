#include "platform/dbf/disk.h"

#include "tests/support/faulty_disk.h"
#include "tests/support/support.h"

TEST(CopyFile, IsDurableKeepsPermissionsAndNeverSpoilsItsTarget) {
    const ScratchFolder folder;
    const QString program = folder.filePath("program");
    const QString copy = folder.filePath("copy");
    const QByteArray bytes = QByteArray("0123456").repeated(400'000);
    write_file(program, bytes);
    write_file(copy, "old");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

    FaultyDisk disk(folder.path().toStdU16String());
    disk.plan = [](auto call, auto) {
        return call == "flush" ? std::optional(dbf::os::Fault::full) : std::nullopt;
    };
    EXPECT_THROW(dbf::copy_file(program, copy), Failure);
    EXPECT_EQ(read_file(copy), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);

    disk.plan = {};
    dbf::copy_file(program, copy);
    EXPECT_TRUE(QFileInfo(copy).isExecutable());
    dbf::flush_folder(folder.path());
    disk.cut_power([] { return false; });
    EXPECT_TRUE(read_file(copy) == bytes);
}
