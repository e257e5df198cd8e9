// The installed programs, used as on a firm's first day.

#include "tests/journey/desktop.h"

namespace {

using Files = QMap<QString, QByteArray>;

// These are searched for as regular expressions anywhere in a title. The company is typed in small
// letters, but Caps Lock is on, so its window shows capitals.
constexpr auto chooser = "Empresas y gestiones";
constexpr auto document_screen = "MODULO : Inventarios";
constexpr auto record_saved = "Entra de datos";
constexpr auto main_window = "FERRETERIA EL CONDOR     GESTION: 2016";

// Without masks all the plain files of the folder itself are read, none from its subfolders. The
// map is sorted by name, so the keys of two folders can be compared directly.
Files files_of(const QString& folder, const QStringList& masks = {}) {
    Files files;
    for (const QFileInfo& file : QDir(folder).entryInfoList(masks, QDir::Files)) {
        files[file.fileName()] = read_file(file.filePath());
    }
    return files;
}

class Journey : public testing::Test {
protected:
    // Keys go to whichever window has the keyboard, so nothing more may be typed before the window
    // they are meant for has come.
    void press_for(const QString& keys, const QString& title) {
        desktop.press(keys);
        desktop.wait_for(title);
    }

    void install() {
        QProcess& setup = desktop.start(program_path("setup"), {drive.path(), "--programs", programs.path()});
        desktop.wait_for("Instalación de TOL-VUR");
        // The password is typed twice here and once more by open_year_and_log_in().
        desktop.type("secreto\nsecreto\n\n");
        desktop.wait_for_end(setup);
    }

    QProcess& start_launcher() {
        QProcess& launcher = desktop.start(programs.filePath("launcher"));
        desktop.wait_for(chooser);
        return launcher;
    }

    // Two screens follow each other whose titles differ only in the accent: ADICIÓN, then ADICION.
    // The launcher ends by itself after the addition, so whoever goes on must start another.
    void create_company() {
        QProcess& launcher = start_launcher();
        press_for("alt+e", "ADICIÓN DE UNA NUEVA EMPRESA");
        desktop.type("ferreteria el condor\nav. arce 2020\n2441122\n1020304050\nla paz\n\n2016\n\n\n");
        desktop.wait_for("ADICION DE UNA NUEVA EMPRESA");
        press_for("alt+s", "Adición de una Empresa");
        desktop.press("Return");
        desktop.wait_for_end(launcher);
    }

    void open_year_and_log_in() {
        press_for("Return Return", "^TOL-VUR$");
        // The date 15032016 fills its field and needs no Enter, so the rate 6.96 follows at once.
        // The archive is later searched for that rate in CN_TC.DBF.
        desktop.type("150320166.96\n\nadmin\nsecreto\n\n");
        desktop.wait_for(main_window);
    }

    /// Both are counted from 0, without the separators.
    void choose_option(int popup, int option, const QString& title) {
        // For popup 1 and option 0 this presses "alt+i Down Right Return"; for popup 0 and option
        // 6, "alt+i Right", six times Down, then Return.
        desktop.press("alt+i" + QString(" Down").repeated(popup) + " Right" +
                      QString(" Down").repeated(option) + " Return");
        desktop.wait_for(title);
    }

    /// In the list that is in front, whose title is `list`.
    void add_record(const QString& list, const QString& keys) {
        desktop.press("alt+a");
        desktop.type(keys);
        // Saving brings a message in front of the list; Return dismisses it, and only then does
        // the list take keys again.
        press_for("alt+g", record_saved);
        press_for("Return", list);
    }

    // The category and the subcategory do not exist yet, so each is added from within its look-up
    // and then chosen there. No item code is typed; buy(), sell() and the kardex rely on its being
    // 1-1-0001.
    void create_item() {
        const QString items = "Adición de Items";
        choose_option(1, 0, items);
        press_for("alt+a", "^CATEGORIAS");
        add_record("^CATEGORIAS", "construccion");
        press_for("Return", items);
        press_for("Return", "^SUB CATEGORIA");
        add_record("^SUB CATEGORIA", "obra gruesa");
        press_for("Return", items);
        desktop.type("cemento portland ip-30\nk");
        press_for("alt+g", record_saved);
        press_for("Return", items);
        press_for("alt+s", main_window);
    }

