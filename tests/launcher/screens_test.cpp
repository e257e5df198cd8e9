/*
 * Drives the launcher's windows as a clerk would, by keys, clicks and answers, and checks the
 * messages, the exit status, the register and the folders that result. A test first prepares
 * companies on disk through the Installation fixture, then starts the launcher against the
 * programs' folder, whose setting leads to the root. Upkeep that succeeds ends the launcher with
 * exit status 0, so a test that goes on must start it again. Changes by other users are played by
 * writing to the register behind an open form, by swapping folders for links, or by a second
 * process that holds a year.
 */
#include "inventory/shell/rules/start_up.h"
#include "launcher/rules/deletion.h"
#include "launcher/screens/program.h"
#include "platform/dbf/file.h"
#include "tests/driver/clerk.h"
#include "tests/launcher/installation.h"

#include <QScreen>
#include <QWindow>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace testing;

// The clerk is given the whole text, blanks included. The question for a new company has one blank
// after SOFTWARE where the others have two, hence `gap`.
QString warning(const QString& question, const QString& gap = "  ") {
    return "ADVERTENCIA!!!         \n\nSi el SOFTWARE" + gap +
           "\"TOL-VUR\" está  \ntrabajando en RED de Computadoras, \ndeben abandonar los demas usuarios.  \n\n" +
           question;
}

// The clerk belongs to the derived class, so it is destroyed before the scratch folders of the
// base that the launcher works in.
class Launcher : public Installation {
protected:
    void start() {
        clerk.start([this] { return run_launcher(programs.path()); });
    }
    // Leaves company 01 with the years 2015 and 2016 and company 02 with 2018. That is five
    // records: one of kind T for each company and one for each year.
    void start_with_two_companies() {
        create(company("FERRETERÍA EL CÓNDOR S.R.L.", 2016, 2, 1020304050));
        add_year("01", 2015);
        create(company("Almacén 2001", 2018));
        start();
    }
    // No window is in front while a year's program runs. A test that opened a year waits here
    // before it reads `started` or takes the next message.
    void wait_for_a_window() {
        clerk.wait_until([this] { return clerk.front_window() != nullptr; });
    }
    // The message has to be taken first: the launcher ends only once it is answered.
    void expect_end_after(const QString& text) {
        EXPECT_THAT(clerk.take_message(), HasText(text));
        EXPECT_EQ(clerk.exit_status(), 0);
    }
    QStringList years() { return clerk.column(0, "List2"); }
    // The deletion form must already be open with its company. Both questions have to be answered
    // yes, in this order, before anything is deleted.
    void confirm_deletion() {
        clerk.click("CMD_Aceptar");
        clerk.answer_yes(warning("Desea borrar la empresa realmente  ?"), "BORRAR EMPRESA", Icon::stop);
        clerk.answer_yes(
            "ADVERTENCIA!!!         \n\nANTES DE BORRAR EMPRESA DEBE OBTENER UN BACKUP (COPIA DE SEGURIDAD).  \n"
            "LA COPIA DE SEGURIDAD DEBE SER DE TODAS LAS GESTIONES DE LA EMPRESA, \n"
            "(Ejem. 2013, 2014, 2015 ....201X)  \n\nDesea borrar la empresa realmente  ?",
            "BORRAR EMPRESA", Icon::stop);
    }

    Clerk clerk;
};

} // namespace

// The root is the installation's, wherever the launcher is started: another user may plant a register and a
// year where a clerk starts it.
TEST_F(Launcher, OpensTheInstallationsRegisterAndSaysWhenThereIsNone) {
    create(company("PROPIA"));
    const QString planted = drive.filePath("plantado");
    QDir().mkpath(planted + "/01-EMPRE/2016");
    dbf::create_table<EMPRESAS>(planted);
    // The planted register is a plausible one: its company has the same code 01 and names a year
    // that exists beside it, so only the name tells which register was opened.
    Tables(planted).write<EMPRESAS>([](Write& write) {
        write.append(EMPRESAS{.tit = "T",
                              .cod_emp = "01",
                              .dir1 = "PEL-VURV",
                              .sdir1 = "01-EMPRE",
                              .sdir2 = "2016",
                              .empresa = "AJENA"});
    });
    write_file(planted + "/01-EMPRE/2016/PEL-VURV.EXE", "#!/bin/sh\necho ajeno > ../../../ajeno\n");
    {
        // The working folder stays the planted one until the launcher has ended. The chooser must
        // list 01 PROPIA from the installation's setting, not 01 AJENA from the folder it was
        // started in.
        const dbf::InFolder in_planted(planted);
        start();
        EXPECT_THAT(clerk.column(0), ElementsAre("01  PROPIA"));
        clerk.click("Command3");
        EXPECT_EQ(clerk.exit_status(), 0);
    }

    // The first setting has no line for the root, so the message names the setting file. The
    // second points to the FILES folder instead of the root, so the message speaks of the
    // register. Both end with exit status 1.
    for (const auto& [setting, told] :
         {std::pair{QByteArray("[TOL-VUR]\n"), QString(installation_setting_name)},
          std::pair{"raiz=" + QFile::encodeName(path("FILES")) + '\n', QString("registro de empresas")}}) {
        write_file(programs.filePath(installation_setting_name), setting);
        start();
        EXPECT_THAT(clerk.take_message(), HasText(told));
        EXPECT_EQ(clerk.exit_status(), 1);
    }
    // `ajeno` would lie three levels above the planted year, which is the drive itself.
    EXPECT_FALSE(QFileInfo::exists(drive.filePath("ajeno")));
}

