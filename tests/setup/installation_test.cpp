/*
 * Runs the setup program as a child process and judges the tree, the tables and the installed
 * programs it leaves, then drives the password window by itself. A test picks the version of the
 * programs beside setup with build, launches setup with run, and looks at the outcome through
 * in_root, installed and table_files. What run returns is the complaint, so an empty string stands
 * for success. Tests about a later run call run_first beforehand, since they need a tree that is
 * already laid down.
 */
#include "setup/installation.h"

#include "common/data/dictionary.h"
#include "common/data/passwords.h"
#include "common/data/tables.h"
#include "setup/password_window.h"
#include "tests/driver/clerk.h"

#include <QDirIterator>
#include <QProcess>
#include <sys/stat.h>

namespace {

/// The real setup program, with stand-ins for the two programs beside it.
class Installation : public testing::Test {
protected:
    Installation() {
        QFile::copy(program_path("setup"), programs_.filePath("setup"));
        build("1");
    }

    // The version is part of the contents, so a later read tells which build was installed.
    // Permissions are copied from the real setup because a file just written is not executable.
    void build(const QByteArray& version) {
        write_file(programs_.filePath("launcher"), "launcher " + version);
        write_file(programs_.filePath("PEL-VURV.EXE"), "inventory " + version);
        for (const char* name : {"launcher", "PEL-VURV.EXE"}) {
            QFile::setPermissions(programs_.filePath(name), QFile::permissions(program_path("setup")));
        }
    }

    /// What it complained of; empty when it succeeded.
    QString run(const QStringList& options = {}, const QByteArray& input = {}) {
        QProcess setup;
        // This replaces the whole environment, so setup sees no PATH, HOME or display. The UTF-8
        // locale is needed for the ñ in the folder's name.
        setup.setEnvironment({"LC_ALL=C.UTF-8"});
        setup.start(programs_.filePath("setup"),
                    QStringList{scratch_.filePath("mi año"), "--programs", installed_.filePath("tol-vur")} +
                        options);
        setup.write(input);
        // Ends the input once the bytes are delivered, so setup cannot wait for more.
        setup.closeWriteChannel();
        EXPECT_TRUE(setup.waitForFinished() && setup.exitStatus() == QProcess::NormalExit);
        const QString complaint = setup.readAllStandardError();
        // Exit code and error output must agree: silence with 0, a message with anything else.
        // Callers can therefore judge by the text alone.
        EXPECT_EQ(setup.exitCode() == 0, complaint.isEmpty());
        return complaint;
    }
    // The line ends in CR LF and the letters are small, yet the first test matches the password as
    // "SEÑAL 1". A failed ASSERT leaves only this function, and the calling test goes on.
    void run_first() { ASSERT_EQ(run({"--password-stdin"}, "señal 1\r\n"), ""); }

    // An empty path gives the root with a slash at its end, and "../" reaches the folders beside
    // it.
    QString in_root(const QString& path) const { return scratch_.filePath("mi año/PEL-VURV/" + path); }

    // Name filters ignore case here, so *.dbf also finds USUARIO.DBF. With full paths as keys,
    // comparing two maps shows tables added, removed or changed.
    QMap<QString, QByteArray> table_files() const {
        QMap<QString, QByteArray> files;
        QDirIterator file(scratch_.path(), {"*.dbf", "*.cdx"}, QDir::Files, QDirIterator::Subdirectories);
        while (file.hasNext()) {
            const QString path = file.next();
            files[path] = read_file(path);
        }
        return files;
    }

    QString installed(const QString& name) const { return installed_.filePath("tol-vur/" + name); }
    // The mask drops the file type and keeps the permission bits: 0100755 becomes 0755. When lstat
    // fails, the zeroed status gives 0.
    static unsigned mode(const QString& path) {
        struct stat status {};
        ::lstat(QFile::encodeName(path), &status);
        return status.st_mode & 07777;
    }

    // Programs and tree have separate folders, so a check on scratch_ sees nothing of the
    // programs.
    ScratchFolder programs_;
    ScratchFolder installed_;
    ScratchFolder scratch_;
};

} // namespace

