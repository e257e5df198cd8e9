/*
 * Plants a symbolic link at one name in the installation, has the clerk do the work that meets it,
 * and checks that the link's target was neither changed nor copied. Each Case gives the link's
 * place, the kind of target, the work and the expected refusal. The test creates a company first,
 * since most links lie in its year's folder, then swaps the link in and runs the work. The marker
 * text in the target shows any leak when the tree and its archives are searched afterwards.
 */
#include "tests/system/firm.h"

#include <QDirIterator>

// Every user of a company can write its shared folder, and so plant a symbolic link in it that points at
// another user's own files. Whatever the programs write, copy or archive, they never reach through it.

namespace {

using testing::AllOf;

constexpr char secret[] = "SECRETO-OTRO";

// Declared ahead because Case holds a pointer to a method of Links, while Links takes Case as its
// parameter.
class Links;

struct Case {
    const char* name;
    const char* link; ///< from the root folder; YEAR stands for the year's folder
    // What the link points at: a plain text file, a real IN_UNID table, or a folder with a file in
    // it.
    enum { file, table, folder } victim;
    void (Links::*work)();
    /// What the clerk is told, when the work is refused; empty when the link is simply replaced.
    QString refusal;
};

// Found by GoogleTest through the argument's type; a failure then prints the link's path and not
// the bytes of the struct.
void PrintTo(const Case& planted, std::ostream* into) {
    *into << planted.link;
}

// The work methods are public so that the case list can take their addresses. They build on one
// another, and a work that is to be refused stops with the message still untaken, for the test to
// read.
class Links : public Firm, public testing::WithParamInterface<Case> {
public:
    void start_only() { start(); }
    // This is the second company, as the test has already created one.
    void add_a_company() { try_to_create_company(); }
    void enter_year() { enter("01-EMPRE/2016"); }
    void open_units() {
        enter_year();
        choose_option("in_unid");
    }
    void add_a_unit() {
        open_units();
        clerk.click("cmd_add");
        clerk.type("KILO");
        clerk.click("CMD_OK");
    }
    void leave_with_backup() {
        enter_year();
        choose_option("padsalir");
        clerk.click("CMDCopy_ahora");
    }
    void export_every_movement() {
        enter_year();
        choose_option("in_p_varios");
        clerk.click("CMD_EXP_XLS");
        say_yes();
        // The success message is taken here because a case without a refusal takes none in the
        // test.
        EXPECT_THAT(clerk.take_message(), HasText("TODO_MOVIMIENTO_INVENTARIOS.XLS"));
    }
    void open_backup_form() {
        enter_year();
        choose_option("cn_backn");
    }
    void back_up() {
        open_backup_form();
        clerk.click("CMDCopy_ahora");
    }