TEST_F(Launcher, TheSplashIsPaintedUnderItsCaptionAndGoneAtTheChooser) {
    // The splash is already gone when start() returns, so its caption is caught while it is being
    // painted. Returning false lets the event go on to its widget; true would keep the splash from
    // being painted at all.
    struct : QObject {
        bool eventFilter(QObject* target, QEvent* event) override {
            if (event->type() == QEvent::Paint && target->objectName() == "Presenta")
                caption = static_cast<QWidget*>(target)->windowTitle();
            return false;
        }
        QString caption;
    } painted;
    // The filter sits on the application because the splash does not exist yet. Qt drops it when
    // `painted` is destroyed at the end of the test.
    qApp->installEventFilter(&painted);
    // An empty argument gives the default caption TOL-VUR; any other text, here ALMACENES, is
    // shown in its place.
    for (const auto& [argument, caption] : {std::pair{"", "TOL-VUR"}, std::pair{"ALMACENES", "ALMACENES"}}) {
        clerk.start([this, title = argument] { return run_launcher(programs.path(), title); });
        EXPECT_EQ(painted.caption, caption);
        EXPECT_THAT(QApplication::topLevelWidgets(),
                    Not(Contains(Property(&QObject::objectName, "Presenta"))));
        clerk.click("Command3");
    }
}

TEST_F(Launcher, WithoutCompaniesOnlyANewOneAndTheVersionUpdateOpen) {
    // The register is not empty afterwards: its records stay, marked as deleted. They must count
    // as no company at all.
    create(company("BORRADA"));
    (void)delete_company(root, "01");
    start();
    for (const auto& [button, text, title] :
         {std::array{"CMD_Add_Gest", "No existe empresa para adicionar gestión", "Adicionar Gestión"},
          std::array{"CMD_Mod_Emp", "No existe empresa para modificar datos", "Modificación de Datos"},
          std::array{"CMD_Del_Emp", "No existe empresa para borrar", "Borrado de empresa"}}) {
        clerk.click(button);
        clerk.expect_message(text, title, Icon::information);
    }
    clerk.click("List2");
    clerk.type("\n");
    clerk.expect_message("Debe seleccionar la empresa ", "Empresa no Seleccionada");

    // Unlike the three buttons above, this one opens its form without a company. The refusal comes
    // only from the form's own CMD_Actualizar.
    clerk.click("CMD_Act_Ver");
    EXPECT_EQ(clerk.focus(), "CMD_Examinar");
    clerk.click("CMD_Actualizar");
    EXPECT_THAT(clerk.take_message(), HasText("no está disponible"));
    clerk.click("CMD_Cancelar");
    clerk.click("Command3");
    EXPECT_EQ(clerk.exit_status(), 0);
}

TEST_F(Launcher, CreatesACompanyFromTheKeyboardAfterItsChecks) {
    const QString title = "Creación de una nueva empresa";
    // The question is asked before the checks, so each refusal below appears only after a yes, and
    // the form stays open for the next attempt.
    const auto accept = [&] {
        clerk.press(Qt::Key_A, Qt::AltModifier);
        clerk.answer_yes(warning("Desea adicionar una nueva empresa realmente  ?", " "),
                         "ADICION DE UNA NUEVA EMPRESA ó INSTITUCION", Icon::stop);
    };
    start();
    // The focus starts on CMD_Add_Emp when there are no companies, so Enter opens the form.
    clerk.type("\n");
    accept();
    clerk.expect_message("Ingrese Nombre de la Empresa", title, Icon::information);
    // Each line break moves on to the next box: name, address, telephone and NIT. The focus then
    // waits in the city box, where the next text goes without a click.
    clerk.type("MINERA ILLIMANI\nAv. Arce 2020\n2441122\n1020304050\n");
    accept();
    clerk.expect_message("Ingrese Nombre de la Ciudad", title, Icon::information);
    clerk.type("Potosí\n");
    accept();
    clerk.expect_message("Seleccione el año", title, Icon::information);
    clerk.type("3000"); // a full year stays before the list of periods
    EXPECT_EQ(clerk.focus(), "Spinner1");
    clerk.type("\n");
    clerk.expect_message("El año debe estar entre 1900 y 2100.", "Dato no válido", Icon::exclamation);
    clerk.type("2014");
    // The lower limit depends on the period as well as the year: 2014 is refused with the period
    // from July but taken with the one from October.
    clerk.pick("cmbPeriodo", "Julio   - Junio");
    accept();
    clerk.expect_message("NO puede crear una empresa anterior al año 2015 ", title, Icon::stop);
    EXPECT_THAT(records(), IsEmpty());
    clerk.pick("cmbPeriodo", "Octubre - Septiembre");
    accept();
    expect_end_after("confirmar la adición de la Empresa");

    // The folder is named after the year in which the period begins, and has a register of its
    // own. October of 2014 gives 01-EMPRE/2014 and a first day of 2014-10-01.
    const EMPRESAS year = *Tables(path("01-EMPRE/2014")).table<EMPRESAS>().first();
    EXPECT_EQ(
        std::tie(year.empresa, year.dir, year.no_telf, year.no_ruc, year.ciudad, year.fecha_ini),
        std::tuple("MINERA ILLIMANI", "Av. Arce 2020", 2441122, 1020304050, "Potosí", Date(2014, 10, 1)));
}