TEST_F(Installation, LaysDownATreeWhoseTablesAnotherProgramReads) {
    // The umask belongs to the whole process and setup inherits it, so it is put back as soon as
    // setup has ended.
    const mode_t was = ::umask(002); // as the tree is shared
    run_first();
    ::umask(was);

    for (const char* path : {"bmp", "bmp_fc", "../PEL-VURW/xls", "FILES/PEL-VURV.EXE"}) {
        EXPECT_TRUE(QFileInfo(in_root(path)).isExecutable()) << path;
    }
    // The programs lie apart from the tree, where the group cannot write them, whatever the umask.
    EXPECT_FALSE(QFileInfo::exists(in_root("launcher")));
    // Under umask 002 a folder asked for with 0777 would come out as 0775, and a file asked for
    // with 0666 as 0664. The modes below can't come from that default.
    EXPECT_EQ(mode(installed("")), 0755u);
    for (const char* program : {"launcher", "PEL-VURV.EXE", "setup"})
        EXPECT_EQ(mode(installed(program)), 0755u);
    EXPECT_EQ(mode(installed("TOL-VUR.INI")), 0644u);
    EXPECT_EQ(read_file(installed("launcher")), "launcher 1");
    EXPECT_EQ(read_file(installed("TOL-VUR.INI")),
              "[TOL-VUR]\nraiz=" + in_root("").chopped(1).toUtf8() + '\n');
    // Five lines come out: the count of tables and the names of those with rows, the tables that
    // IN_DBFS does not list, the size and ninth record of CN_OPCIO, its 37th record, and values
    // from three more tables. The indexes 8 and 36 count from 0.
    const QString script = R"(
import dbfread, pathlib, sys
root = pathlib.Path(sys.argv[1])
tables = {file.stem: list(dbfread.DBF(file)) for file in root.glob('**/*.DBF')}
print(len(tables), *sorted(name for name in tables if tables[name]))
print(*sorted(set(tables) - {row['CAMPO'] for row in tables['IN_DBFS']}))
print(len(tables['CN_OPCIO']), *tables['CN_OPCIO'][8].values())
print(*tables['CN_OPCIO'][36].values())
print(tables['CN_CODIG'][0]['P_CF_IVA'], *tables['IN_NTRAN'][0].values(), *tables['FC_CODIG'][0].values())
)";
    EXPECT_EQ(
        python(script, {in_root("")}).trimmed(),
        "29 CN_CODIG CN_FUENT CN_OPCIO FC_CODIG IN_CODIG IN_DBFS IN_NTRAN IN_PROYECTO IN_TENT IN_TSAL IN_UNID USUARIO\n"
        "CN_OPCIO EMPRESAS IN_DBFS IN_E_S_P IN_ORD_P USUARIO\n"
        "37 Items CateGorias 0 in_item 2 4\n"
        "Otros Tipo de Codificación 0 in_otro 5 4\n"
        "13.0 0 0 0 0 1 1");

    Tables tables(in_root("FILES"));
    const auto admin = tables.table<USUARIO>().first();
    EXPECT_EQ(admin->usuario, "ADMIN");
    EXPECT_EQ(admin->clave1, QString(37, '1'));
    EXPECT_TRUE(password_matches("SEÑAL 1", admin->clave));
}

TEST_F(Installation, ASecondRunRefreshesProgramsEvenRunningOnesAndTouchesNoTable) {
    run_first();
    Tables root(in_root(""));
    // This row would be lost if the second run laid the table down afresh.
    root.write<EMPRESAS>([](Write& write) { write.append(EMPRESAS{.cod_emp = "01"}); });
    // The first two folders, whose names differ in case, hold a program to refresh. The one with
    // the prefix must stay empty.
    for (const char* year : {"01-EMPRE/2023", "01-empre/2024", "Deled_02-EMPRE/2024"})
        QDir().mkpath(in_root(year));
    write_file(scratch_.filePath("outside"), "not ours");
    // A refresh that wrote through this link would change the file outside, so the link itself has
    // to be replaced.
    QFile::link(scratch_.filePath("outside"), in_root("01-EMPRE/2023/PEL-VURV.EXE"));
    // A copy of cat stays running while its input is open. Linux refuses to write into a program
    // that is running, so the refresh must put a new file under the name.
    QFile::copy("/bin/cat", in_root("01-empre/2024/pel-vurv.exe"));
    write_file(in_root("launcher"), "left by an earlier installation");
    QProcess running;
    running.start(in_root("01-empre/2024/pel-vurv.exe"));
    ASSERT_TRUE(running.waitForStarted());
    // Taken after the last preparation, so a difference can come only from the second run.
    const auto before = table_files();

    build("2");
    // No password is given: with the tables in place, setup must do without one.
    ASSERT_EQ(run(), "");

    EXPECT_EQ(table_files(), before);
    EXPECT_EQ(read_file(installed("launcher")), "launcher 2");
    EXPECT_FALSE(QFileInfo::exists(in_root("launcher")));
    for (const char* path :
         {"FILES/PEL-VURV.EXE", "01-EMPRE/2023/PEL-VURV.EXE", "01-empre/2024/pel-vurv.exe"}) {
        EXPECT_EQ(read_file(in_root(path)), "inventory 2") << path;
    }
    EXPECT_TRUE(QDir(in_root("Deled_02-EMPRE/2024")).isEmpty());
    EXPECT_EQ(read_file(scratch_.filePath("outside")), "not ours");
    // The end of its input lets cat finish, and a normal exit shows that the old program survived
    // the refresh.
    running.closeWriteChannel();
    EXPECT_TRUE(running.waitForFinished() && running.exitStatus() == QProcess::NormalExit);
}