    void create_parties() {
        const struct {
            const char* title;
            const char* keys;
        } lists[] = {{"^CLIENTES", "constructora illimani"},
                     {"^PROVEEDORES", "importadora andina"},
                     {"^PERSONAL", "mamani\nquispe\njuan"}};
        // The option is the position in the array, so the rows must stand in the order of the
        // menu.
        for (int option = 0; const auto& [title, keys] : lists) {
            choose_option(2, option++, title);
            add_record(title, keys);
            press_for("alt+s", main_window);
        }
    }

    /// From the button of a party or person, through the first row of its look-up, to the next control.
    void choose_first(const QString& title) {
        press_for("Return", title);
        press_for("Return Left Return", document_screen);
        desktop.press("Tab");
    }

    void save_document_and_leave() {
        // The anchors matter: the title of the document screen itself contains "Inventarios", so
        // without them the wait would be over before the message had come. The next message
        // differs from this one only in the last letter.
        press_for("alt+g", "^Inventarios$");
        press_for("alt+s", "^Inventario$");
        press_for("Return", document_screen);
        press_for("Escape", "^Entrada de Items");
        press_for("alt+s", main_window);
    }

    void buy() {
        choose_option(0, 1, document_screen);
        desktop.type("\n \n4521\n15032016\n\ncompra de marzo\nc\n");
        choose_first("^PROVEEDOR");
        // A hundred units for 5000 in all. The expected kardex is worked out from these two
        // numbers.
        desktop.type("\nm\nm\n1-1-0001\n100\n5000\n");
        save_document_and_leave();
    }

    void sell() {
        choose_option(0, 6, document_screen);
        desktop.type("\n \n9001\n15032016\n\nventa en tienda\nv\n");
        // A sale asks for the customer and then twice for a person, and the same first person
        // serves for both.
        for (const char* lookup : {"^CLIENTES", "^PERSONAL", "^PERSONAL"}) choose_first(lookup);
        desktop.type("1-1-0001\n30\n70\n");
        save_document_and_leave();
    }

    /// With no printer, the printer dialog offers a PDF file.
    QString printed_kardex() {
        const QString screen = "^Kardex";
        choose_option(4, 2, screen);
        desktop.type("1-1-0001\n");
        press_for("alt+v", "^Vista previa");
        press_for("Escape", "^Imprimir");
        desktop.press("Return");
        // The printer dialog's file goes to the folder the programs were started in, which is the
        // home folder.
        const QString pdf = desktop.home().filePath("in_karde.pdf");
        // The file may exist before it is complete. It is read only after the screen has come back
        // and been left.
        desktop.wait_until(pdf, [&] { return QFile::exists(pdf); });
        desktop.wait_for(screen);
        press_for("alt+c", main_window);
        return pdf_text(pdf).simplified();
    }

    void leave_with_a_backup() {
        // Leaving the main window offers the backup, and once it is made the launcher's list is in
        // front again.
        press_for("alt+l", "Copia de Seguridad");
        press_for("alt+o", "Copia de Respaldo");
        press_for("Return", chooser);
    }

    void expect_the_archive_to_hold_the_tables() {
        const QFileInfoList archives = QDir(year + "/BACKUP").entryInfoList(QDir::Files);
        ASSERT_EQ(archives.size(), 1);
        EXPECT_THAT(archives[0].fileName().toStdString(),
                    testing::MatchesRegex("IN_011601_[0-9_]{13}\\.ZIP"));
        const ScratchFolder unpacked;
        output_of("unzip", {"-q", archives[0].filePath(), "-d", unpacked.path()});

        const Files archived = files_of(unpacked.path());
        // The archive must hold just the files these masks find. Tables without one of the four
        // prefixes, such as EMPRESAS or FC_CODIG, are not in it.
        const Files masked = files_of(year, {"CN_*.DBF", "CN_*.CDX", "CN_*.FPT", "PL_*.DBF", "PL_*.CDX",
                                             "AF_*.DBF", "AF_*.CDX", "IN_*.DBF", "IN_*.CDX"});
        // The names are compared first because a difference there is printed, while the next line
        // tells only that some bytes differ.
        EXPECT_EQ(archived.keys(), masked.keys());
        EXPECT_TRUE(archived == masked);
        EXPECT_TRUE(archived["CN_EMPRESAS.DBF"].contains("FERRETERIA EL CONDOR"));
        EXPECT_TRUE(archived["CN_TC.DBF"].contains("6.96"));
        EXPECT_TRUE(archived["IN_GLOSA.DBF"].contains("VENTA EN TIENDA"));
    }

