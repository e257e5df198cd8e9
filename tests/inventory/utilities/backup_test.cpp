/*
 * Drives the backup form, and in a few tests the Backup class itself, against a scratch data
 * folder with a fixed clock. Most results are checked by unpacking the archive and comparing names
 * and bytes with the data files that a mask picks out. Archives are ZIP files unless a shell
 * script named like the outside archiver is put first in PATH, which turns them into RAR names.
 * The fixture holds what tests share: decoy files, scratch folders, the saved PATH and the steps a
 * clerk repeats. A copy's closing message must be taken before the test goes on to look at the
 * window.
 */
#include "base/text.h"
#include "inventory/utilities/rules/backup.h"
#include "inventory/utilities/screens/backup_screens.h"
#include "platform/dbf/journal.h"
#include "tests/driver/inventory_test.h"
#include "tests/support/faulty_disk.h"

#include <QRegularExpression>
#include <sys/stat.h>

namespace {

using Files = std::map<QString, QByteArray>;

// The last two groups come from the clock that the fixture sets: 5 March 2017 gives 050317 and
// 14:07:09 gives 140709. Changing that clock means changing this name.
const QString name = "IN_011607_050317_140709";

// The pattern must fit the whole file name, in any case, but the keys keep the spelling on disk.
// Subfolders are not entered, and a missing folder gives an empty map. Links to existing files are
// listed with the bytes they point at, while pipes and links that point nowhere are left out.
Files files_in(const QString& folder, const QString& pattern = ".*") {
    Files files;
    const QRegularExpression wanted(QRegularExpression::anchoredPattern(pattern),
                                    QRegularExpression::CaseInsensitiveOption);
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (wanted.match(file.fileName()).hasMatch()) files[file.fileName()] = read_file(file.filePath());
    }
    return files;
}

QStringList names_in(const Files& files) {
    QStringList names;
    for (const auto& [name, bytes] : files) names << name;
    return names;
}

QStringList names_in(const QString& folder, const QString& pattern) {
    return names_in(files_in(folder, pattern));
}

// The contents are read into memory before the scratch folder goes away on return, so the result
// outlives the unpacked files.
Files unpacked(const QString& archive) {
    const ScratchFolder into;
    output_of("unzip", {"-q", archive, "-d", into.path()});
    return files_in(into.path());
}

class Backups : public InventoryTest {
protected:
    Backups() : InventoryTest({{2016, 7, 1}, {2017, 6, 30}}) {
        // Each decoy holds its own name as its bytes. The first three fit the masks used on
        // leaving, one of them only if case is ignored, and the on-demand masks take none of them.
        // IN_NOTAS.TXT must stay out of both, and BACKUPX.RAR plays a leftover trial archive.
        now = {{2017, 3, 5}, {14, 7, 9}};
        for (const char* file : {"CN_NOTAS.FPT", "pl_cuent.dbf", "AF_UFV.CDX", "IN_NOTAS.TXT", "BACKUPX.RAR"})
            write_file(folder + '/' + file, file);
    }
    ~Backups() override { qputenv("PATH", search_path_); }

