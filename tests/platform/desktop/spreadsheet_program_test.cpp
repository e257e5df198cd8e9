#include "platform/desktop/spreadsheet_program.h"

#include "base/failure.h"
#include "tests/support/support.h"

#include <QTest>

namespace {

using desktop::SpreadsheetProgram;

/// A desktop on which nothing is installed but what the test puts there.
class SpreadsheetProgramTest : public testing::Test {
protected:
    SpreadsheetProgramTest() {
        QDir{folder_.path()}.mkdir("applications");
        for (const char* name : {"PATH", "TMPDIR", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
            earlier_[name] = qgetenv(name);
            qputenv(name, folder_.path().toUtf8());
        }
    }
    ~SpreadsheetProgramTest() override {
        for (const auto& [name, value] : earlier_) value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    void install(const QString& name,
                 const QByteArray& script =
                     R"(printf '%s|' "${0##*/}" "$@" >"$TMPDIR/opened"; echo >>"$TMPDIR/opened")") {
        write_file(folder_.filePath(name), "#!/bin/sh\n" + script + "\n");
        QFile::setPermissions(folder_.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void make_default(const QByteArray& keys) {
        install("xdg-mime", "echo hojas.desktop");
        write_file(folder_.filePath("applications/hojas.desktop"),
                   "[Desktop Entry]\n" + keys + "\n[Desktop Action New]\nExec=hojas --new\n");
    }

    /// The command line that the program received.
    QString open(const QString& name) {
        SpreadsheetProgram::find().value().open_new(
            name, [&](const QString& path) { write_file(path_ = path, "x"); });
        const QString log = folder_.filePath("opened");
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(log) && read_file(log).endsWith('\n'); }));
        return QString::fromUtf8(read_file(log)).trimmed();
    }

    ScratchFolder folder_;
    QString path_;
    std::map<const char*, QByteArray> earlier_;
};

TEST_F(SpreadsheetProgramTest, OpensAReadOnlyWorkbookInAPrivateFolder) {
    install("localc");
    const QString command = open("a b; $(c)");
    EXPECT_EQ(command, "localc|" + path_ + "|");
    EXPECT_TRUE(path_.endsWith("/a b; $(c).xlsx"));
    const std::filesystem::path file{path_.toStdString()};
    EXPECT_EQ(status(file).permissions(), std::filesystem::perms::owner_read);
    EXPECT_EQ(status(file.parent_path()).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(SpreadsheetProgramTest, PrefersTheDefaultApplication) {
    install("localc");
    install("hojas");
    make_default("Exec=hojas --calc %U %i --last");
    const QString command = open("kardex");
    EXPECT_EQ(command, "hojas|--calc|" + path_ + "|--last|");
}

TEST_F(SpreadsheetProgramTest, NeitherARemovedProgramNorAnArchiverCounts) {
    EXPECT_FALSE(SpreadsheetProgram::find());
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
    QFile::remove(folder_.filePath("localc"));
    EXPECT_THROW(program.open_new("kardex", [&](const QString& path) { write_file(path_ = path, "x"); }),
                 Failure);
    EXPECT_FALSE(QFileInfo{path_}.dir().exists());
}

} // namespace
