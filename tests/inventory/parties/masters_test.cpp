/*
 * Puts the code-and-name screens through the same work: adding, modifying, cancelling, printing
 * and meeting another user's changes. The table of cases gives each of seven screens its maker, a
 * way to store a row and the texts to expect, and an EveryMaster test runs once per case. The
 * Masters tests take up what concerns a single screen, or screens and look-ups together. In both,
 * clerk works the window while tables can write behind its back as a second user, and the list or
 * the stored rows are then compared.
 */
#include "common/ui/grid_view.h"
#include "inventory/catalogue/screens/code_masters.h"
#include "inventory/catalogue/screens/sub_categories.h"
#include "inventory/parties/screens/party_lookups.h"
#include "inventory/parties/screens/party_screens.h"
#include "tests/driver/inventory_test.h"

namespace {

// One screen's part in the shared tests. The layout names the report and the photographs and also
// ends the test's name, so it must be unique and made of letters, digits and underscores.
struct MasterCase {
    const char* layout;
    ScreenMaker (*screen)();
    /// Stores a record as another user would.
    std::function<void(Tables&, Whole code, const QString& name)> store;
    QString further_keys;      ///< typed after the name, up to the last box
    QStringList further_cells; ///< what the list then shows after the name
    // False for categories and units, whose cmd_ver stays enabled after an edit that finds no
    // record.
    bool failed_edit_disables_print = true;
};

// Builds the store function from pointers to the code and name members, so one template serves
// tables whose fields are named differently. The lambda copies the pointers because it is called
// long after storing has returned. Each call is a write of its own.
template <class Row>
auto storing(Whole Row::*code_field, QString Row::*name_field) {
    return [=](Tables& tables, Whole code, const QString& name) {
        Row row;
        row.*code_field = code;
        row.*name_field = name;
        tables.write<Row>([&](Write& write) { write.append(row); });
    };
}

// The first line break leaves the name box, and each later one the box just typed. Lower case lets
// firm_cells show which boxes turn to capitals: contact, address and city do, while "int. 12"
// stays as it is.
const QString firm_keys =
    "\nlic. maría peña\nav. mariscal santa cruz 1392, piso 4\ncochabamba\n2-2445566 int. 12\n2-2445567";
const QStringList firm_cells{"LIC. MARÍA PEÑA", "AV. MARISCAL SANTA CRUZ 1392, PISO 4", "COCHABAMBA",
                             "2-2445566 int. 12", "2-2445567"};

// Must stay below firm_keys and firm_cells: globals of one source file are initialised in the
// order of their definition, and these entries copy both. The staff keys end in a line break that
// moves on to the date box, which is left as offered; hence the date that ends its cells.
const std::vector<MasterCase> cases{
    {"IN_CATE", category_screen, storing(&IN_CATE::no_cate, &IN_CATE::nom_cate), {}, {}, false},
    {"IN_UNID", unit_screen, storing(&IN_UNID::no_unid, &IN_UNID::nom_unid), {}, {}, false},
    {"IN_CLIE", client_screen, storing(&IN_CLIE::no_clie, &IN_CLIE::nom_clie), firm_keys, firm_cells},
    {"IN_PROV", supplier_screen, storing(&IN_PROV::no_prov, &IN_PROV::nom_prov), firm_keys, firm_cells},
    {"IN_PERSO",
     staff_screen,
     storing(&IN_PERSO::no_emp, &IN_PERSO::ap_pat),
     "\nchoquehuanca\njosé maría\n4455667 lp\nEncargado de almacén\n",
     {"CHOQUEHUANCA", "JOSÉ MARÍA", "4455667 LP", "Encargado de almacén", "15/03/2016"}},
    {"IN_TENT", entry_type_screen, storing(&IN_TENT::no_tent, &IN_TENT::nom_tent)},
    {"IN_TSAL", exit_type_screen, storing(&IN_TSAL::no_tsal, &IN_TSAL::nom_tsal)},
};

class Masters : public InventoryTest {
protected:
    // With the shipped rows in place, the first code offered on those screens would not be 1 and
    // the expected lists would be too short.
    void empty_shipped_rows() { // setup ships a few units and types
        tables.write<IN_UNID, IN_TENT, IN_TSAL>([](Write& write) {
            for (const auto& unit : write.table<IN_UNID>().all()) write.remove(unit);
            for (const auto& type : write.table<IN_TENT>().all()) write.remove(type);
            for (const auto& type : write.table<IN_TSAL>().all()) write.remove(type);
        });
    }
    // Expects the plain message, so a save that had to move on to another code fails here.
    void save_added() {
        clerk.click("CMD_OK");
        clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    }
    void save_modified() {
        clerk.click("CMD_OK");
        clerk.expect_message("       Datos modificados  ", "modificación de datos");
    }
};

// The base fixture is built before this constructor runs, so the tables are ready to be emptied,
// and each case starts with no rows of its own.
class EveryMaster : public Masters, public testing::WithParamInterface<MasterCase> {
protected:
    EveryMaster() { empty_shipped_rows(); }