    // The order of the members counts: `year` is built from `drive`, and `desktop`, declared last,
    // is destroyed first, which ends the programs before the folders they use go.
    ScratchFolder drive;
    ScratchFolder programs;
    QString year = drive.filePath("PEL-VURV/01-EMPRE/2016");
    Desktop desktop;
};

} // namespace

TEST_F(Journey, FromInstallationToAWorkingCompanyAndBack) {
    install();
    create_company();

    QProcess& launcher = start_launcher();
    open_year_and_log_in();
    create_item();
    create_parties();
    buy();
    sell();
    // The 100 units bought for 5000 are carried at 4,350, which is 43.50 each. After 30 are sold,
    // 70 remain, and 70 x 43.50 = 3,045.
    EXPECT_THAT(printed_kardex(), testing::AllOf(HasText("CEMENTO PORTLAND IP-30"), HasText("4,350.000"),
                                                 HasText("3,045.000")));
    leave_with_a_backup();
    expect_the_archive_to_hold_the_tables();

    desktop.press("alt+s");
    desktop.wait_for_end(launcher);
}

// Every user of the company may write the tree. A program that one of them leaves there, at the year's copy
// or the template's, or a register and a year planted where the launcher is started, is never run: the
// installation's programs are.
TEST_F(Journey, NothingInTheTreeNorWhereTheLauncherStartsIsRun) {
    // The planting has to wait for the company: it overwrites the copy of the program that came
    // with the year. Each planted script would leave a line in the marker file when run.
    install();
    create_company();
    const QString marker = drive.filePath("marker");
    const QByteArray script = "#!/bin/sh\necho planted >> '" + marker.toUtf8() + "'\n";
    const QString planted = desktop.home().filePath("01-EMPRE/2016");
    QDir().mkpath(planted);
    for (const QString& program : {year + "/PEL-VURV.EXE", drive.filePath("PEL-VURV/FILES/PEL-VURV.EXE"),
                                   drive.filePath("PEL-VURV/launcher"), planted + "/PEL-VURV.EXE"}) {
        write_file(program, script);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // With the register beside the planted year, the folder where the launcher starts looks like
    // an installation of its own.
    QFile::copy(drive.filePath("PEL-VURV/EMPRESAS.DBF"), desktop.home().filePath("EMPRESAS.DBF"));

    QProcess& launcher = start_launcher();
    open_year_and_log_in();
    leave_with_a_backup();
    desktop.press("alt+s");
    desktop.wait_for_end(launcher);
    EXPECT_FALSE(QFileInfo::exists(marker));
    // The year was opened and backed up although its own copy of the program is now a script.
    EXPECT_EQ(QDir(year + "/BACKUP").entryList(QDir::Files).size(), 1);
}

// Every user of the company may write the folders that hold the programs, and Qt would read a qt.conf and
// load plugins there, running that user's code as the clerk.
TEST(QtPlugins, AreNeverLoadedFromTheProgramsFolders) {
    for (const auto& [program, folder] :
         {std::pair{"launcher", "PEL-VURV"}, std::pair{"PEL-VURV.EXE", "PEL-VURV/01-EMPRE/2016"}}) {
        SCOPED_TRACE(program);
        const ScratchFolder drive;
        const QString own = drive.filePath(folder);
        QDir(own).mkpath("plugins/platforms");
        QDir(own).mkpath("platforms");
        QDir(own).mkpath("imageformats");
        // If Qt read this file, it would look for its plugins below the program's folder.
        write_file(own + "/qt.conf", ("[Paths]\nPrefix=" + own + "\nPlugins=" + own + "/plugins\n").toUtf8());
        QFile::copy(program_path(program), own + '/' + program);

        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // This makes Qt print each folder it searches for plugins, and the offscreen platform
        // spares the test a display.
        environment.insert("QT_DEBUG_PLUGINS", "1");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        run.setProcessEnvironment(environment);
        run.setWorkingDirectory(own);
        run.start(own + '/' + program, {});
        ASSERT_TRUE(run.waitForStarted());
        // A program that shows a window does not end by itself, so it gets three seconds to look
        // for its plugins and is then killed. The second wait collects the rest of its output.
        run.waitForFinished(3000);
        run.kill();
        run.waitForFinished();
        const std::string said = run.readAllStandardError().toStdString();
        // Without this check the next one would also pass if Qt had printed nothing at all.
        EXPECT_THAT(said, testing::HasSubstr("checking directory path")) << "Qt said nothing of its plugins";
        EXPECT_THAT(said, testing::Not(testing::HasSubstr(own.toStdString())));
    }
}
