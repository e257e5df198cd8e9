/*
 * Checks which spreadsheet program is chosen and how a new workbook is handed to it. BareDesktop
 * supplies the fake programs and the command line they received, in which a bar follows the
 * program's name and each argument. The fixture's open runs the whole path from find to launch and
 * keeps the workbook's path in path_ for the checks.
 */
#include "platform/desktop/spreadsheet_program.h"

#include "base/failure.h"
#include "tests/support/bare_desktop.h"

namespace {

using desktop::SpreadsheetProgram;

class SpreadsheetProgramTest : public testing::Test, protected BareDesktop {
protected:
    void make_default(const QByteArray& keys) {
        // The fake xdg-mime names hojas.desktop whatever it is asked. The entry's second group has
        // an Exec line of its own, which must not be mistaken for the main one.
        install("xdg-mime", "echo hojas.desktop");
        write_file(folder().filePath("applications/hojas.desktop"),
                   "[Desktop Entry]\n" + keys + "\n[Desktop Action New]\nExec=hojas --new\n");
    }

    /// The command line that the program received.
    QString open(const QString& name) {
        SpreadsheetProgram::find().value().open_new(
            name, [&](const QString& path) { write_file(path_ = path, "x"); });
        return command_line();
    }

    QString path_;
};

TEST_F(SpreadsheetProgramTest, OpensAReadOnlyWorkbookInAPrivateFolder) {
    install("localc");
    // The name holds blanks and shell characters, so it arrives as one unchanged argument only if
    // no shell splits or expands it.
    const QString command = open("a b; $(c)");
    EXPECT_EQ(command, "localc|" + path_ + "|");
    EXPECT_TRUE(path_.endsWith("/a b; $(c).xlsx"));
    const std::filesystem::path file{path_.toStdString()};
    EXPECT_EQ(status(file).permissions(), std::filesystem::perms::owner_read);
    EXPECT_EQ(status(file.parent_path()).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(SpreadsheetProgramTest, EachExportIsAWorkbookOfItsOwnBesideTheOnesStillOpen) {
    install("localc");
    open("kardex");
    const QString first = path_;
    open("kardex");
    EXPECT_NE(path_, first);
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(path_));
}

TEST_F(SpreadsheetProgramTest, PrefersTheDefaultApplication) {
    install("localc");
    install("hojas");
    make_default("Exec=hojas --calc %U %i --last");
    const QString command = open("kardex");
    // The workbook's path takes the place of %U, %i vanishes, and the arguments around them keep
    // their order.
    EXPECT_EQ(command, "hojas|--calc|" + path_ + "|--last|");
}

TEST_F(SpreadsheetProgramTest, NeitherARemovedProgramNorAnArchiverCounts) {
    EXPECT_FALSE(SpreadsheetProgram::find());
    // The desktop entry alone is not enough: hojas counts only once it is installed below.
    make_default("Exec=hojas %f");
    EXPECT_FALSE(SpreadsheetProgram::find());
    install("hojas");
    EXPECT_TRUE(SpreadsheetProgram::find());
    make_default("Exec=hojas %f\nMimeType=application/zip;");
    EXPECT_FALSE(SpreadsheetProgram::find());
}

TEST_F(SpreadsheetProgramTest, AProgramThatDoesNotStartIsAFailureAndLeavesNothing) {
    install("localc");
    const auto program = SpreadsheetProgram::find().value();
    // The program goes away after it was found, so the failure comes at launch, when the workbook
    // has already been written. Its private folder must then be gone too.
    QFile::remove(folder().filePath("localc"));
    EXPECT_THROW(program.open_new("kardex", [&](const QString& path) { write_file(path_ = path, "x"); }),
                 Failure);
    EXPECT_FALSE(QFileInfo{path_}.dir().exists());
}

} // namespace
