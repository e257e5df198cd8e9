#include "tests/system/firm.h"

#include "inventory/menu_screens.h"
#include "launcher/screens/program.h"
#include "platform/dbf/disk.h"
#include "platform/dbf/file.h"
#include "tests/support/bare_desktop.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTest>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Every user of a company may rename a folder of the shared tree and put a link, to a folder of their own
// or of a third user, in its place: while the clerk waits at a menu or in the middle of the work. Whatever
// the programs write, copy, archive or remove still happens in the folder that they checked, or is refused,
// and nothing outside the tree changes.

namespace {

using Files = QMap<QString, QByteArray>;

constexpr char secret[] = "SECRETO-OTRO";

/// Every file and folder under `folder`, by its path there, with its bytes.
Files everything_in(const QString& folder) {
    Files files;
    QDirIterator entry(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        const QFileInfo file = entry.nextFileInfo();
        files[QDir(folder).relativeFilePath(file.filePath())] =
            file.isDir() ? "" : read_file(file.filePath());
    }
    return files;
}

void copy_tree(const QString& from, const QString& to) {
    output_of("cp", {"-r", from, to});
}

/// Stands in for the file layer while it lives. At the first open of a path that contains `trigger`, or the
/// first renaming to one, it runs `swap` once: another user does it just then, in the middle of the work.
class SwapAtOpen : public dbf::os::FileSystem {
public:
    SwapAtOpen(QString trigger, std::function<void()> swap)
        : trigger_(std::move(trigger)), swap_(std::move(swap)) {
        dbf::os::stand_in = this;
    }
    SwapAtOpen(const SwapAtOpen&) = delete;
    SwapAtOpen& operator=(const SwapAtOpen&) = delete;
    ~SwapAtOpen() override { dbf::os::stand_in = nullptr; }

    bool has_swapped() const { return swapped_; }

private:
    using Path = std::filesystem::path;

    std::unique_ptr<dbf::os::File> open(const Path& path, dbf::os::Mode mode) override {
        swap_at(path);
        return native().open(path, mode);
    }
    void rename(const Path& from, const Path& to) override {
        swap_at(to);
        native().rename(from, to);
    }
    void remove(const Path& path) override { native().remove(path); }
    void flush_folder(const Path& folder) override { native().flush_folder(folder); }
    dbf::os::Entry entry(const Path& path) override { return native().entry(path); }

    static dbf::os::FileSystem& native() { return dbf::os::native_file_system(); }

    void swap_at(const Path& path) {
        if (!swapped_ && QString::fromStdU16String(path.u16string()).contains(trigger_)) {
            swapped_ = true;
            swap_();
        }
    }

    QString trigger_;
    std::function<void()> swap_;
    bool swapped_ = false;
};

class HeldFolders;

struct Case {
    const char* name;
    const char* swapped; ///< from the root folder; YEAR stands for the year's folder
    const char* at_open; ///< swapped at the first open of a path holding this; at once when empty
    void (HeldFolders::*work)();
    /// Where the clerk's own work lands, from the root folder (ASIDE: the swapped folder's new name), and
    /// what it leaves among the names and bytes there. Empty when the work is refused.
    const char* landing;
    const char* landed;
    const char* refusal; ///< what the clerk is told instead
};

void PrintTo(const Case& swap, std::ostream* into) {
    *into << swap.name;
}

class HeldFolders : public Firm, public testing::WithParamInterface<Case> {
public:
    QString root() const { return drive.filePath("PEL-VURV"); }
    QString year() const { return root() + "/01-EMPRE/2016"; }

    void nothing() {}
    void add_a_unit() {
        choose_option("in_unid");
        clerk.click("cmd_add");
        clerk.type("PESOKILO");
        clerk.click("CMD_OK");
        EXPECT_THAT(clerk.take_message(), HasText("Datos ingresados"));
    }
    void back_up() {
        choose_option("cn_backn");
        clerk.click("CMDCopy_ahora");
        EXPECT_THAT(clerk.take_message(), HasText("COPIA CONCLUIDA"));
    }
    void export_every_movement() {
        choose_option("in_p_varios");
        clerk.click("CMD_EXP_XLS");
        say_yes();
    }
    void delete_the_company() {
        leave_without_backup();
        start_launcher();
        clerk.click("CMD_Del_Emp");
        clerk.click("CMD_Aceptar");
        say_yes();
        say_yes();
        const QString told = clerk.take_message();
        if (told.contains("queda parte"))
            EXPECT_THAT(clerk.take_message(), HasText("Reinicie"));
        else
            EXPECT_THAT(told, HasText("Reinicie"));
    }
    void add_a_year() {
        leave_without_backup();
        try_to_add_next_year();
        EXPECT_THAT(clerk.take_message(), HasText("Reinicie"));
    }
    void try_to_add_a_year() {
        leave_without_backup();
        try_to_add_next_year();
    }
    void add_a_company() {
        leave_without_backup();
        try_to_create_company();
        EXPECT_THAT(clerk.take_message(), HasText("Reinicie el SISTEMA"));
    }