    /// Puts a script that notes its arguments and then runs `commands` in the place of the archiver.
    void stand_in_archiver(const QByteArray& commands) {
        // The script writes its notes beside itself, the physical working folder first and then
        // one argument a line. Each run overwrites the notes of the run before.
        const QString script = tools.filePath("WINRAR.EXE");
        write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$(pwd -P)\" \"$@\" > \"$0.words\"\n" + commands);
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The saved path stays at the end because the scripts need tools such as tar and bash.
        // Building on the saved value keeps repeated calls from piling up entries.
        qputenv("PATH", tools.path().toUtf8() + ':' + search_path_);
    }
    /// Its working folder and its arguments.
    QStringList archiver_words() const {
        // Word 0 is the working folder, so the other indexes match the shell's own numbers:
        // words[3] is what the script saw as $3.
        return QString(read_file(tools.filePath("WINRAR.EXE.words"))).split('\n', Qt::SkipEmptyParts);
    }

    void open_leave_form() {
        start({{"cn_backs", leave_screen()}});
        log_in();
        choose_option("padsalir");
    }
    void open_backup_form(const QString& floppy = {}) {
        // The floppy path is set before the form is built, so the form finds it from the start.
        open([floppy](Globals& globals, QWidget* main_window) {
            globals.drive.floppy = floppy;
            return backup_screen()(globals, main_window);
        });
    }
    void browse_to(const QString& target) {
        clerk.click("cmd_examinar");
        clerk.fill("fileNameEdit", target + "\n");
    }
    void copy_to_floppy() {
        clerk.click("CMDCopy_ahora");
        clerk.answer_yes("Inserte Disquete (Vacio) en la Unidad de Disco (A:) \n\nDesea Continuar  ?",
                         "Copia de Respaldo de la Información");
    }
    /// `left_out`: what the clerk is told was not archived.
    void expect_completion(const QString& target, const QString& extension = ".ZIP",
                           const QString& left_out = {}) {
        const QString done = "COPIA CONCLUIDA  \n\nFue guardado en  :  " + target +
                             "\n\nEl Archivo       :  " + name + extension;
        if (left_out.isEmpty()) return clerk.expect_message(done, "Copia de Respaldo", Icon::information);
        clerk.expect_message(done + "\n\nNo se copiaron, porque son enlaces o no son archivos comunes:\n" +
                                 left_out,
                             "Copia de Respaldo", Icon::exclamation);
    }

    // The closing slash matters twice: tests append file names directly, and the messages show the
    // folder with it.
    const QString default_folder = folder + "/BACKUP/";
    ScratchFolder elsewhere;
    ScratchFolder tools;

private:
    QByteArray search_path_ = qgetenv("PATH");
};

TEST_F(Backups, LeavingArchivesExactlyTheMaskedFilesAndEndsTheProgram) {
    open_leave_form();
    EXPECT_EQ(clerk.text("txt_nom_arch"), name + ".ZIP");
    clerk.click("CMDCopy_ahora");
    expect_completion(default_folder);
    EXPECT_TRUE(clerk.exit_status());

    const Files archived = unpacked(default_folder + name + ".ZIP");
    // Equality covers names and bytes, so an extra file fails the test as surely as a missing or
    // altered one.
    EXPECT_EQ(archived, files_in(folder, R"((CN|PL|AF|IN)_.*\.(DBF|CDX)|CN_.*\.FPT)"));
    // These two look for known text, since the comparison above would also pass if the tables on
    // both sides lacked it.
    EXPECT_TRUE(archived.at("CN_EMPRESAS.DBF").contains("01-EMPRE"));
    EXPECT_TRUE(archived.at("CN_CODIG.DBF").contains("NDOR S.R.L."));
    EXPECT_EQ(files_in(default_folder).size(), 1);
}

TEST_F(Backups, OpeningClearsLeftoversAndOneInUseDoesNotBarTheWayOut) {
    for (const char* table : {"CN_PDOS", "CN_TDOS"})
        dbf::create_table<IN_DBFS>(folder, table, {{"SOBRANTE"}});
    // Holding this table open keeps it from being cleared. The message must name it, yet CN_PDOS
    // must still be emptied and the way out stay open.
    tables.open("CN_TDOS");
    open_leave_form();
    EXPECT_THAT(clerk.take_message(), HasText("CN_TDOS"));
    clerk.click("CMDMas_tarde");

    EXPECT_TRUE(clerk.exit_status());
    EXPECT_FALSE(read_file(folder + "/CN_PDOS.DBF").contains("SOBRANTE"));
    EXPECT_EQ(files_in(folder, "BACKUPX.*|CN_EMPRESAS.*"), Files{});
    // The default folder is made only when a copy is, so putting the backup off leaves no trace of
    // it.
    EXPECT_FALSE(QFile::exists(default_folder));
}