    const MasterCase& master = GetParam();
};

INSTANTIATE_TEST_SUITE_P(, EveryMaster, testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.layout; });

TEST_P(EveryMaster, AddsRefusesModifiesCancelsAndPrints) {
    open(master.screen());
    clerk.click("cmd_ver");
    EXPECT_THAT(clerk.take_report(master.layout), testing::Not(HasText("Cañerías")));
    clerk.click("cmd_mod");
    clerk.expect_notice("Codigo no encontrado");
    EXPECT_EQ(clerk.enabled("cmd_ver"), !master.failed_edit_disables_print);

    clerk.click("cmd_add");
    EXPECT_FALSE(clerk.enabled("cmd_salir"));
    // Blanks alone are no name. They do not linger after the refusal either: the name typed next
    // is listed with nothing before it.
    clerk.type("  ");
    clerk.click("CMD_OK");
    clerk.expect_message("Ingrese el nombre ", "Entra de datos");
    // The Enter added here leaves the last box without saving, so the photograph shows a filled
    // panel; the next Enter saves.
    clerk.type("Cañerías" + master.further_keys + "\n");
    clerk.photograph(QString(master.layout) + "_panel");
    clerk.type("\n");
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    EXPECT_EQ(clerk.rows(), (Rows{QStringList{"1", "Cañerías"} + master.further_cells}));

    clerk.type("\nIbáñez"); // Enter on the code opens the panel
    save_modified();
    // An abandoned panel must change nothing, whether it was opened to add or to modify.
    for (const char* button : {"cmd_add", "cmd_mod"}) {
        clerk.click(button);
        clerk.type("Olvidado");
        clerk.click("CMD_NOK");
    }
    EXPECT_EQ(clerk.rows(), (Rows{QStringList{"1", "Ibáñez"} + master.further_cells}));
    EXPECT_FALSE(clerk.enabled("cmd_del"));

    clerk.click("cmd_ver");
    EXPECT_THAT(clerk.take_report(master.layout), HasText("Ibáñez"));
    clerk.click("cmd_salir");
    EXPECT_EQ(clerk.window(), "main");
}

TEST_P(EveryMaster, KeepsItsSizeAndPlaceWhileThePanelOpensAndCloses) {
    open(master.screen());
    // Taken before the panel opens, so a window that grows, moves or fails to come back differs
    // from it.
    const QRect listing = clerk.front_window()->geometry();
    clerk.click("cmd_add");
    EXPECT_EQ(clerk.front_window()->geometry(), listing);
    clerk.click("CMD_NOK");
    EXPECT_EQ(clerk.front_window()->geometry(), listing);
}

TEST_P(EveryMaster, ShowsTheLongestStoredNameWhole) {
    // N is a wide letter, which makes 150 of them a hard fit. Stored before the screen opens, the
    // row is the one cmd_mod finds current.
    master.store(tables, 1, QString(150, u'N'));
    open(master.screen());
    clerk.click("cmd_mod");
    EXPECT_TRUE(clerk.shows_whole("TXTnom_CCAMPO"));
    clerk.photograph(QString(master.layout) + "_longest");
    clerk.click("CMD_NOK");
}

