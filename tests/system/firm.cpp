/*
 * Works the launcher and the inventory program as a clerk would, by clicking, typing and answering
 * messages, and checks what is shown on the way. The constructor lays out an installation on the
 * drive; the launcher methods then make a company or a year in it, and enter logs in to one year's
 * folder. From the menu, each document method opens its screen, fills it, saves it and closes it
 * again, so calls can follow one another. They share the clerk, the current folder and the date in
 * now. A company has to be created before its year can be entered.
 */
#include "tests/system/firm.h"

#include "common/data/passwords.h"
#include "inventory/menu_screens.h"
#include "launcher/screens/program.h"
#include "platform/desktop/drive.h"
#include "setup/template.h"

#include <QMessageBox>

// FILES has to be made before the year tables and the program file can be put in it. mkdir makes
// one level only, so PEL-VURV must already exist on the drive. The last step records the root in
// the programs folder, which is the path run_launcher is given.
Firm::Firm() {
    const QDir root(drive.filePath("PEL-VURV"));
    QDir(root.filePath("01-EMPRE")).removeRecursively();
    root.mkdir("FILES");
    dbf::create_table<EMPRESAS>(root.path());
    lay_down_year_tables(root.filePath("FILES"), hash_password(admin_password));
    write_file(root.filePath("FILES/PEL-VURV.EXE"), "never run: the test is the program");
    write_installed_root(programs.path(), root.path());
}

// Hands the box's own text and title back to answer_yes, so any wording is accepted. A critical
// box is expected with the stop icon, every other one with the question icon. When the front
// window is no message box, it throws and names that window, which shows where the clerk got
// stuck.
void Firm::say_yes() {
    const auto* box = qobject_cast<QMessageBox*>(clerk.front_window());
    if (!box) throw std::runtime_error("Nothing is asked in " + clerk.window().toStdString());
    clerk.answer_yes(box->text(), box->windowTitle(),
                     box->icon() == QMessageBox::Critical ? Icon::stop : Icon::question);
}

void Firm::start_launcher() {
    clerk.start([this] { return run_launcher(programs.path()); });
}

// The whole successful ending: accept, confirm, read the restart message, and see the launcher end
// with status 0. The try_ methods stop after the confirmation, so their callers take the message
// themselves.
void Firm::accept_upkeep_form() {
    clerk.click("CMD_Aceptar");
    say_yes();
    EXPECT_THAT(clerk.take_message(), HasText("Reinicie el SISTEMA"));
    EXPECT_EQ(clerk.exit_status(), 0);
}

void Firm::fill_new_company() {
    start_launcher();
    clerk.click("CMD_Add_Emp");
    clerk.fill("txtempresa", "FERRETERÍA EL CÓNDOR S.R.L.");
    clerk.fill("txtciudad", "La Paz");
    // The click comes first because type names no box: the year goes to the spinner just chosen.
    clerk.click("Spinner1");
    clerk.type("2016");
}

void Firm::create_company() {
    fill_new_company();
    accept_upkeep_form();
}

void Firm::try_to_create_company() {
    fill_new_company();
    clerk.click("CMD_Aceptar");
    say_yes();
}

void Firm::add_next_year() {
    start_launcher();
    clerk.click("CMD_Add_Gest");
    accept_upkeep_form();
}

void Firm::try_to_add_next_year() {
    start_launcher();
    clerk.click("CMD_Add_Gest");
    clerk.click("CMD_Aceptar");
    say_yes();
}

// For "01-EMPRE/2016" the folder becomes PEL-VURV/01-EMPRE/2016 on the drive. It is set before the
// program starts, and the screen size is checked while the login is still in front.
void Firm::enter(const QString& year_folder) {
    folder = drive.filePath("PEL-VURV/" + year_folder);
    let_go();
    start(menu_screens());
    EXPECT_TRUE(clerk.fits_screen()) << "the login";
    log_in();
}

void Firm::leave_without_backup() {
    choose_option("padsalir");
    close_screen();
    EXPECT_EQ(clerk.exit_status(), back_to_chooser);
}

// Clicks the first visible button whose caption is a way out, and throws if there is none.
void Firm::close_screen() {
    static const QStringList ways_out{"Salir", "Cancelar", "No ahora"};
    for (const auto* button : clerk.front_window()->findChildren<QPushButton*>()) {
        // Captions may carry a shortcut mark and blanks: "&Salir " is compared as "Salir". Hidden
        // buttons are passed over.
        if (button->isVisible() && ways_out.contains(button->text().remove('&').trimmed()))
            return clerk.click(button->objectName());
    }
    throw std::runtime_error(clerk.window().toStdString() + " shows no way out");
}

void Firm::begin_document(const QString& screen, const QString& type) {
    choose_option(screen);
    clerk.click("cmd_new");
    // A click toggles the box, so it is clicked only when not yet ticked. For in_pedid the box is
    // not even looked up.
    if (screen != "in_pedid" && !clerk.find<QCheckBox>("Chk_sn_iva")->isChecked()) clerk.click("Chk_sn_iva");
    clerk.fill("txtNo_Fact", "4521");
    clerk.fill("txtTc", "6.96");
    clerk.fill("txtRef", type + " DEL DIA");
    clerk.pick("cmbnom_tmov", type);
}

// Takes the first row of the list that the button opens, so the list must have at least one.
void Firm::choose_first(const QString& button) {
    clerk.click(button);
    clerk.double_click_cell(0, 0);
}