TEST_F(Backups, AChosenFolderMustBePickedAndStillExist) {
    const QString target = elsewhere.filePath("mis copias/");
    QDir().mkpath(target);
    open_backup_form();
    clerk.click("OPG_BACKUP.Option2");
    clerk.click("CMDCopy_ahora");
    clerk.expect_message("SELECCIONE LA RUTA PARA EL RESPALDO DE LOS DATOS ",
                         "DIRECTORIO(Carpeta) inexistente");

    browse_to(target);
    clerk.photograph("cn_backn_chosen");
    // The folder vanishes after it was picked, which shows that the check is made when copying and
    // not only when browsing. Once it is back, the same choice works without browsing again.
    QDir().rmdir(target);
    clerk.click("CMDCopy_ahora");
    clerk.expect_message("NO EXISTE LA RUTA ( " + target + " )", "NO EXISTE DIRECTORIO");
    EXPECT_EQ(clerk.focus(), "cmd_examinar");

    QDir().mkpath(target);
    clerk.click("CMDCopy_ahora");
    expect_completion(target);
    EXPECT_EQ(clerk.window(), "main");
    // A copy on demand takes only the CN and IN tables and indexes, so the PL, AF and FPT decoys
    // stay out here.
    EXPECT_EQ(unpacked(target + name + ".ZIP"), files_in(folder, R"((CN|IN)_.*\.(DBF|CDX))"));
}

TEST_F(Backups, AFolderTypedInCapitalsIsFound) {
    const QString target = elsewhere.filePath("Mis Copias/");
    QDir().mkpath(target);
    open_backup_form();
    clerk.click("OPG_BACKUP.Option2");
    // The whole path is put in capitals, not just the last folder. The box must then show the
    // spelling found on disk.
    browse_to(upper(target));
    EXPECT_EQ(clerk.text("txt_rutae_"), target);
    clerk.click("CMDCopy_ahora");
    expect_completion(target);
    EXPECT_TRUE(QFile::exists(target + name + ".ZIP"));
}

TEST_F(Backups, AFloppyIsEstimatedAskedForAndWritten) {
    // This folder plays the floppy drive. While it does not exist there is no disk in the drive,
    // and making it further down is the act of inserting one.
    const QString floppy = elsewhere.filePath("A");
    open_backup_form(floppy);
    clerk.click("OPG_BACKUP.Option3");
    clerk.photograph("cn_backn_floppy");
    EXPECT_EQ(clerk.text("lbl_disks"), "Es necesario (1)  Disquete(s) VACIO(S)");
    EXPECT_TRUE(clerk.visible("Img_disk1") && !clerk.visible("Img_disk2"));
    // Choosing the floppy writes a trial archive of the CN tables into the data folder to estimate
    // the size. It must be gone after the real copy.
    EXPECT_EQ(unpacked(folder + "/BACKUPX.ZIP"), files_in(folder, R"(CN_.*\.DBF)"));

    copy_to_floppy();
    clerk.expect_message("Inserte Disquete (Vacio) en la Unidad de Disco (A:)", "Disco 3 ½ (A:)",
                         Icon::information);
    QDir().mkpath(floppy);
    copy_to_floppy();
    expect_completion("Disco 3 ½ (A:)");
    EXPECT_TRUE(QFile::exists(floppy + '/' + name + ".ZIP"));
    EXPECT_FALSE(QFile::exists(folder + "/BACKUPX.ZIP"));
}