// The code offered is one more than the highest, 41 + 1 = 42, whatever gaps lie below. It is only
// an offer: once Veloz has taken 42, Lento is stored as 43.
TEST_P(EveryMaster, OfTwoUsersOfferedOneCodeTheSecondIsStoredUnderTheNextAndTold) {
    master.store(tables, 41, "Alto");
    master.store(tables, 7, "Bajo");
    open(master.screen());
    clerk.click("cmd_add");
    EXPECT_EQ(clerk.text("TXTno_NCAMPO"), "42");
    clerk.type("Lento");
    master.store(tables, 42, "Veloz");
    clerk.click("CMD_OK");
    clerk.expect_message("Otro usuario grabó antes el Código 42.\nEste registro se grabó con el Código 43.",
                         "Entra de datos");
    // The list is read again after the save, so the other user's row appears as well.
    EXPECT_EQ(clerk.column(0), (QStringList{"7", "41", "42", "43"}));
    EXPECT_EQ(clerk.column(1), (QStringList{"Bajo", "Alto", "Veloz", "Lento"}));

    clerk.click("cmd_add");
    clerk.type("Manso");
    save_added();
    EXPECT_EQ(clerk.column(0), (QStringList{"7", "41", "42", "43", "44"}));
}

TEST_P(EveryMaster, AnEditFindsTheFirstRecordOfItsCodeAndRewritesEveryOne) {
    master.store(tables, 0, "Sin código");
    master.store(tables, 123456, "Grande");
    master.store(tables, 5, "Primero");
    master.store(tables, 5, "Segundo");
    open(master.screen());
    // Sorted by code; the two rows of code 5 keep the order in which they were stored.
    EXPECT_EQ(clerk.column(1), (QStringList{"Sin código", "Primero", "Segundo", "Grande"}));
    clerk.double_click_cell(2, 1);
    clerk.type("\n");
    EXPECT_FALSE(clerk.visible("CMD_OK")) << "only the code cell opens the panel";
    clerk.click_cell(3, 0);
    clerk.click("cmd_mod");
    EXPECT_EQ(clerk.text("TXTno_NCAMPO"), "123456");
    clerk.click("CMD_NOK");
    clerk.click("cmd_add");
    EXPECT_EQ(clerk.text("TXTno_NCAMPO"), "123457");
    clerk.click("CMD_NOK");

    // Row 2 is Segundo, but the panel finds its record by code and gets the first 5, Primero. The
    // save goes by code as well, so both rows become Ambos.
    clerk.double_click_cell(2, 0);
    EXPECT_EQ(clerk.text("TXTnom_CCAMPO"), "Primero");
    for (const char* control : {"Grid1", "cmd_add", "cmd_mod", "cmd_del", "cmd_ver", "cmd_salir"})
        EXPECT_FALSE(clerk.enabled(control)) << control;
    clerk.fill("TXTnom_CCAMPO", "Ambos");
    save_modified();
    EXPECT_EQ(clerk.column(1), (QStringList{"Sin código", "Ambos", "Ambos", "Grande"}));

    // Code 0 can be opened but not saved: the save asks for a code and the old name stays.
    clerk.double_click_cell(0, 0);
    clerk.fill("TXTnom_CCAMPO", "Con nombre");
    clerk.click("CMD_OK");
    clerk.expect_message("Ingrese el Código ", "Entra de datos");
    clerk.click("CMD_NOK");
    EXPECT_EQ(clerk.column(1).front(), "Sin código");
}

