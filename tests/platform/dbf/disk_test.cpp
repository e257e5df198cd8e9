/*
 * Checks file copying, folder listing and held folders against a real scratch folder. One test
 * puts a FaultyDisk under the code to make a flush fail and then to cut the power. The held-folder
 * test swaps directories while HeldFolder objects are alive and looks at both places afterwards.
 * The others compare what is left on disk, including the kinds of entries and the permission bits.
 */
#include "platform/dbf/disk.h"

#include "tests/support/faulty_disk.h"
#include "tests/support/support.h"

#include <sys/stat.h>

TEST(CopyFile, IsDurableKeepsPermissionsAndNeverSpoilsItsTarget) {
    const ScratchFolder folder;
    const QString program = folder.filePath("program");
    const QString copy = folder.filePath("copy");
    const QByteArray bytes = QByteArray("0123456").repeated(400'000);
    write_file(program, bytes);
    write_file(copy, "old");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);

    FaultyDisk disk(folder.path().toStdU16String());
    // Only flushes fail, as if the disk were full, so the copy breaks down after its bytes have
    // been handed over but before they are durable.
    disk.plan = [](auto call, auto) {
        return call == "flush" ? std::optional(dbf::os::Fault::full) : std::nullopt;
    };
    EXPECT_THROW(dbf::copy_file(program, copy), Failure);
    EXPECT_EQ(read_file(copy), "old");
    // Just the program and the old copy remain, so the failed attempt left no temporary file
    // behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);

    disk.plan = {};
    dbf::copy_file(program, copy);
    EXPECT_TRUE(QFileInfo(copy).isExecutable());
    // Flushing the folder before the power cut covers the copy's name in the directory as well as
    // its contents.
    dbf::flush_folder(folder.path());
    disk.cut_power([] { return false; });
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing 2.8 million bytes.
    EXPECT_TRUE(read_file(copy) == bytes);
}

// Another user of the shared folder renames a held folder and puts a link, or a folder of their own, in its
// place. Whatever is done beneath the held folder still lands in it, and nothing reaches the other one.
TEST(HeldFolder, WhatIsPutInItsPlaceIsNeverReached) {
    const ScratchFolder tree;
    const ScratchFolder other;
    QDir(tree.path()).mkpath("EMPRE/2016/BACKUP");
    write_file(other.filePath("T.DBF"), "theirs");
    QDir(other.path()).mkdir("BACKUP");
    const QString year = tree.filePath("EMPRE/2016");
    write_file(year + "/T.DBF", "ours");

    for (const bool by_link : {true, false}) {
        SCOPED_TRACE(by_link ? "a link" : "a folder");
        const dbf::HeldFolder company(tree.filePath("EMPRE"));
        // The folders must be held before the rename below, since the later calls still use the
        // old path and have to end up in the folder that had it at this moment.
        const dbf::HeldFolder held(year);
        const dbf::HeldFolder backup(year + "/BACKUP");
        ASSERT_TRUE(QFile::rename(year, year + ".x"));
        ASSERT_TRUE(by_link ? QFile::link(other.path(), year) : QDir().mkdir(year));

        dbf::write_whole_file(year + "/T.DBF", "ours, saved");
        dbf::write_whole_file(year + "/BACKUP/A.ZIP", "archive");
        dbf::copy_file(year + "/T.DBF", year + "/BACKUP/T.DBF");
        // The listing finds the table in the moved folder but reports it under the path the caller
        // gave, not under the ".x" name.
        EXPECT_EQ(dbf::list_folder(year, {"*.dbf"}).files, QStringList{year + "/T.DBF"});
        EXPECT_THROW(dbf::remove_folder(year), Failure) << "the name no longer has the held folder";
        EXPECT_EQ(read_file(year + ".x/T.DBF"), "ours, saved");
        EXPECT_EQ(read_file(year + ".x/BACKUP/A.ZIP"), "archive");
        EXPECT_EQ(read_file(other.filePath("T.DBF")), "theirs");
        EXPECT_TRUE(QDir(other.filePath("BACKUP")).isEmpty());

        // Removing the link leaves its target alone. In the other pass rmdir succeeds only on an
        // empty folder, which also proves that nothing was written into the replacement.
        EXPECT_TRUE(by_link ? QFile::remove(year) : QDir().rmdir(year));
        // The tree goes back to its starting state so that the second pass, with a folder instead
        // of a link, begins the same way.
        ASSERT_TRUE(QFile::rename(year + ".x", year));
        write_file(year + "/T.DBF", "ours");
        QFile::remove(year + "/BACKUP/A.ZIP");
        QFile::remove(year + "/BACKUP/T.DBF");
    }
    // Nothing beneath a held folder is reached through a link on the way.
    const dbf::HeldFolder company(tree.filePath("EMPRE"));
    // The link's target does contain a T.DBF, so the read below fails because of the link and not
    // because the file is absent.
    ASSERT_TRUE(QFile::link(other.path(), tree.filePath("EMPRE/2017")));
    EXPECT_THROW(dbf::read_whole_file(tree.filePath("EMPRE/2017/T.DBF")), Failure);
    EXPECT_THROW(dbf::HeldFolder(tree.filePath("EMPRE/2017")), Failure);
}