TEST_F(Backups, TheEstimateFollowsTheFloppyOptionAndAnArchiveGivesTheMenuBack) {
    open_backup_form(elsewhere.filePath("A"));
    EXPECT_EQ(clerk.text("txt_nom_arch"), name + ".ZIP");
    clerk.click("OPG_BACKUP.Option3");
    EXPECT_TRUE(clerk.visible("lbl_tamanio") && clerk.visible("Img_disk1"));
    clerk.click("OPG_BACKUP.Option1");
    EXPECT_FALSE(clerk.visible("lbl_tamanio") || clerk.visible("lbl_disks") || clerk.visible("Img_disk1"));
    EXPECT_TRUE(clerk.visible("lbl_ruta"));
    // The first trial archive is removed so that finding one again proves that choosing the floppy
    // a second time makes a new one.
    QFile::remove(folder + "/BACKUPX.ZIP");
    clerk.click("OPG_BACKUP.Option3");
    EXPECT_TRUE(QFile::exists(folder + "/BACKUPX.ZIP")) << "a new trial archive";

    clerk.click("CMDCopy_ahora");
    clerk.answer_no("Inserte Disquete (Vacio) en la Unidad de Disco (A:) \n\nDesea Continuar  ?",
                    "Copia de Respaldo de la Información");
    EXPECT_EQ(clerk.window(), "cn_backn");
    EXPECT_EQ(clerk.focus(), "CMDMas_tarde");
    EXPECT_TRUE(clerk.visible("Img_disk1")) << "the floppy stays chosen";

    clerk.click("OPG_BACKUP.Option1");
    // The clock moves from 14:07:09 to 14:08:10. The open form keeps the name it already showed,
    // and only a form opened afterwards takes the new time.
    now = now.addSecs(61);
    clerk.click("CMDCopy_ahora");
    expect_completion(default_folder); // the file that the box named, a minute ago
    EXPECT_EQ(names_in(default_folder, ".*"), QStringList{name + ".ZIP"});
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_TRUE(main_window()->findChild<QAction*>("cn_backn")->isEnabled());
    open_backup_form();
    EXPECT_EQ(clerk.text("txt_nom_arch"), "IN_011607_050317_140810.ZIP");
}

TEST(FloppyEstimates, EachFloppyHoldsLessThan1400Kilobytes) {
    // The sizes pin rounding to the nearest kilobyte, then one floppy more than the full 1400s.
    // 1399 KB and 511 bytes counts as 1399 and needs one; one byte more counts as 1400 and needs
    // two. 6999 KB gives 4 + 1 = 5, and 7000 KB would need a sixth, which is refused.
    const std::map<qint64, int> floppies{
        {0, 1}, {1399 * 1024 + 511, 1}, {1399 * 1024 + 512, 2}, {5600 * 1024, 5}, {6999 * 1024, 5}};
    for (const auto& [bytes, count] : floppies) EXPECT_EQ(floppies_for(bytes)->floppies, count) << bytes;
    EXPECT_TRUE(floppies_for(7000 * 1024).refusal());
}

/// The archivers write in a folder of this user's own, gone once the archive has been put in its place.
void expect_private(const QString& archive, const QString& stem) {
    // The archiver is handed a path without an extension and adds its own. Call this only after
    // the copy has ended, since the folder must already be gone.
    EXPECT_EQ(QFileInfo(archive).fileName(), stem);
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(archive).path())) << qPrintable(archive);
}

TEST_F(Backups, TheOutsideArchiverGetsItsWordsWhole) {
    // The blank, the dollar sign and the semicolon would break the path or change it if a shell
    // ever read it.
    const QString target = elsewhere.filePath("a $b; c/");
    QDir().mkpath(target);
    stand_in_archiver(R"(echo volume > "$3.part1.rar")");
    open_leave_form();
    EXPECT_EQ(clerk.text("txt_nom_arch"), name + ".RAR");
    clerk.click("OPG_BACKUP.Option2");
    browse_to(target);
    clerk.click("CMDCopy_ahora");
    expect_completion(target, ".RAR");
    // It works in a copy of its own, gone once it is done.
    const QStringList words = archiver_words();
    // The script reports its folder with links resolved, so the data folder is resolved as well
    // before the two are compared.
    EXPECT_NE(words[0], QDir(folder).canonicalPath());
    EXPECT_FALSE(QFileInfo::exists(words[0]));
    // For a chosen folder -V comes before the archive's path, which makes that path $3. Copies to
    // the default folder and trial archives go without -V, so scripts for those use $2.
    EXPECT_EQ(words.mid(1, 2), QStringList({"A", "-V"}));
    expect_private(words[3], name);
    // The files arrive as single names in sorted order, not as masks that the archiver would
    // expand for itself.
    EXPECT_EQ(words.mid(4), names_in(folder, R"((CN|PL|AF|IN)_.*\.(DBF|CDX)|CN_.*\.FPT)"));
}