TEST_F(Masters, AfterASaveTheListStandsOnTheRecordSavedAndALookupsEnterChoosesIt) {
    empty_shipped_rows();
    // With codes 1, 2 and 3 in each table, row 1 holds code 2. The sub-categories all belong to
    // category 1.
    for (const Whole code : {1, 2, 3}) {
        const QString name = QString::number(code);
        add<IN_SCATE>({{1, "1", code, name}});
        for (const auto& master : cases) master.store(tables, code, name);
    }
    QString answer;
    // Returns a function that opens the caller only when it is not in front, since it stays open
    // from one look-up to the next. The inner lambda copies caller and the pointers because it
    // goes on after the outer one has returned; answer is shared by reference and outlives both.
    const auto look_up = [&]<class Row>(std::optional<Row> (*lookup)(const Context&), Whole Row::*code) {
        return [=, this, &answer] {
            if (clerk.window() != "caller") open(maker<Screen>(Look{"caller"}));
            auto* caller = dynamic_cast<Screen*>(clerk.front_window());
            clerk.act([=, &answer] {
                const auto row = lookup(caller->context());
                answer = row ? QString::number((*row).*code) : "cancelled";
            });
        };
    };
    const auto screen = [this](ScreenMaker (*maker)()) { return [=, this] { open(maker()); }; };

    // The step before_the_name is for the sub-category screen, where a category has to be chosen
    // first.
    struct Case {
        const char* window;
        std::function<void()> open;
        std::function<void()> before_the_name = [] {};
        QString modified_text = "       Datos modificados  ";
    };
    // The + turns a lambda without captures into a function pointer, without which look_up could
    // not deduce Row.
    const std::vector<Case> every{
        {"in_cate", screen(category_screen)},
        {"in_unid", screen(unit_screen)},
        {"in_scate", screen(sub_category_screen),
         [&] {
             clerk.click("cmd_Cate");
             clerk.double_click_cell(0, 0);
         }},
        {"in_clie", screen(client_screen)},
        {"in_prov", screen(supplier_screen)},
        {"in_perso", screen(staff_screen)},
        {"in_tent", screen(entry_type_screen)},
        {"in_tsal", screen(exit_type_screen)},
        {"in_bcatei",
         look_up(
             +[](const Context& caller) { return choose_category(caller, "in_bcatei"); }, &IN_CATE::no_cate)},
        {"in_bscatei",
         look_up(
             +[](const Context& caller) {
                 // The category is given here, so this panel needs no choice before the name.
                 return choose_sub_category(caller, {1, "1"});
             },
             &IN_SCATE::no_scate),
         [] {}, "  Datos modificados  "},
        {"in_bprov", look_up(choose_supplier, &IN_PROV::no_prov)},
        {"in_bclie", look_up(choose_client, &IN_CLIE::no_clie)},
        {"in_bperso", look_up(choose_staff, &IN_PERSO::no_emp)},
    };
    const auto current_row = [this] { return clerk.find<GridView>("Grid1")->current_row(); };
    for (const Case& master : every) {
        SCOPED_TRACE(master.window);
        master.open();
        ASSERT_EQ(clerk.window(), master.window);

        clerk.click("cmd_add");
        master.before_the_name();
        clerk.type("Nuevo");
        save_added();
        // The new code is the highest, so its record stands last: row 3 when three were stored.
        // The count comes from the list because a look-up also finds the row its screen added
        // earlier in the loop.
        EXPECT_EQ(current_row(), static_cast<int>(clerk.rows().size()) - 1);
        // One side is made a QString because == between two char pointers would compare addresses.
        EXPECT_EQ(clerk.rows().back().at(master.window == QString("in_scate") ? 3 : 1), "Nuevo");

        // Leaves the last row, so a list that jumped to the top or the end after the second save
        // would be noticed.
        clerk.click_cell(1, 0);
        clerk.click("cmd_mod");
        clerk.type("Cambiado");
        clerk.click("CMD_OK");
        clerk.expect_message(master.modified_text, "modificación de datos");
        EXPECT_EQ(current_row(), 1);
        EXPECT_THAT(clerk.rows().at(1), testing::Contains(QString("Cambiado")));
        EXPECT_EQ(clerk.focus(), "Grid1");
        // A look-up closes by choosing: Enter on row 1 gives code 2 with no click on the list
        // first. A screen has to be left by its button before the next one opens.
        if (QString(master.window).startsWith("in_b")) {
            clerk.type("\n");
            EXPECT_EQ(answer, "2");
        } else {
            clerk.click("cmd_salir");
        }
    }
}

