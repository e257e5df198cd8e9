/*
 * Checks how a Drive is derived from a year's folder and how typed DOS-style paths become real
 * ones, on a file system where case may matter.
 */
#include "platform/desktop/drive.h"

#include "tests/support/support.h"

#include <QDir>

TEST(Drive, IsFoundFromAYearAndFindsItsFoldersInAnyCase) {
    const ScratchFolder scratch;
    QDir(scratch.path()).mkpath("pel-vurv/01-EMPRE/2024");
    QDir(scratch.path()).mkpath("Pel-Vurw/XLS");

    const Drive drive = Drive::of_year(scratch.filePath("pel-vurv/01-EMPRE/2024/"));
    EXPECT_EQ(drive.folder, scratch.path());
    EXPECT_EQ(drive.root(), scratch.filePath("pel-vurv"));
    EXPECT_EQ(drive.xls_folder(), scratch.filePath("Pel-Vurw/XLS"));
}

TEST(Drive, ResolvesWhatAUserTypes) {
    const ScratchFolder scratch;
    const QString old_year = scratch.filePath("PEL-VURW/01-EMPRE/2003X");
    QDir().mkpath(old_year);
    Drive drive{.folder = scratch.path(), .floppy = ""};

    // Covers surrounding blanks, a rooted path, a drive letter, the wrong case and a path relative
    // to the company folder passed as the second argument.
    for (const QString& typed :
         QStringList{R"( \pel-vurw\01-empre\2003x\ )", R"(C:\PEL-VURW\01-EMPRE\2003X\)",
                     old_year.toLower() + "/", R"(..\01-empre\2003x)"}) {
        EXPECT_EQ(drive.resolve(typed, scratch.filePath("PEL-VURW/02-EMPRE")), old_year) << qPrintable(typed);
    }
    EXPECT_EQ(drive.resolve("  "), "");
    EXPECT_EQ(drive.resolve(R"(A:\)"), "");
    drive.floppy = old_year;
    // No copia folder exists, so a path may resolve to something yet to be created.
    EXPECT_EQ(drive.resolve(R"(a:\copia)"), old_year + "/copia");
}