TEST_F(Backups, NeitherArchiveFollowsALinkOutOfTheFolder) {
    write_file(elsewhere.filePath("privado"), "clave del banco");
    QFile::link(elsewhere.filePath("privado"), folder + "/IN_LINK.DBF");
    const auto expect_plain_files = [&](const Files& archived) {
        Files plain = files_in(folder, R"((CN|IN)_.*\.(DBF|CDX))");
        // The listing follows the link and would count it as a file, so it is taken out of what is
        // expected.
        plain.erase("IN_LINK.DBF");
        // Comparing inside EXPECT_TRUE makes a failure print the file names instead of whole
        // tables.
        EXPECT_TRUE(archived == plain) << qPrintable(QStringList(names_in(archived)).join(' '));
    };

    const QString left_out = folder + "/IN_LINK.DBF";
    open_backup_form();
    clerk.click("CMDCopy_ahora");
    expect_completion(default_folder, ".ZIP", left_out);
    expect_plain_files(unpacked(default_folder + name + ".ZIP"));

    // Like WinRAR, it reads what a link points at and takes masks in any case.
    stand_in_archiver(R"(archive="$2"; shift 2
bash -O nocaseglob -O nullglob -c 'tar -chf "$0.rar" $@' "$archive" "$@")");
    // The script just installed expands masks and follows links, so the private text would land in
    // the archive if the program passed it a mask or left the link within its reach.
    open_backup_form();
    clerk.click("CMDCopy_ahora");
    expect_completion(default_folder, ".RAR", left_out);
    const ScratchFolder into;
    output_of("tar", {"-xf", default_folder + name + ".rar", "-C", into.path()});
    expect_plain_files(files_in(into.path()));
}

TEST_F(Backups, AFailedArchiverIsReportedAndTheEarlierArchiveSurvives) {
    QDir().mkpath(default_folder);
    write_file(default_folder + name + ".rar", "earlier");
    stand_in_archiver("exit 1");
    open_backup_form();
    clerk.click("OPG_BACKUP.Option3");
    clerk.expect_message("No Existe el Archivo Comprimido BACKUPX.RAR", "Archivo Inexistente",
                         Icon::information);
    EXPECT_EQ(archiver_words()[1], "A");
    expect_private(archiver_words()[2], "BACKUPX");
    EXPECT_EQ(archiver_words().mid(3), names_in(folder, R"(CN_.*\.DBF)"));

    clerk.click("OPG_BACKUP.Option1");
    // Three ways to fail: a partial file with an error status, success reported without a file,
    // and death by a signal. An exit status of 0 alone is not enough, nor is the presence of a
    // file.
    for (const char* commands : {R"(echo half > "$2.rar"; exit 5)", "exit 0", "kill -9 $$"}) {
        stand_in_archiver(commands);
        clerk.click("CMDCopy_ahora");
        EXPECT_THAT(clerk.take_message(), HasText("no creó el archivo " + default_folder + name)) << commands;
        // The next round clicks in this same form, so there is no point in going on if it has
        // closed.
        ASSERT_EQ(clerk.window(), "cn_backn");
        EXPECT_EQ(files_in(default_folder), (Files{{name + ".rar", "earlier"}}));
    }

    stand_in_archiver(R"(echo later > "$2.rar")");
    clerk.click("CMDCopy_ahora");
    expect_completion(default_folder, ".RAR");
    EXPECT_EQ(files_in(default_folder), (Files{{name + ".rar", "later\n"}}));
    expect_private(archiver_words()[2], name);
    EXPECT_EQ(archiver_words().mid(3), names_in(folder, R"((CN|IN)_.*\.(DBF|CDX))"));
}