TEST_F(Launcher, SearchesAndSelects) {
    start_with_two_companies();
    EXPECT_EQ(clerk.rows(),
              (Rows{{"01  FERRETERÍA EL CÓNDOR S.R.L.", "1020304050"}, {"02  Almacén 2001", ""}}));
    EXPECT_THAT(years(), ElementsAre("2015", "2016"));
    // The list of years follows the company under the cursor without an Enter.
    clerk.press(Qt::Key_Down);
    EXPECT_THAT(years(), ElementsAre("2018"));
    // A click in the second column, that of the NIT, leaves the list of years empty.
    clerk.click_cell(1, 1);
    EXPECT_THAT(years(), IsEmpty());

    // The search looks inside the whole text of the first column: "01" is the code of the first
    // company and also the end of "Almacén 2001", so both rows stay.
    clerk.fill("Text1", "01");
    EXPECT_EQ(clerk.rows().size(), 2U);
    // Upper and lower case are alike to the search, É and é included. Enter takes the company
    // found and empties the box.
    clerk.fill("Text1", "ALMACÉN\n");
    EXPECT_THAT(clerk.column(0), ElementsAre("02  Almacén 2001"));
    EXPECT_THAT(years(), ElementsAre("2018"));
    EXPECT_EQ(clerk.text("Text1"), "");

    // After the return to Text1 no company counts as selected, so a double click among the years
    // opens nothing.
    clerk.click("Text1");
    clerk.press(Qt::Key_Left);
    clerk.double_click_cell(0, 0, "List2");
    clerk.expect_message("Debe seleccionar la Empresa ", "Empresa no Seleccionada");
    clerk.fill("Text1", "nadie\n");
    clerk.expect_message("Seleccione Empresa o Institucion ", "Seleccion de Empresa");

    // The NIT is searched in the middle too: 304 stands inside 1020304050.
    clerk.fill("Text2", "304\n");
    EXPECT_EQ(clerk.rows().size(), 1U);
    // Being the only row listed does not make a company the selected one, so the deletion asks for
    // it first. After that message its years are shown.
    clerk.click("CMD_Del_Emp");
    clerk.expect_message("Seleccione empresa", "Borrado de empresa ", Icon::information);
    EXPECT_THAT(years(), ElementsAre("2015", "2016"));
    clerk.click("CMD_Act_Ver");
    EXPECT_THAT(clerk.take_message(), HasText("no debe existir empresas creadas"));
}

TEST_F(Launcher, AYearWhoseFolderIsALinkIsNotStarted) {
    // Another user of the folder put a link to a folder of their own in the place of the year.
    create(company("FERRETERÍA EL CÓNDOR S.R.L.", 2016, 2, 1020304050));
    // The earlier year is listed first, so the double click on row 0 below is on 2015, the one
    // replaced by the link.
    add_year("01", 2015);
    const QString own = drive.filePath("propio");
    // The folder is moved whole and linked back, so every file is still reachable under the old
    // path. Nothing but the link itself can be the reason for the refusal.
    QDir().rename(path("01-EMPRE/2015"), own);
    QFile::link(own, path("01-EMPRE/2015"));
    start();
    clerk.double_click_cell(0, 0, "List2");
    EXPECT_THAT(clerk.take_message(),
                AllOf(HasText("No se usa la carpeta " + path("01-EMPRE/2015")), HasText("es un enlace")));
    EXPECT_FALSE(QFileInfo::exists(drive.filePath("started")));
    EXPECT_EQ(clerk.window(), "main1p");
}

/// While it lives, the first look at a file of that name is followed by `swap`: another user does it just
/// after the launcher has checked the file.
class SwapAfterLook : public dbf::os::FileSystem {
public:
    // The address of this object becomes the process-wide file system and the destructor sets it
    // back to null. So there may be only one at a time, and it has to stay where it was built.
    SwapAfterLook(std::string name, std::function<void()> swap)
        : name_(std::move(name)), swap_(std::move(swap)) {
        dbf::os::stand_in = this;
    }
    ~SwapAfterLook() override { dbf::os::stand_in = nullptr; }

private:
    using Path = std::filesystem::path;
    // Every operation goes on to the native file system; entry() alone adds something to it.
    static dbf::os::FileSystem& native() { return dbf::os::native_file_system(); }

    std::unique_ptr<dbf::os::File> open(const Path& path, dbf::os::Mode mode) override {
        return native().open(path, mode);
    }
    void rename(const Path& from, const Path& to) override { native().rename(from, to); }
    void remove(const Path& path) override { native().remove(path); }
    void flush_folder(const Path& folder) override { native().flush_folder(folder); }
    dbf::os::Entry entry(const Path& path) override {
        // The entry is read before the swap, so the launcher is told of the old state while the
        // disk already has the new one.
        const dbf::os::Entry seen = native().entry(path);
        // exchange() empties swap_ before the call, so the swap happens once even if it leads to
        // another look at the same name. Later looks see the disk as it then is.
        if (path.filename() == name_ && swap_) std::exchange(swap_, {})();
        return seen;
    }

    std::string name_;
    std::function<void()> swap_;
};