    ScratchFolder home; ///< another user's, outside the tree
};

TEST_P(HeldFolders, NoFolderPutInTheirPlaceIsReachedByTheWorkOfTheClerk) {
    const Case& swap = GetParam();
    create_company();
    const QString swapped =
        QDir::cleanPath(root() + '/' + QString(swap.swapped).replace("YEAR", "01-EMPRE/2016"));
    QDir().mkpath(year() + "/BACKUP");
    QDir().mkpath(drive.filePath("PEL-VURW/xls"));
    // The other user's folder has the same names, and a marker in each file.
    const QString victim = home.filePath("suyo");
    copy_tree(swapped, victim);
    write_file(victim + "/NOTAS.TXT", secret);
    for (const auto& [path, bytes] : everything_in(victim).asKeyValueRange()) {
        if (QFileInfo(victim + '/' + path).isFile()) write_file(victim + '/' + path, bytes + secret);
    }
    const Files before = everything_in(victim);
    const QString aside = swapped + ".x";
    const auto put_the_link = [&] {
        ASSERT_TRUE(QFile::rename(swapped, aside));
        ASSERT_TRUE(QFile::link(victim, swapped));
    };

    const auto registered = [this] { return Tables(root()).table<EMPRESAS>().all().size(); };
    const size_t years_before = registered();
    enter("01-EMPRE/2016");
    if (QString(swap.at_open).isEmpty()) {
        put_the_link();
        (this->*swap.work)();
    } else {
        const SwapAtOpen disk(swap.at_open, put_the_link);
        (this->*swap.work)();
        EXPECT_TRUE(disk.has_swapped());
    }
    if (QString(swap.refusal).isEmpty()) {
        const QString landing = QString(swap.landing)
                                    .replace("ASIDE", QDir(root()).relativeFilePath(aside))
                                    .prepend(root() + '/');
        QByteArray heap = QFileInfo(landing).isFile() ? read_file(landing) : QByteArray();
        for (const auto& [path, bytes] : everything_in(landing).asKeyValueRange())
            heap += path.toUtf8() + bytes;
        EXPECT_TRUE(heap.contains(swap.landed)) << qPrintable(landing);
    } else {
        clerk.photograph("refusal");
        EXPECT_THAT(clerk.take_message(), testing::AllOf(HasText(swap.refusal), HasText(swapped)));
        EXPECT_EQ(registered(), years_before) << "a refused work registers nothing";
    }
    EXPECT_TRUE(everything_in(victim) == before) << "the other user's folder changed";
    EXPECT_TRUE(QFileInfo(swapped).isSymLink());
    for (const auto& [path, bytes] : everything_in(root()).asKeyValueRange())
        EXPECT_FALSE(bytes.contains(secret)) << qPrintable(path);
}

INSTANTIATE_TEST_SUITE_P(
    WhileTheClerkWorks, HeldFolders,
    testing::Values(
        Case{"YearAtTheMenu", "YEAR", "", &HeldFolders::add_a_unit, "ASIDE/IN_UNID.DBF", "PESOKILO", ""},
        Case{"CompanyAtTheMenu", "01-EMPRE", "", &HeldFolders::add_a_unit, "ASIDE/2016/IN_UNID.DBF",
             "PESOKILO", ""},
        Case{"BackupWhileArchiving", "YEAR/BACKUP", "tol-vur-", &HeldFolders::back_up, "ASIDE", ".ZIP", ""},
        Case{"SheetFolderBesideTheRoot", "../PEL-VURW", "", &HeldFolders::export_every_movement, "", "",
             "No se usa la carpeta"},
        Case{"YearWhileTheDeletionCopies", "YEAR", "~NUEVA", &HeldFolders::delete_the_company,
             "Deled_01-EMPRE/2016", "IN_UNID.DBF", ""},
        Case{"CompanyWhileTheDeletionCopies", "01-EMPRE", "~NUEVA", &HeldFolders::delete_the_company,
             "Deled_01-EMPRE/2016", "IN_UNID.DBF", ""},
        Case{"YearWhileTheDeletionErases", "YEAR", "Deled_", &HeldFolders::delete_the_company,
             "Deled_01-EMPRE/2016", "IN_UNID.DBF", ""},
        Case{"CompanyWhileTheDeletionErases", "01-EMPRE", "Deled_", &HeldFolders::delete_the_company,
             "Deled_01-EMPRE/2016", "IN_UNID.DBF", ""},
        Case{"BackupWhileTheDeletionErases", "YEAR/BACKUP", "Deled_", &HeldFolders::delete_the_company,
             "Deled_01-EMPRE/2016", "BACKUP", ""},
        Case{"YearWhileANewYearIsCopied", "YEAR", "~NUEVA", &HeldFolders::add_a_year, "01-EMPRE/2017",
             "IN_UNID.DBF", ""},
        Case{"CompanyWhileANewYearIsCopied", "01-EMPRE", "~NUEVA", &HeldFolders::try_to_add_a_year, "", "",
             "No se usa"},
        Case{"CompanyAsANewYearIsNamed", "01-EMPRE", "/2017", &HeldFolders::try_to_add_a_year, "", "",
             "No se usa"},
        Case{"TemplateWhileANewCompanyIsMade", "FILES", "~NUEVA", &HeldFolders::add_a_company,
             "02-EMPRE/2016", "IN_UNID.DBF", ""}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

/// Something that is not a plain file, planted by another user where the programs keep a file.
enum class Plant { link, pipe, folder };

void plant(Plant kind, const QString& path, const QString& target) {
    QFile::remove(path);
    switch (kind) {
    case Plant::link: ASSERT_TRUE(QFile::link(target, path)); break;
    case Plant::pipe: ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0); break;
    case Plant::folder: ASSERT_TRUE(QDir().mkdir(path)); break;
    }
}

class Planted : public Firm, public testing::WithParamInterface<std::tuple<Plant, const char*>> {
protected:
    /// From the form in front, through the chooser.
    void leave_the_launcher() {
        close_screen();
        close_screen();
        clerk.exit_status();
    }

    ScratchFolder home;
};

// A copy that left out a table or the program would be registered all the same, and its year would never
// open: it is refused, and the message names what was met.
TEST_P(Planted, TheCopyOfANewCompanyOrYearIsRefusedNamingIt) {
    const auto [kind, name] = GetParam();
    const QString elsewhere = home.filePath(name);
    write_file(elsewhere, secret);
    const QString template_file = drive.filePath("PEL-VURV/FILES/") + name;
    const QString year_file = drive.filePath("PEL-VURV/01-EMPRE/2016/") + name;

    const QByteArray kept = read_file(template_file);
    plant(kind, template_file, elsewhere);
    try_to_create_company();
    clerk.photograph("refusal");
    EXPECT_THAT(clerk.take_message(),
                testing::AllOf(HasText("No se usa " + template_file), HasText("es un enlace")));
    leave_the_launcher();
    EXPECT_THAT(Tables(drive.filePath("PEL-VURV")).table<EMPRESAS>().all(), testing::IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(drive.filePath("PEL-VURV/01-EMPRE")));

    QDir().rmdir(template_file);
    QFile::remove(template_file);
    write_file(template_file, kept);
    create_company();
    plant(kind, year_file, elsewhere);
    try_to_add_next_year();
    EXPECT_THAT(clerk.take_message(),
                testing::AllOf(HasText("No se usa " + year_file), HasText("es un enlace")));
    leave_the_launcher();
    EXPECT_EQ(Tables(drive.filePath("PEL-VURV")).table<EMPRESAS>().all().size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(drive.filePath("PEL-VURV/01-EMPRE/2017")));
    EXPECT_EQ(read_file(elsewhere), secret);
}

std::string plant_name(const testing::TestParamInfo<std::tuple<Plant, const char*>>& info) {
    static const char* const kinds[] = {"Link", "Pipe", "Folder"};
    return kinds[static_cast<int>(std::get<0>(info.param))] +
           QString(std::get<1>(info.param)).remove('.').remove('-').toStdString();
}

INSTANTIATE_TEST_SUITE_P(AmongTheFilesCopied, Planted,
                         testing::Combine(testing::Values(Plant::link, Plant::pipe, Plant::folder),
                                          testing::Values("IN_ITEMS.DBF", "PEL-VURV.EXE")),
                         plant_name);

// A folder that another user made where a table, the journal or the report headings are kept gets the same
// message as a link there.
TEST_F(Planted, AFolderAtATablesNameIsToldAsALinkIs) {
    create_company();
    const QString year = drive.filePath("PEL-VURV/01-EMPRE/2016/");
    for (const char* name : {"IN_UNID.DBF", "DIARIO.MEM", "DIARIO.JNL"}) {
        SCOPED_TRACE(name);
        QFile::rename(year + name, year + name + ".aparte");
        QDir().mkdir(year + name);
        if (QString(name) == "IN_UNID.DBF") {
            enter("01-EMPRE/2016");
            choose_option("in_unid");
        } else {
            folder = year;
            let_go();
            start(menu_screens());
        }
        clerk.photograph("refusal");
        EXPECT_THAT(clerk.take_message(), HasText("No se usa " + year + name));
        QDir().rmdir(year + name);
        QFile::rename(year + name + ".aparte", year + name);
    }
}

// Under a umask that lets the group write, the company's tables can be saved in by the group's other clerks,
// whatever the template's own permissions; the program keeps its run permission.
TEST_F(Planted, ACopyIsMadeAsTheUmaskMakesNewFiles) {
    const QString files = drive.filePath("PEL-VURV/FILES/");
    for (const QString& name : QDir(files).entryList(QDir::Files))
        ::chmod(QFile::encodeName(files + name), 0644);
    ::chmod(QFile::encodeName(files + "PEL-VURV.EXE"), 0755);
    const mode_t was = ::umask(002);
    create_company();
    ::umask(was);
    const auto mode = [](const QString& path) {
        struct stat status {};
        ::stat(QFile::encodeName(path), &status);
        return status.st_mode & 0777;
    };
    const QString year = drive.filePath("PEL-VURV/01-EMPRE/2016/");
    for (const QString& name : QDir(year).entryList({"*.DBF", "*.CDX"}, QDir::Files))
        EXPECT_EQ(mode(year + name), 0664u) << qPrintable(name);
    EXPECT_EQ(mode(year + "PEL-VURV.EXE"), 0775u);
}

// The trial archive of the floppy estimate is measured where it was made, not in a folder put in the year's
// place meanwhile.
TEST_F(Planted, TheFloppyEstimateMeasuresTheYearsOwnArchive) {
    create_company();
    const QString year = drive.filePath("PEL-VURV/01-EMPRE/2016");
    const QString victim = home.filePath("suyo");
    copy_tree(year, victim);
    write_file(victim + "/BACKUPX.ZIP", QByteArray(3'000'000, 'x'));
    enter("01-EMPRE/2016");
    ASSERT_TRUE(QFile::rename(year, year + ".x"));
    ASSERT_TRUE(QFile::link(victim, year));
    choose_option("cn_backn");
    clerk.click("OPG_BACKUP.Option3");
    EXPECT_EQ(clerk.text("lbl_disks"), "Es necesario (1)  Disquete(s) VACIO(S)");
    EXPECT_EQ(read_file(victim + "/BACKUPX.ZIP"), QByteArray(3'000'000, 'x'));
}

// The pictures of the buttons lie in the root's folders, which every user may write: a pipe put at a
// picture's name once the program has listed them is never opened, so the screen does not wait on it for
// good.
TEST_F(Planted, APipeAtAPicturesNameIsNotWaitedFor) {
    create_company();
    const QString picture = drive.filePath("PEL-VURV/bmp/vur_salir_.bmp");
    QDir().mkpath(QFileInfo(picture).path());
    QImage red(24, 24, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture, "BMP"));
    enter("01-EMPRE/2016");
    plant(Plant::pipe, picture, {});
    // The other user answers every open of the pipe, after a while, so that a program waiting on it goes on,
    // late.
    std::atomic<bool> done = false;
    std::thread other_user([&] {
        for (int waited = 0; waited < 60 && !done; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (!done) ::close(::open(QFile::encodeName(picture).constData(), O_WRONLY));
    });
    QElapsedTimer opening;
    opening.start();
    choose_option("cn_backn");
    EXPECT_EQ(clerk.window(), "cn_backn");
    EXPECT_LT(opening.elapsed(), 5000) << "the screen waited on the pipe";
    done = true;
    ::close(::open(QFile::encodeName(picture).constData(), O_RDONLY | O_NONBLOCK));
    other_user.join();
}

// The inventory program works in its year's folder, which every user of the company may write: a program left
// there under the calculator's name would run as the clerk. The calculator is the one installed, even when
// the clerk's search path names the working folder first.
TEST_F(Planted, NoProgramLeftInTheYearIsStartedAsTheCalculator) {
    BareDesktop desktop;
    desktop.install("calcula");
    qputenv("PATH", ".:" + qgetenv("PATH"));
    create_company();
    const QString year = drive.filePath("PEL-VURV/01-EMPRE/2016");
    write_file(year + "/calcula", "#!/bin/sh\n: > \"$0.ran\"\n");
    QFile::setPermissions(year + "/calcula", QFile::ReadOwner | QFile::ExeOwner);
    const dbf::InFolder as_started(year);
    enter("01-EMPRE/2016");
    auto* button = main_window()->findChild<QAbstractButton*>("CMD_PRINT");
    clerk.act([button] { QTest::mouseClick(button, Qt::LeftButton); });
    EXPECT_EQ(desktop.command_line(), "calcula|");
    EXPECT_FALSE(QTest::qWaitFor([&] { return QFile::exists(year + "/calcula.ran"); }, 500));
}

} // namespace