TEST_F(Backups, ACompanyCodeCannotLeadTheArchiveOutOfItsFolder) {
    tables.write<EMPRESAS>([](Write& write) { write.set<&EMPRESAS::cod_emp>(1, "//"); });
    // With the code "//" the name begins "IN_//", which would lead into this folder. It is made
    // beforehand so that a missing folder cannot be what stops the copy.
    QDir().mkpath(default_folder + "IN_");
    open_backup_form();
    clerk.click("CMDCopy_ahora");
    EXPECT_THAT(clerk.take_message(), HasText("no es un nombre de archivo válido"));
    EXPECT_EQ(clerk.window(), "cn_backn");
    EXPECT_EQ(files_in(default_folder + "IN_"), Files{});
}

TEST_F(Backups, NobodySavesWhileTheFilesAreReadAndAFailedZipLeavesTheEarlierOne) {
    const Globals globals{.folder = folder};
    const Backup backup(globals, Backup::Occasion::on_demand, {});
    int pulses = 0;
    backup.make(BackupTarget::chosen_folder, elsewhere.path(), name, [&] {
        ++pulses;
        // The lock cannot be had during any pulse, so the backup is holding it while it reads.
        EXPECT_FALSE(dbf::Journal(folder).try_lock());
    });
    // Without a single pulse the check inside the callback would never have run.
    EXPECT_GT(pulses, 0);

    const Files earlier = files_in(elsewhere.path());
    // The archive reads the files it opened, so a table must be cut short under it to make it fail.
    const auto cut_a_table = [&] { QFile::resize(folder + "/IN_UNID.DBF", 0); };
    // This uses the same name as the copy before, so a partial file put in its place, or left
    // beside it, would show in the comparison below.
    EXPECT_THROW(backup.make(BackupTarget::chosen_folder, elsewhere.path(), name, cut_a_table), Failure);
    EXPECT_EQ(files_in(elsewhere.path()), earlier);
}

// Another user may make a folder of the drive a link to one of the clerk's own, outside the shared tree.
TEST_F(Backups, AChosenFolderInTheDriveIsReachedWithoutFollowingALink) {
    const QString link = drive.filePath("RESPALDO");
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));
    const Files before = files_in(elsewhere.path());
    const Globals globals{.folder = folder, .drive = Drive::of_year(folder)};
    EXPECT_THAT(
        [&] {
            Backup(globals, Backup::Occasion::on_demand, {})
                .make(BackupTarget::chosen_folder, link, name, {});
        },
        testing::Throws<Failure>(testing::Property(&Failure::text, HasText("No se usa la carpeta " + link))));
    EXPECT_EQ(files_in(elsewhere.path()), before);
}