TEST(HeldFolder, AListingTellsPlainFilesFromEverythingElse) {
    const ScratchFolder folder;
    write_file(folder.filePath("A.DBF"), "a");
    write_file(folder.filePath("b.dbf"), "b");
    QDir(folder.path()).mkdir("C.DBF");
    QDir(folder.path()).mkdir("BACKUP");
    ASSERT_TRUE(QFile::link(folder.filePath("A.DBF"), folder.filePath("D.DBF")));
    // A FIFO is neither a file nor a folder, and opening one to find out could block.
    ASSERT_EQ(::mkfifo(folder.filePath("E.CDX").toLocal8Bit().constData(), 0600), 0);

    const dbf::Listing tables = dbf::list_folder(folder.path(), {"*.DBF"});
    EXPECT_EQ(tables.files, (QStringList{folder.filePath("A.DBF"), folder.filePath("b.dbf")}));
    // A folder with a table's name and a link to a plain file both match the pattern, yet neither
    // counts as a file. The pattern ignores case, since b.dbf is found by *.DBF.
    EXPECT_EQ(tables.others, (QStringList{folder.filePath("C.DBF"), folder.filePath("D.DBF")}));
    const dbf::Listing all = dbf::list_folder(folder.path());
    EXPECT_EQ(all.folders, QStringList{folder.filePath("BACKUP")});
    // C.DBF, D.DBF and the FIFO. The folder C.DBF is not among the folders even when no pattern is
    // given.
    EXPECT_EQ(all.others.size(), 3);
}

TEST(CopyFile, MakesItsCopyAsTheUmaskMakesFreshFilesAndKeepsTheRunBit) {
    const ScratchFolder folder;
    const QString table = folder.filePath("T.DBF");
    const QString program = folder.filePath("P.EXE");
    write_file(table, "t");
    write_file(program, "p");
    ::chmod(table.toLocal8Bit().constData(), 0644);
    ::chmod(program.toLocal8Bit().constData(), 0755);
    // The umask belongs to the whole process, so it is put back right after the copies. With 002,
    // a fresh 0666 becomes 0664 and 0777 becomes 0775, although the sources have 0644 and 0755.
    const mode_t was = ::umask(002);
    dbf::copy_file(table, folder.filePath("T2.DBF"));
    dbf::copy_file(program, folder.filePath("P2.EXE"));
    ::umask(was);
    const auto mode = [&](const char* name) {
        struct stat status {};
        ::stat(folder.filePath(name).toLocal8Bit().constData(), &status);
        return status.st_mode & 0777;
    };
    EXPECT_EQ(mode("T2.DBF"), 0664u);
    EXPECT_EQ(mode("P2.EXE"), 0775u);
}