TEST_F(Masters, ASaveWaitsForTheLockAndThenTakesTheCodeAfterTheOneTakenMeanwhile) {
    open(category_screen());
    clerk.click("cmd_add");
    clerk.type("Lenta");
    // The table stays locked while this function runs, so the click meets the lock and returns
    // with the save still waiting. Code 1, which the panel had offered, is taken before the lock
    // is let go.
    tables.write<IN_CATE>([&](Write& write) {
        clerk.click("CMD_OK");
        EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");
        write.append(IN_CATE{1, "Veloz"});
    });
    // The save goes on by itself once the lock is free; until the notice changes there is no
    // message to expect.
    clerk.wait_until([&] { return clerk.notice() != "Registro ucupado por otro usuario... "; });
    clerk.expect_message("Otro usuario grabó antes el Código 1.\nEste registro se grabó con el Código 2.",
                         "Entra de datos");
    const auto categories = stored<IN_CATE>();
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(std::pair(categories[1].no_cate, categories[1].nom_cate),
              std::pair(Whole{2}, QString("Lenta")));
}

TEST_F(Masters, AClientsNameAndNumbersKeepTheirLeadingBlanks) {
    open(client_screen());
    clerk.click("cmd_add");
    // Every box gets a leading blank, and turning a text to capitals must not trim it.
    clerk.type("  Ana Ruiz\n lic. ana\n calle 2\n el alto\n 2-2\n x");
    save_added();
    const IN_CLIE added = stored<IN_CLIE>().at(0);
    EXPECT_EQ((QStringList{added.nom_clie, added.contacto, added.dir, added.ciudad, added.telf, added.fax}),
              (QStringList{"  Ana Ruiz", " LIC. ANA", " CALLE 2", " EL ALTO", " 2-2", " x"}));
}

TEST_F(Masters, ModifyingAClientKeepsWhatAProFormaStored) {
    // The panel has no box for the nit, and the name is not touched; both must come through the
    // save unchanged. The 40 letters typed for the city are cut to 30 and turned to capitals.
    const QString long_name(70, 'N');
    add<IN_CLIE>({{.no_clie = 1, .nom_clie = long_name, .nit = 1020304050}});
    open(client_screen());
    clerk.click("cmd_mod");
    clerk.fill("TXTnom_CCAMPO3", QString(40, 'c'));
    save_modified();

    const IN_CLIE client = stored<IN_CLIE>().at(0);
    EXPECT_EQ(client.nom_clie, long_name);
    EXPECT_EQ(client.nit, 1020304050);
    EXPECT_EQ(client.ciudad, QString(30, 'C'));
    EXPECT_EQ(client.telf, "");
}

TEST_F(Masters, AModificationKeepsWhatAnotherUserChangedMeanwhileInTheOtherBoxes) {
    add<IN_CLIE>({{.no_clie = 1, .nom_clie = "Ana Ruiz", .ciudad = "EL ALTO", .telf = "2-2"}});
    open(client_screen());
    clerk.click("cmd_mod");
    // The panel was filled while the city was still EL ALTO. Writing back all its boxes would undo
    // LA PAZ, so the save must write only what the clerk changed.
    tables.write<IN_CLIE>([](Write& write) {
        auto client = write.table<IN_CLIE>().all().front();
        client.ciudad = "LA PAZ";
        write.update(client);
    });
    clerk.fill("TXTnom_CCAMPO4", "2-3");
    save_modified();

    const IN_CLIE client = stored<IN_CLIE>().at(0);
    EXPECT_EQ((QStringList{client.nom_clie, client.ciudad, client.telf}),
              (QStringList{"Ana Ruiz", "LA PAZ", "2-3"}));
}

TEST_F(Masters, ATypeWhoseCodeFitsNoDocumentIsRefused) {
    // With 98 as the highest code, Donación gets 99 and is stored. Préstamo would get 100, which
    // the save refuses, leaving 99 as the last row.
    add<IN_TSAL>({{98, "Merma"}});
    open(exit_type_screen());
    clerk.click("cmd_add");
    clerk.type("Donación");
    save_added();
    clerk.click("cmd_add");
    clerk.type("Préstamo");
    clerk.click("CMD_OK");
    EXPECT_THAT(clerk.take_message(), HasText("mayor a 99"));
    EXPECT_EQ(stored<IN_TSAL>().back().no_tsal, 99);
}

} // namespace