// Another user may put what is not the program at its name, or swap the year's folder for a link to one of
// their own once the launcher has checked it. Their program is never started, nor anything in the year.
TEST_F(Launcher, OnlyTheInstalledProgramIsStartedInTheYearAsChecked) {
    create(company("FERRETERÍA EL CÓNDOR S.R.L.", 2016, 2, 1020304050));
    const QString year = path("01-EMPRE/2016");
    const QString program = year + "/PEL-VURV.EXE";
    const QString started = drive.filePath("started");
    const QString other = drive.filePath("otro");
    QDir().mkpath(other);
    // The script writes to `started` by its full path, so a run would show from whatever folder it
    // was started.
    write_file(other + "/PEL-VURV.EXE", "#!/bin/sh\necho otro >> '" + started.toUtf8() + "'\n");
    QFile::setPermissions(other + "/PEL-VURV.EXE", QFile::ReadOwner | QFile::ExeOwner);
    // Kept to put the mark back for the last part, after it has been replaced by other things.
    const QByteArray own = read_file(program);
    const auto open_year = [&] {
        start();
        clerk.double_click_cell(0, 0, "List2");
    };
    const auto leave = [&] {
        clerk.click("Command3");
        EXPECT_EQ(clerk.exit_status(), 0);
    };

    // A link to a program that can run, a pipe and a folder all exist under the right name, so a
    // check for existence alone would let each through. The pipe has no writer: opening it to read
    // would block instead of failing.
    for (const char* planted : {"link", "pipe", "folder"}) {
        SCOPED_TRACE(planted);
        QFile::remove(program);
        const std::string kind = planted;
        const bool made = kind == "link"   ? QFile::link(other + "/PEL-VURV.EXE", program)
                          : kind == "pipe" ? mkfifo(QFile::encodeName(program).constData(), 0666) == 0
                                           : QDir().mkdir(program);
        ASSERT_TRUE(made);
        open_year();
        EXPECT_THAT(clerk.take_message(), AllOf(HasText("No se usa " + program), HasText("es un enlace")));
        leave();
        // rmdir takes away the folder, and remove the link or the pipe; the call that does not fit
        // fails without effect. Removing a link leaves its target, which the last part still
        // needs.
        QDir().rmdir(program);
        QFile::remove(program);
    }
    // The year's copy only marks that the year may be opened: the installation's own program runs there.
    write_file(program, "#!/bin/sh\necho otro >> '" + started.toUtf8() + "'\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    open_year();
    // The window is awaited only after `started` exists. Asked at once, the condition could be met
    // by the chooser before it has gone, and the test would leave too early.
    clerk.wait_until([&] { return QFileInfo::exists(started); });
    clerk.wait_until([&] { return clerk.front_window() != nullptr; });
    leave();
    // One line with the year's folder and no arguments comes from the installation's script. A
    // line "otro" would mean that the year's copy had run.
    EXPECT_EQ(read_file(started), year.toUtf8() + " 0\n");
    QFile::remove(started);
    write_file(program, own);
    {
        // The swap follows the look at the program's name inside the year. From then on the year's
        // path leads to `other`, which has a program of that name ready to run, so a launcher that
        // relied on its earlier look would go on there.
        const SwapAfterLook swap("PEL-VURV.EXE", [&] {
            QFile::rename(year, year + ".x");
            QFile::link(other, year);
        });
        open_year();
        EXPECT_THAT(clerk.take_message(),
                    AllOf(HasText("No se usa la carpeta " + year), HasText("es un enlace")));
    }
    leave();
    EXPECT_FALSE(QFileInfo::exists(started));
}

// The register's first record names the folder of every year, and every user of the company may write it.
TEST_F(Launcher, OpensNoYearOutsideTheInstallationsRoot) {
    create(company("FERRETERÍA EL CÓNDOR S.R.L."));
    Stored<EMPRESAS> first = *root.table<EMPRESAS>().first();
    // Only the name of the root folder changes, from PEL-VURV to PEL-VURW, so the register now
    // leads to a folder beside the root.
    first.dir1 = "PEL-VURW";
    root.write<EMPRESAS>([&](Write& write) { write.update(first); });
    // The year outside is complete, with a program that may be executed, so the refusal cannot
    // come from something lacking there. The message has to name the register and the folder it
    // gives.
    const QString beside = drive.filePath("PEL-VURW/01-EMPRE/2016");
    QDir().mkpath(beside);
    write_file(beside + "/PEL-VURV.EXE", "#!/bin/sh\necho ajeno > ../../../started\n");
    QFile::setPermissions(beside + "/PEL-VURV.EXE", QFile::ReadOwner | QFile::ExeOwner);

    start();
    clerk.double_click_cell(0, 0, "List2");
    EXPECT_THAT(clerk.take_message(), AllOf(HasText(path("EMPRESAS.DBF")), HasText("\"PEL-VURW\"")));
    clerk.click("Command3");
    EXPECT_EQ(clerk.exit_status(), 0);
    EXPECT_FALSE(QFileInfo::exists(drive.filePath("started")));
    // The launcher must not have left any file of its own there either.
    EXPECT_THAT(QDir(beside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("PEL-VURV.EXE"));
}

TEST_F(Launcher, RunsTheChosenYearAndComesBackUnlessTheWholeRunEnds) {
    start_with_two_companies();
    // Enter goes from the company to its years, Down from 2015 to 2016, and the second Enter opens
    // that year.
    clerk.type("\n");
    clerk.press(Qt::Key_Down);
    clerk.type("\n");
    wait_for_a_window();
    EXPECT_EQ(read_file(drive.filePath("started")), path("01-EMPRE/2016 0\n").toUtf8());

    const auto open_2015 = [&] {
        clerk.double_click_cell(0, 0, "List2");
        wait_for_a_window();
    };
    // A death by signal and an exit status of 3 are reported alike, and the chooser comes back
    // after both.
    for (const char* crash : {"kill -KILL $$", "exit 3"}) {
        write_program(crash);
        open_2015();
        EXPECT_THAT(clerk.take_message(), HasText("terminó de forma inesperada"));
    }
    // The program is there but may not be executed, which is told apart from one that started and
    // then failed.
    QFile::setPermissions(programs.filePath("PEL-VURV.EXE"), QFile::ReadOwner);
    open_2015();
    EXPECT_THAT(clerk.take_message(), HasText("No se pudo iniciar"));
    // The installed program still cannot be started here, yet the message is about the year: the
    // mark in its folder is checked before the program is.
    QFile::remove(path("01-EMPRE/2015/PEL-VURV.EXE"));
    open_2015();
    clerk.expect_message("No existe la Gestión Seleccionada", "Gestión inexistente");

    // Exit status 10 asks the launcher to end too, with status 0 and no message, where 3 brought
    // the chooser back. No window returns, so the wait is for the exit status.
    write_program("exit 10");
    // An empty file is enough of a mark: its presence counts, not its contents.
    write_file(path("01-EMPRE/2015/PEL-VURV.EXE"), "");
    clerk.double_click_cell(0, 0, "List2");
    clerk.wait_until([&] { return clerk.exit_status().has_value(); });
    EXPECT_EQ(clerk.exit_status(), 0);
}

TEST_F(Launcher, AddsTheYearBeforeTheFirstWithItsOwnData) {
    start_with_two_companies();
    clerk.click("CMD_Add_Gest");
    // The form proposes the year after the last, 2017 after 2016, and the period that the company
    // already has.
    EXPECT_EQ(clerk.text("CMB_Gestion"), "2017");
    EXPECT_EQ(clerk.text("cmbPeriodo"), "Abril   - Marzo");
    // A year that exists is reported as soon as it is picked, and again with another text when the
    // form is accepted with it.
    clerk.pick("CMB_Gestion", "2016");
    clerk.expect_message("La Gestion 2016 ya existe ", "Gestion Existente", Icon::exclamation);
    clerk.press(Qt::Key_A, Qt::AltModifier);
    clerk.expect_message("La Gestion 2016 ya existe, no puede adicionar  ", "Gestion ya existente",
                         Icon::exclamation);
    clerk.pick("CMB_Gestion", "2014");
    clerk.fill("txtempresa", "NOMBRE ANTIGUO");
    clerk.click("CMD_Aceptar");
    clerk.answer_yes(warning("Desea adicionar una nueva gestion realmente  ?"),
                     "ADICION DE UNA NUEVA GESTION", Icon::stop);
    expect_end_after("confirmar la adición de la Gestión");
    EXPECT_EQ(records().last(), "01 2014 NOMBRE ANTIGUO");
    // The three are the T record and the years 2015 and 2016: a name given to the new year does
    // not reach the others.
    EXPECT_EQ(records().filter("CÓNDOR").size(), 3);
}

TEST_F(Launcher, EditsTheRegisterOnlyAndKeepsANameLongerThanItsBox) {
    const QString name(130, 'N');
    create(company(name));
    add_year("01", 2017);
    create(company("OTRA"));
    const auto folders = tree("01-EMPRE");
    start();
    clerk.click("CMD_Mod_Emp");
    // Enter passes over the name without changing it and 777 goes into the NIT, so the name must
    // come back from the form with all its 130 letters.
    clerk.type("\n777");
    clerk.click("CMD_Aceptar");
    clerk.answer_yes(warning("Desea Modificar realmente  ?"), "MODIFICAR DATOS DE LA EMPRESA", Icon::stop);
    expect_end_after("confirmar la modificacion");

    for (const EMPRESAS& record : root.table<EMPRESAS>().all()) {
        // The NIT changes in each record of company 01, its T record and both years, while company
        // 02 keeps 0.
        EXPECT_EQ(record.no_ruc, record.cod_emp == "01" ? 777 : 0);
        EXPECT_EQ(record.razon_s, record.cod_emp == "01" ? name : "OTRA");
    }
    // The tables inside the years' folders keep their old data: the edit writes to the register
    // alone.
    EXPECT_EQ(tree("01-EMPRE"), folders);
}

TEST_F(Launcher, DeletesAfterTwoConfirmations) {
    start_with_two_companies();
    clerk.click("CMD_Del_Emp");
    // The first round says no to the second question and the next says yes. The check at the head
    // of the loop runs again after the no, and so proves that it deleted nothing.
    for (const auto answer : {&Clerk::answer_no, &Clerk::answer_yes}) {
        EXPECT_THAT(records().filter(" x"), IsEmpty());
        clerk.click("CMD_Aceptar");
        clerk.answer_yes(warning("Desea borrar la empresa realmente  ?"), "BORRAR EMPRESA", Icon::stop);
        (clerk.*answer)(
            "ADVERTENCIA!!!         \n\nANTES DE BORRAR EMPRESA DEBE OBTENER UN BACKUP (COPIA DE SEGURIDAD).  \n"
            "LA COPIA DE SEGURIDAD DEBE SER DE TODAS LAS GESTIONES DE LA EMPRESA, \n"
            "(Ejem. 2013, 2014, 2015 ....201X)  \n\nDesea borrar la empresa realmente  ?",
            "BORRAR EMPRESA", Icon::stop);
    }
    expect_end_after("confirmar el borrado");
    EXPECT_EQ(records().filter(" x").size(), 3);
}

// The other user is a process of its own, which holds the year as the inventory program does from its
// start to its end, at the menu too, where it has no table open.
TEST_F(Launcher, ACompanyIsNotDeletedWhileAUserWorksInOneOfItsYears) {
    create(company("FERRETERÍA EL CÓNDOR S.R.L.", 2016, 2, 1020304050));
    add_year("01", 2015);
    create(company("Almacén 2001", 2018));
    const auto folders = tree("01-EMPRE");
    // Two pipes keep the processes in step: `ready` tells the test that the year is held, and
    // closing `done` tells the child to let go of it.
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t user = fork();
    if (user == 0) {
        close(ready[0]);
        // The child has to close its own copy of the writing end. While that stayed open, read()
        // below would never see the end of the pipe and the child would wait for ever.
        close(done[1]);
        char byte = 0;
        try {
            const dbf::FolderHold year = hold_year(path("01-EMPRE/2015"));
            if (write(ready[1], &byte, 1) != 1) _exit(1);
            while (read(done[0], &byte, 1) > 0) {
            } // until the test lets go
        } catch (...) {
            // _exit leaves without running destructors or the rest of the test, which the child
            // has inherited as a copy. The scratch folders belong to the parent.
            _exit(1);
        }
        _exit(0);
    }
    // With the parent's writing end closed, a child that fails before its byte makes the read
    // return 0, and the test fails instead of hanging.
    close(ready[1]);
    close(done[0]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);

    start();
    clerk.click("CMD_Del_Emp");
    confirm_deletion();
    clerk.expect_message("No se borró la empresa: hay un usuario trabajando en la gestión 2015.",
                         "BORRAR EMPRESA", Icon::stop);
    // The refusal must come before anything is moved or marked: the folder keeps its name and the
    // register has no deleted record.
    EXPECT_EQ(tree("01-EMPRE"), folders);
    EXPECT_FALSE(QFileInfo::exists(path("Deled_01-EMPRE")));
    EXPECT_THAT(records().filter(" x"), IsEmpty());

    // The read in the child now returns 0, its hold on the year ends with the try block, and it
    // exits. Waiting for it makes sure that the year is free before the second attempt.
    close(done[1]);
    int status = -1;
    waitpid(user, &status, 0);
    EXPECT_EQ(status, 0);
    // The refusal left the form open on the same company, so the deletion is confirmed again
    // without reopening it.
    confirm_deletion();
    expect_end_after("confirmar el borrado");
    EXPECT_EQ(records().filter(" x").size(), 3);
    // A deletion keeps the company's files: its folder is found whole under the new name.
    EXPECT_EQ(tree("Deled_01-EMPRE"), folders);
}

TEST_F(Launcher, ACompanyDeletedMeanwhileLeavesOnlyCancel) {
    start_with_two_companies();
    // The form has read its company before the deletion, so only the attempt to save can find out
    // that it is gone.
    clerk.click("CMD_Mod_Emp");
    (void)delete_company(root, "01");
    clerk.click("CMD_Aceptar");
    clerk.answer_yes(warning("Desea Modificar realmente  ?"), "MODIFICAR DATOS DE LA EMPRESA", Icon::stop);
    clerk.expect_message("No existen datos de la empresa ", "Modificación de Datos", Icon::information);
    EXPECT_FALSE(clerk.enabled("CMD_Aceptar") || clerk.enabled("txtempresa"));
    // Cancel is the one thing left to do, and Enter does it, which brings back the chooser.
    clerk.type("\n");

    clerk.click("CMD_Add_Gest");
    clerk.expect_message("Seleccione empresa", "Adicionar Gestión", Icon::information);
    clerk.type("\n\n");
    clerk.expect_message("No existe la Gestión Seleccionada", "Gestión inexistente");
    EXPECT_THAT(clerk.column(0), ElementsAre("02  Almacén 2001"));
}

TEST_F(Launcher, ACompanyOutsideTheCodesShowsItsYearsButOpensNone) {
    create(company("BORRADA"));
    (void)delete_company(root, "01");
    // The records are written straight into the register, because companies added through the
    // rules get their codes from 01 on.
    root.write<EMPRESAS>([](Write& write) {
        for (const char* tit : {"T", ""}) {
            write.append(EMPRESAS{
                .tit = tit, .cod_emp = "00", .sdir1 = "00-EMPRE", .sdir2 = "2016", .empresa = "CERO"});
        }
    });
    start();
    EXPECT_THAT(clerk.column(0), ElementsAre("00  CERO"));
    // A deleted company cannot be found by its name either, though its records are still in the
    // register.
    clerk.fill("Text1", "BORRADA");
    EXPECT_THAT(clerk.column(0), IsEmpty());
    clerk.fill("Text1", "CERO\n");
    // The years are shown, but the code 00 does not count as a selected company, so a double click
    // on one opens nothing.
    EXPECT_THAT(years(), ElementsAre("2016"));
    clerk.double_click_cell(0, 0, "List2");
    clerk.expect_message("Debe seleccionar la Empresa ", "Empresa no Seleccionada");
    EXPECT_THAT(records(), Contains("T 01 2016 BORRADA x"));
}

TEST_F(Launcher, AnEditShowsTheLongestNameWhole) {
    create(company(QString(100, u'N')));
    start();
    clerk.click("CMD_Mod_Emp");
    EXPECT_EQ(clerk.text("txtempresa"), QString(100, u'N'));
    EXPECT_TRUE(clerk.shows_whole("txtempresa"));
    clerk.photograph("cn_mod_emp_longest");
    clerk.click("CMD_Cancelar");
}

TEST_F(Launcher, AnEditStoresTheNameTrimmedAndANitOfZeroAndNoKeepsWhatWasTyped) {
    create(company("VIEJO", 2016, 1, 555));
    start();
    clerk.click("CMD_Mod_Emp");
    clerk.fill("txtempresa", "  NUEVO NOMBRE  ");
    clerk.fill("txtno_ruc", "0");
    clerk.click("CMD_Aceptar");
    // A no must give back the form exactly as typed, outer blanks included. The name is trimmed
    // only on its way to the register.
    clerk.answer_no(warning("Desea Modificar realmente  ?"), "MODIFICAR DATOS DE LA EMPRESA", Icon::stop);
    EXPECT_EQ(clerk.text("txtempresa"), "  NUEVO NOMBRE  ");
    EXPECT_THAT(records(), Each(HasText("VIEJO")));
    clerk.click("CMD_Aceptar");
    clerk.answer_yes(warning("Desea Modificar realmente  ?"), "MODIFICAR DATOS DE LA EMPRESA", Icon::stop);
    expect_end_after("confirmar la modificacion");
    // A NIT of 0 is a value like any other and replaces 555; it is not taken for a box left as it
    // was.
    for (const EMPRESAS& record : root.table<EMPRESAS>().all()) {
        EXPECT_EQ(std::tie(record.empresa, record.razon_s, record.no_ruc),
                  std::tuple("NUEVO NOMBRE", "NUEVO NOMBRE", 0));
    }
}

TEST_F(Launcher, AnEditKeepsTheNitThatAnotherUserChangedMeanwhile) {
    create(company("VIEJO", 2016, 1, 555));
    add_year("01", 2017);
    start();
    clerk.click("CMD_Mod_Emp");
    // The form was opened with 555, and 999 is written behind it. Saving must store only the box
    // that the clerk changed: writing back every box would return the NIT to 555.
    root.write<EMPRESAS>([](Write& write) {
        for (auto record : write.table<EMPRESAS>().all()) {
            record.no_ruc = 999;
            write.update(record);
        }
    });
    clerk.fill("txtempresa", "NUEVO");
    clerk.click("CMD_Aceptar");
    clerk.answer_yes(warning("Desea Modificar realmente  ?"), "MODIFICAR DATOS DE LA EMPRESA", Icon::stop);
    expect_end_after("confirmar la modificacion");
    // The T record, 2016 and 2017. Without the count, the loop below would pass on an empty
    // register.
    ASSERT_EQ(root.table<EMPRESAS>().all().size(), 3);
    for (const EMPRESAS& record : root.table<EMPRESAS>().all()) {
        EXPECT_EQ(std::tie(record.empresa, record.razon_s, record.no_ruc), std::tuple("NUEVO", "NUEVO", 999));
    }
}

TEST_F(Launcher, AnEditOfTheNameThatAnotherUserRenamedMeanwhileIsRefusedAndShowsTheirs) {
    create(company("VIEJO", 2016, 1, 555));
    start();
    clerk.click("CMD_Mod_Emp");
    const auto rename = [this](const QString& name) {
        root.write<EMPRESAS>([&](Write& write) {
            for (auto record : write.table<EMPRESAS>().all()) {
                record.empresa = record.razon_s = name;
                write.update(record);
            }
        });
    };
    // This time both users change the same box: the form began with VIEJO and finds DE OTRO when
    // it saves. Neither name may silently replace the other.
    rename("DE OTRO");
    clerk.fill("txtempresa", "NUEVO");
    clerk.click("CMD_Aceptar");
    clerk.answer_yes(warning("Desea Modificar realmente  ?"), "MODIFICAR DATOS DE LA EMPRESA", Icon::stop);
    clerk.expect_message(
        "Otro usuario cambió «Nombre empresa» mientras usted lo editaba.\nAhora dice: DE OTRO\n"
        "No se grabó nada. Se muestra como está guardado: vuelva a hacer su cambio.",
        "Modificación de Datos", Icon::exclamation);
    for (const EMPRESAS& record : root.table<EMPRESAS>().all()) EXPECT_EQ(record.empresa, "DE OTRO");
    EXPECT_EQ(clerk.text("txtempresa"), "DE OTRO");

    // The form now starts from DE OTRO, which is what the register holds, so the same change is
    // accepted at the second attempt.
    clerk.fill("txtempresa", "NUEVO");
    clerk.click("CMD_Aceptar");
    clerk.answer_yes(warning("Desea Modificar realmente  ?"), "MODIFICAR DATOS DE LA EMPRESA", Icon::stop);
    expect_end_after("confirmar la modificacion");
    for (const EMPRESAS& record : root.table<EMPRESAS>().all()) EXPECT_EQ(record.empresa, "NUEVO");
}

TEST_F(Launcher, ACompanyWithoutALiveYearCannotBeDeleted) {
    create(company("SOLA"));
    root.write<EMPRESAS>([](Write& write) {
        // Only the years are marked, recognised by their empty kind. The T record stays live, so
        // the company is still listed but has nothing to delete.
        for (const auto& record : write.table<EMPRESAS>().all()) {
            if (record.tit.isEmpty()) write.set<&EMPRESAS::emp_dele>(record.record, true);
        }
    });
    const auto before = tree();
    start();
    clerk.click("CMD_Del_Emp");
    clerk.expect_message("No existe gestión de la empresa ", "Borrado de Empresa", Icon::information);
    EXPECT_FALSE(clerk.enabled("CMD_Aceptar"));
    clerk.click("CMD_Cancelar");
    // The whole root is compared, so neither the opening of the form nor its cancelling may write
    // to the register or move a folder.
    EXPECT_EQ(tree(), before);
    clerk.click("Command3");
}

TEST_F(Launcher, TheVersionUpdateAlwaysRefusesAndLeavesTheChooserWorking) {
    start();
    clerk.click("CMD_Add_Emp");
    clerk.fill("txtempresa", "CANCELADA");
    clerk.click("CMD_Cancelar");
    // A form cancelled with a name in it leaves neither a record nor a company folder behind.
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_THAT(QDir(root_folder).entryList({"*-EMPRE"}, QDir::Dirs), IsEmpty());

    clerk.click("CMD_Act_Ver");
    clerk.click("CMD_Examinar");
    clerk.fill("fileNameEdit", drive.path() + "\n");
    // The chosen folder is shown with a slash at its end, although it was typed without one.
    EXPECT_EQ(clerk.text("txtrutae_"), drive.path() + '/');
    clerk.click("CMD_Actualizar");
    EXPECT_THAT(clerk.take_message(), HasText("no está disponible"));
    clerk.click("CMD_Examinar");
    // Leaving the folder dialog with Escape clears the path chosen before instead of keeping it.
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(clerk.text("txtrutae_"), "");
    clerk.click("CMD_Cancelar");

    clerk.click("CMD_Add_Emp");
    clerk.fill("txtempresa", "DESPUES");
    clerk.fill("txtciudad", "Oruro");
    clerk.fill("Spinner1", "2016");
    clerk.click("CMD_Aceptar");
    clerk.answer_yes(warning("Desea adicionar una nueva empresa realmente  ?", " "),
                     "ADICION DE UNA NUEVA EMPRESA ó INSTITUCION", Icon::stop);
    expect_end_after("confirmar la adición de la Empresa");
    // The cancelled attempt has used up no code: the first company really created gets 01.
    EXPECT_THAT(records(), ElementsAre("T 01 2016 DESPUES", "01 2016 DESPUES"));
}

TEST_F(Launcher, AYearOfNoKnownTypeCanBeNeitherEditedNorFollowed) {
    create(company("RARA"));
    root.write<EMPRESAS>([](Write& write) {
        // A first day in February belongs to none of the periods on offer, so the forms cannot
        // tell which one to show.
        for (const auto& record : write.table<EMPRESAS>().all())
            write.set<&EMPRESAS::fecha_ini>(record.record, Date(2016, 2, 1));
    });
    const auto before = records();
    start();
    for (const auto& [button, question, title] :
         {std::array{"CMD_Mod_Emp", "Desea Modificar realmente  ?", "MODIFICAR DATOS DE LA EMPRESA"},
          std::array{"CMD_Add_Gest", "Desea adicionar una nueva gestion realmente  ?",
                     "ADICION DE UNA NUEVA GESTION"}}) {
        clerk.click(button);
        clerk.expect_message("Error en periodo ", "Inicializa periodo", Icon::information);
        // The period stays empty instead of falling back to some default, and accepting is refused
        // until one is chosen. Otherwise a save could give the company a period that it never had.
        EXPECT_EQ(clerk.text("cmbPeriodo"), "");
        clerk.click("CMD_Aceptar");
        clerk.answer_yes(warning(question), title, Icon::stop);
        EXPECT_EQ(clerk.take_message(), "Seleccione el Periodo");
        clerk.click("CMD_Cancelar");
    }
    EXPECT_EQ(records(), before);
    clerk.click("Command3");
}

TEST_F(Launcher, EveryFormLiesOnTheSmallestScreen) {
    const auto visit = [this](const QStringList& buttons) {
        // The fit is judged against this size, so it is checked first. A failed ASSERT leaves only
        // the lambda, not the test.
        ASSERT_EQ(clerk.front_window()->screen()->size(), QSize(1280, 1024));
        EXPECT_TRUE(clerk.fits_screen());
        for (const QString& button : buttons) {
            SCOPED_TRACE(button.toStdString());
            clerk.click(button);
            EXPECT_NE(clerk.window(), "main1p");
            EXPECT_TRUE(clerk.fits_screen());
            clerk.click("CMD_Cancelar");
            // Each form has to be closed before the next button, which belongs to the chooser, can
            // be clicked.
            ASSERT_EQ(clerk.window(), "main1p");
        }
        clerk.click("Command3");
        EXPECT_EQ(clerk.exit_status(), 0);
    };
    start(); // the version update opens only without companies
    visit({"CMD_Add_Emp", "CMD_Act_Ver"});
    // The first visit ended its launcher, so this starts a second one, now with companies, for the
    // forms that need one.
    start_with_two_companies();
    visit({"CMD_Add_Gest", "CMD_Mod_Emp", "CMD_Del_Emp"});
}

TEST_F(Launcher, TheCloseBoxOfTheMainWindowAndAltF4OnTheChooserLeaveAsSalirDoes) {
    create(company("FERRETERÍA EL CÓNDOR S.R.L.", 2016));
    for (const bool main_window : {true, false}) {
        start();
        if (main_window) {
            // The main window is not the one in front while the chooser is open, so it is looked
            // up by its name and closed through its window handle, as a window system would do it.
            clerk.act([] {
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->objectName() == "main0p") window->windowHandle()->close();
            });
        } else {
            clerk.close_window();
        }
        EXPECT_EQ(clerk.exit_status(), 0);
    }
}

TEST_F(Launcher, AnUpkeepFormThatAWindowManagerGivesACloseBoxIsCancelledByIt) {
    start();
    clerk.click("CMD_Add_Emp");
    clerk.fill("txtempresa", "MINERA ILLIMANI");
    // The form must not grow when asked to, and its close box has to work as CMD_Cancelar does:
    // the name typed is lost and the focus returns to the button that opened it.
    clerk.maximise_window();
    EXPECT_FALSE(clerk.front_window()->isMaximized());
    clerk.close_window();
    EXPECT_EQ(clerk.window(), "main1p");
    EXPECT_EQ(clerk.focus(), "CMD_Add_Emp");
    EXPECT_THAT(records(), IsEmpty());
}

namespace {

TEST_F(Launcher, ACancelledFormGivesTheFocusBackToItsButtonAndNoFullBoxMovesOnIntoAChoice) {
    start();
    ASSERT_EQ(clerk.focus(), "CMD_Add_Emp");
    clerk.type("\n"); // an empty register: the button is the one place where the keys do something
    ASSERT_EQ(clerk.window(), "cn_add_emp");
    clerk.press(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(clerk.focus(), "CMD_Add_Emp");
    clerk.type("\n");
    EXPECT_EQ(clerk.window(), "cn_add_emp");
    clerk.click("CMD_Cancelar");
    clerk.click("Command3");

    create(company("FERRETERÍA EL CÓNDOR S.R.L.", 2016, 2, 1020304050));
    start();
    QStringList found;
    // Collects the boxes whose next stop is a list or a button, where letters typed on from a full
    // box could make a choice. Each must show its limit instead. An entry such as "Text2 > Grid1"
    // names the box first, and section() takes that part.
    const auto walk = [&] {
        for (const QString& full_box : clerk.boxes_before_choices()) {
            EXPECT_THAT(clerk.overfill(full_box.section(" > ", 0, 0)).toStdString(),
                        testing::StartsWith("Este campo admite hasta"));
            found << clerk.window() + ": " + full_box;
        }
    };
    walk();
    clerk.fill("Text2", "1"); // the search typed there has left no company listed
    // Emptying the search lists the company again, and the click then selects it, which the three
    // forms after CMD_Add_Emp need.
    clerk.press(Qt::Key_Backspace);
    clerk.click_cell(0, 0);
    for (const char* opener : {"CMD_Add_Emp", "CMD_Add_Gest", "CMD_Mod_Emp", "CMD_Del_Emp"}) {
        SCOPED_TRACE(opener);
        clerk.click(opener);
        walk();
        clerk.click("CMD_Cancelar");
        EXPECT_EQ(clerk.window(), "main1p");
        EXPECT_EQ(clerk.focus(), opener);
    }
    // The whole list is compared, so a new box before a choice has to be added here. The deletion
    // form contributes none.
    EXPECT_EQ(found,
              (QStringList{"main1p: Text2 > Grid1", "cn_add_emp: Spinner1 > cmbPeriodo",
                           "cn_add_gest: txtptronal > CMB_Gestion", "cn_mod_emp: txtno_ruc > CMD_Aceptar"}));
    clerk.click("Command3");
}

} // namespace