// Only the first cell is clicked; after that the newlines alone carry the cursor from field to
// field and line to line. An empty amount sends no newline of its own: {"CEM", "30"} is typed as
// CEM, 30, while {"CEM", "100", "5000"} has three entries.
void Firm::type_lines(const Lines& lines) {
    clerk.click_cell(0, 0);
    for (const auto& [code, quantity, amount] : lines)
        clerk.type(code + '\n' + quantity + '\n' + (amount.isEmpty() ? "" : amount + '\n'));
}

QString Firm::save_document(const QString& number_box) {
    clerk.click("cmd_save");
    say_yes();
    EXPECT_THAT(clerk.take_message(), HasText("Datos Grabados"));
    // The number is read while the screen is still open, since close_screen comes next.
    QString number = clerk.text(number_box);
    close_screen();
    return number;
}

QString Firm::save_entry(const Lines& lines) {
    EXPECT_THAT(try_entry(lines), HasText("Datos Grabados"));
    QString number = clerk.text("txtNo_orden");
    close_screen();
    return number;
}

// Leaves the entry screen open after taking the message, so that save_entry can still read the
// number and a caller expecting a refusal can look at it.
QString Firm::try_entry(const Lines& lines) {
    begin_document("in_orden", "COMPRA");
    choose_first("Cmd_Prov");
    for (const char* person : {"cmbnom_empa", "cmbnom_empe"})
        clerk.pick(person, clerk.find<QComboBox>(person)->itemText(0));
    type_lines(lines);
    clerk.click("cmd_save");
    say_yes();
    return clerk.take_message();
}

QString Firm::save_exit(const Lines& lines) {
    begin_document("in_pedid", "CONSUMO");
    for (const char* button : {"Cmd_Prov", "Cmd_EmpA", "Cmd_EmpE"}) choose_first(button);
    type_lines(lines);
    return save_document();
}

QString Firm::save_sale(const Lines& lines) {
    begin_document("in_ventas", "VENTA");
    for (const char* button : {"Cmd_Prov", "Cmd_EmpA", "Cmd_EmpE"}) choose_first(button);
    type_lines(lines);
    return save_document();
}

// The line is entered after F11 instead of in a clicked cell, and the notice that it was added
// must appear before saving.
QString Firm::save_order(const Line& line) {
    choose_option("in_oc");
    clerk.click("cmd_new");
    clerk.fill("txtTc", "6.96");
    choose_first("Cmd_Prov");
    clerk.press(Qt::Key_F11);
    clerk.type(line.code + '\n' + line.quantity + '\n' + line.amount + '\n');
    clerk.expect_notice("ITEM AÑADIDO");
    return save_document("txtNo_OC");
}

// Here the price is typed before the quantity, unlike in the other documents: {"FE", "5", "95"}
// goes in as FE, 95, 5.
QString Firm::save_proforma(const QString& new_client, const QString& nit, const Line& line) {
    choose_option("fc_p");
    clerk.click("Cmd_new_Prof");
    say_yes();
    clerk.type(new_client + '\n' + nit + '\n');
    clerk.press(Qt::Key_F11);
    clerk.type(line.code + '\n' + line.amount + '\n' + line.quantity + '\n');
    return save_document("Txtno_p");
}

// Must be called at the inventory menu. CEM: 100 + 50 bought, 30 + 20 gone, 100 left; FE: 40 - 15
// = 25; CLAVO: 10 - 10 = 0. Costs are 87% of the invoiced totals: CEM (5000 + 3000) × 0.87 / 150 =
// 46.40, FE 3000 × 0.87 / 40 = 65.25. The order and the pro-forma move no stock.
void Firm::trade_for_a_year() {
    add<IN_CATE>({{1, "CONSTRUCCIÓN"}});
    add<IN_SCATE>({{1, "CONSTRUCCIÓN", 1, "OBRA GRUESA"}});
    add<IN_ITEMS>({{"CEM", "CEMENTO PORTLAND IP-30", "BOLSA", 1, 1},
                   {"CLAVO", "CLAVO DE 2 PULGADAS", "KILO", 1, 1},
                   {"FE", "FIERRO CORRUGADO DE 3/8", "BARRA", 1, 1}});
    add<IN_PROV>({{1, "Importadora Andina Ltda."}});
    add<IN_CLIE>({{1, "Constructora Illimani"}});
    add<IN_PERSO>({{1, "MAMANI", "QUISPE", "JUAN"}});
    add<CN_TC>({{{2016, 9, 20}, 6.96_d}});
    let_go();

    // The dates only go forward, so each exit or sale finds its goods already bought.
    now.setDate({2016, 2, 10});
    save_entry({{"CEM", "100", "5000"}, {"FE", "40", "3000"}, {"CLAVO", "10", "100"}});
    now.setDate({2016, 6, 15});
    save_entry({{"CEM", "50", "3000"}});
    now.setDate({2016, 9, 20});
    save_exit({{"CEM", "30"}, {"CLAVO", "10"}});
    save_sale({{"CEM", "20", "70"}, {"FE", "15", "90"}});
    save_order({"CLAVO", "25", "260"});
    save_proforma("Empresa Minera Huanuni", "99001", {"FE", "5", "95"});
}

QString Firm::report(const QString& screen, const QString& layout, const QString& button) {
    choose_option(screen);
    clerk.click(button);
    QString pages = clerk.take_report(layout).simplified();
    close_screen();
    return pages;
}

QString Firm::kardex_of(const QString& code) {
    choose_option("in_kardex");
    // The newline enters the code before CMD_OK is clicked.
    clerk.fill("txtcod_prod", code + '\n');
    clerk.click("CMD_OK");
    QString pages = clerk.take_report("in_karde").simplified();
    close_screen();
    return pages;
}