// Every user of the company may put a link in the tree. A refresh, made as the administrator, refuses it,
// naming it, and writes nothing where it points.
TEST_F(Installation, ARefreshRefusesALinkWhereTheTreeHasAFolder) {
    run_first();
    QDir().mkpath(in_root("98-EMPRE"));
    const QString outside = scratch_.filePath("fuera");
    QDir().mkpath(outside);
    write_file(outside + "/PEL-VURV.EXE.old", "root's own");
    write_file(outside + "/PEL-VURV.EXE", "theirs");
    // Joins each file's contents and its octal mode, as in "theirs644" for mode 0644, so a changed
    // permission shows as well as a changed byte. Hidden files count too.
    const auto outside_before = [&] {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& file : QDir(outside).entryInfoList(QDir::Files | QDir::Hidden))
            files[file.fileName()] =
                read_file(file.filePath()) + QByteArray::number(mode(file.filePath()), 8);
        return files;
    };
    const auto before = outside_before();
    build("2");
    for (const char* place :
         {"98-EMPRE/2099", "97-EMPRE", "bmp", "FILES", ".", "../PEL-VURW", "../PEL-VURW/xls"}) {
        SCOPED_TRACE(place);
        // Makes "." the root itself and resolves "..", which gives the plain path that the
        // complaint must name.
        const QString link = QDir::cleanPath(in_root(place));
        const QString aside = link + ".aparte";
        // The test makes no 98-EMPRE/2099 or 97-EMPRE, so for these there is nothing to move and
        // the failure is ignored. For the rest, the name must be free before the link can take it.
        QFile::rename(link, aside);
        ASSERT_TRUE(QFile::link(outside, link));
        EXPECT_THAT(run({"--password-stdin"}, "otra\n"), testing::AllOf(HasText(link), HasText("enlace")));
        // The link goes first, because QFile::rename does not replace a name that exists. Each
        // round thus starts from the whole tree.
        QFile::remove(link);
        QFile::rename(aside, link);
        EXPECT_EQ(outside_before(), before);
    }
}

TEST_F(Installation, FinishesAnInstallationThatWasCutShort) {
    run_first();
    // A new IN_CATE has no rows, so this one tells a table that was kept from one laid down again.
    Tables(in_root("FILES")).write<IN_CATE>([](Write& write) { write.append(IN_CATE{1, "PROPIA"}); });
    // Only the names are kept, as the two tables removed next will be made anew.
    const auto files = table_files().keys();
    QFile::remove(in_root("FILES/USUARIO.DBF"));
    QFile::remove(in_root("FILES/IN_DBFS.DBF"));

    run_first();

    EXPECT_EQ(table_files().keys(), files);
    EXPECT_EQ(Tables(in_root("FILES")).table<IN_CATE>().all().size(), 1U);
}

TEST_F(Installation, WritesNothingWithoutASoundPasswordOrThePrograms) {
    EXPECT_THAT(run(), HasText("--password-stdin"));
    // Blanks alone count as no password.
    EXPECT_THAT(run({"--password-stdin"}, "  \n"), HasText("Ingrese la contraseña"));
    // Thirteen characters, one more than the limit.
    EXPECT_THAT(run({"--password-stdin"}, "1234567890123\n"), HasText("hasta 12"));
    EXPECT_THAT(run({"--password-stdin"}, "ключ\n"), HasText("no admitidos"));
    EXPECT_THAT(run({"--password"}), HasText("Uso:"));
    // Removed last, so that the complaints above are about the password or the options. This one
    // comes despite a good password.
    QFile::remove(programs_.filePath("PEL-VURV.EXE"));
    EXPECT_THAT(run({"--password-stdin"}, "clave\n"), HasText("PEL-VURV.EXE"));
    // Not even the folder "mi año" may have been made.
    EXPECT_TRUE(QDir(scratch_.path()).isEmpty());
}

TEST(PasswordWindow, TakesOnlyAPasswordTypedTwiceAlike) {
    std::optional<QString> password;
    Clerk clerk;
    clerk.start([&] {
        password = ask_admin_password();
        return 0;
    });

    clerk.type("\n\n\n");
    EXPECT_THAT(clerk.take_message(), HasText("Ingrese la contraseña"));
    // The two entries differ in their last letter.
    clerk.type("clave\nclavo\n\n");
    EXPECT_THAT(clerk.take_message(), HasText("no es igual"));
    // After the mismatch "clave" is typed just once, and that is enough: the first entry still
    // stands.
    clerk.type("clave\n\n");
    EXPECT_EQ(password, "clave");
}