TEST_F(Backups, AFileSwappedForALinkOnceTheFolderIsListedIsNeverArchived) {
    const QString secret = elsewhere.filePath("privado");
    write_file(secret, "clave del banco");
    const QString swapped = folder + "/IN_UNID.DBF";
    const QByteArray original = read_file(swapped);
    // The link is made only if the table was removed, because a link cannot be created over an
    // existing file.
    const auto swap = [&] { QFile::remove(swapped) && QFile::link(secret, swapped); };
    const auto put_back = [&] {
        // The link has to go first, or writing would pass through it and overwrite the private
        // file instead.
        QFile::remove(swapped);
        write_file(swapped, original);
    };
    const QString target = elsewhere.filePath("respaldo");
    QDir().mkpath(target);
    const Globals globals{.folder = folder};
    // Each finds the archiver anew.
    const auto make = [&](const dbf::Progress& progress = {}) {
        Backup(globals, Backup::Occasion::on_demand, {})
            .make(BackupTarget::chosen_folder, target, name, progress);
    };
    const auto refused_at_the_open = [&] {
        const Files before = files_in(target);
        FaultyDisk disk(folder.toStdU16String());
        // The plan sees each disk call before it happens. At the first open of the table it swaps
        // in the link and returns no fault, so the real open goes ahead and meets the link. The
        // flag keeps later opens from swapping again.
        disk.plan = [&, done = false](std::string_view call, const std::string& file) mutable {
            if (!done && call == "open" && file == "IN_UNID.DBF") done = (swap(), true);
            return std::optional<dbf::os::Fault>{};
        };
        EXPECT_THAT(make, testing::Throws<Failure>(
                              testing::Property(&Failure::text, HasText("No se usa " + swapped))));
        put_back();
        EXPECT_EQ(files_in(target), before);
    };
    const auto expect_archived_as_listed = [&](const Files& archived) {
        EXPECT_EQ(archived.at("IN_UNID.DBF"), original);
        for (const auto& [file, bytes] : archived)
            EXPECT_FALSE(bytes.contains("clave del banco")) << qPrintable(file);
    };

    refused_at_the_open();
    // Swapped once opened, while the archive is written, it is archived as it was opened.
    make([&, done = false]() mutable {
        // The first pulse comes when the tables are already open, so the archive must hold the
        // original bytes even though the name now leads elsewhere.
        if (!done) done = (swap(), true);
    });
    put_back();
    expect_archived_as_listed(unpacked(target + '/' + name + ".ZIP"));

    // Like WinRAR it reads what a link points at; it meets the swap while it runs.
    stand_in_archiver(R"(archive="$3"; shift 3
rm "$YEAR/IN_UNID.DBF" && ln -s "$SECRET" "$YEAR/IN_UNID.DBF"
tar -chf "$archive.rar" "$@")");
    // The script learns the two paths from the environment because its arguments name only the
    // archive and the files.
    qputenv("YEAR", folder.toUtf8());
    qputenv("SECRET", secret.toUtf8());
    refused_at_the_open();
    // The script swaps the table in the data folder but reads its files from its own working
    // folder, so the swap must not reach the archive.
    make();
    put_back();
    const ScratchFolder into;
    output_of("tar", {"-xf", target + '/' + name + ".rar", "-C", into.path()});
    expect_archived_as_listed(files_in(into.path()));
}

} // namespace

// The archive's name is known ahead, so another user may plant a link that points nowhere, or a pipe, at it.
// The archiver writes only in its own folder, and the archive takes the planted name's place.
TEST_F(Backups, AnArchiveNameTakenByALinkOrAPipeIsReplaced) {
    QDir().mkpath(default_folder);
    const QString archive = default_folder + name + ".rar";
    const QString target = elsewhere.filePath("suyo.rar");
    stand_in_archiver(R"(echo archived > "$2.rar")");
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a link");
        // The second round starts by removing the first round's archive, since mkfifo fails on a
        // name that is taken.
        QFile::remove(archive);
        if (pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(archive).constData(), 0666), 0);
        } else {
            ASSERT_TRUE(QFile::link(target, archive));
        }
        open_backup_form();
        clerk.click("CMDCopy_ahora");
        expect_completion(default_folder, ".RAR");
        // Had anything been written through the planted link, this file would now exist.
        EXPECT_FALSE(QFileInfo::exists(target));
        // A pipe or a link to nowhere would not be listed at all, so this match shows that the
        // planted name now leads to a real file.
        EXPECT_EQ(files_in(default_folder), (Files{{name + ".rar", "archived\n"}}));
    }
}