    ScratchFolder home; ///< another user's, outside the tree
    QString victim;
};

/// Every plain file under `root`, and what each archive there holds, as one heap of bytes.
QByteArray everything_under(const QString& root) {
    QByteArray heap;
    // Links are left out, or the planted one would bring the target's own bytes into the heap and
    // look like a leak.
    QDirIterator files(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (QFileInfo(path).isSymLink()) continue;
        heap += read_file(path);
        // Compression would hide the marker in the archive's raw bytes, so the unpacked contents
        // are added too.
        if (path.endsWith(".ZIP", Qt::CaseInsensitive)) heap += output_of("unzip", {"-p", path}).toUtf8();
    }
    return heap;
}

TEST_P(Links, AreNeverFollowedByTheScreenThatWritesOrCopiesThem) {
    const Case& planted = GetParam();
    create_company();
    const QString root = drive.filePath("PEL-VURV");
    // YEAR/IN_UNID.DBF becomes 01-EMPRE/2016/IN_UNID.DBF under the root. cleanPath also resolves
    // the ".." of the sheet's path, which leads to PEL-VURW beside the root; the refusal must
    // contain the path in this form.
    const QString link = QDir::cleanPath(root + '/' + QString(planted.link).replace("YEAR", "01-EMPRE/2016"));
    // Made beforehand, since a link can only be planted in a folder that exists.
    QDir().mkpath(drive.filePath("PEL-VURW/xls"));

    switch (planted.victim) {
    case Case::file:
        write_file(victim = home.filePath("notas.txt"), QByteArray("clave: ") + secret + '\n');
        break;
    case Case::table:
        // A well-formed table with the marker in a row, so a program that followed the link could
        // open it as its own.
        dbf::create_table<IN_UNID>(home.path(), {{7, secret}});
        victim = home.filePath("IN_UNID.DBF");
        break;
    case Case::folder:
        QDir(home.path()).mkdir("propio");
        write_file(home.filePath("propio/notas.txt"), secret);
        victim = home.filePath("propio");
        break;
    }
    // For a folder, file names count as well as bytes, so a file added, removed or renamed there
    // also shows as a change.
    const auto contents = [&] {
        if (!QFileInfo(victim).isDir()) return read_file(victim);
        QByteArray all;
        for (const QFileInfo& file : QDir(victim).entryInfoList(QDir::Files | QDir::Hidden))
            all += file.fileName().toUtf8() + ':' + read_file(file.filePath());
        return all;
    };
    const QByteArray before = contents();
    // QFile::link does not replace an existing name, so a file already there is moved aside first.
    // Where the name is free, the link is simply added.
    if (QFileInfo::exists(link)) QFile::rename(link, link + ".aparte");
    ASSERT_TRUE(QFile::link(victim, link));

    (this->*planted.work)();
    // An empty refusal means that the work succeeds and a file of its own takes the link's place.
    // Otherwise the message must hold the refusal, the link's path and the reason.
    if (planted.refusal.isEmpty()) {
        EXPECT_FALSE(QFileInfo(link).isSymLink()) << "the file is written in the link's place";
    } else {
        clerk.photograph("refusal");
        EXPECT_THAT(clerk.take_message(),
                    AllOf(HasText("No se usa"), HasText(link), HasText(planted.refusal)));
    }
    // Checked in both outcomes: the target is as it was, and its marker is in no file or archive
    // of either tree.
    EXPECT_EQ(contents(), before);
    EXPECT_FALSE(everything_under(root).contains(secret));
    EXPECT_FALSE(everything_under(drive.filePath("PEL-VURW")).contains(secret));
}

const QString link_refusal = "es un enlace";

// ReportHeaders and Sheet expect the link to be replaced; the other cases expect a refusal. The
// last argument makes the case's name part of the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfFile, Links,
    testing::Values(Case{"Table", "YEAR/IN_UNID.DBF", Case::table, &Links::open_units, link_refusal},
                    Case{"Index", "YEAR/IN_UNID.CDX", Case::file, &Links::add_a_unit, link_refusal},
                    Case{"Memo", "YEAR/EMPRESAS.FPT", Case::file, &Links::leave_with_backup, link_refusal},
                    Case{"Journal", "YEAR/DIARIO.JNL", Case::file, &Links::start_only, link_refusal},
                    Case{"ReportHeaders", "YEAR/DIARIO.MEM", Case::file, &Links::enter_year, {}},
                    Case{"Sheet",
                         "../PEL-VURW/xls/TODO_MOVIMIENTO_INVENTARIOS.XLS",
                         Case::file,
                         &Links::export_every_movement,
                         {}},
                    Case{"LeftoverTable", "YEAR/CN_PDOS.DBF", Case::table, &Links::open_backup_form,
                         link_refusal},
                    Case{"RegisterIndex", "EMPRESAS.CDX", Case::file, &Links::add_a_company, link_refusal},
                    Case{"BackupFolder", "YEAR/BACKUP", Case::folder, &Links::back_up,
                         "es un enlace o no es una carpeta común"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
