/*
 * Drives the look-up windows in which a clerk finds or adds a supplier, client, staff member or
 * project and hands one back to the screen that asked. The fixture stores a few rows and opens a
 * caller screen. From there look_up starts a look-up, the test works it through clerk, and answer
 * tells what came back. So answer is read only once the look-up has closed, and the next one
 * starts only then.
 */
#include "inventory/parties/screens/party_lookups.h"
#include "tests/driver/inventory_test.h"

#include <QMenu>

namespace {

class PartyLookups : public InventoryTest {
protected:
    PartyLookups() {
        // Stored out of code order, so a list that reads 0, 3, 7, 12 has been sorted. Code 0
        // separates the look-ups that show it from those that leave it out.
        add<IN_PROV>(
            {{12, "Aceros Ibáñez"}, {3, " Cañerías del Sur"}, {0, "Sin dueño"}, {7, "Pinturas Andinas"}});
        add<IN_CLIE>(
            {{12, "Aceros Ibáñez"}, {3, " Cañerías del Sur"}, {0, "Sin dueño"}, {7, "Pinturas Andinas"}});
        // Row 7 has "ñe" only in its later fields, so a search that found it would have looked
        // beyond the first name field.
        add<IN_PERSO>({{12, "Ibáñez"}, {3, "Cañedo"}, {7, "Quispe", "NÚÑEZ", "IÑEZ"}});
        open(maker<Screen>(Look{"caller"}));
        caller_ = dynamic_cast<Screen*>(clerk.front_window());
    }

    /// Opens the look-up. When it has closed, `answer` holds the code of its row.
    template <class Row>
    void look_up(std::optional<Row> (*lookup)(const Context&), Whole Row::*code) {
        // Stays until the window closes. The call below returns while the look-up is still open,
        // which is why the lambda copies lookup and code.
        answer = "none yet";
        clerk.act([=, this] {
            const auto row = lookup(caller_->context());
            answer = row ? QString::number((*row).*code) : "cancelled";
        });
    }

    // Replaces the search text and reads the codes with no Enter in between: the list follows the
    // text as it changes.
    QStringList found(const QString& box, const QString& text) {
        clerk.fill(box, text);
        return clerk.column(0);
    }

    QString answer;

private:
    Screen* caller_ = nullptr;
};

// The two pick look-ups leave out code 0 although the tables hold it; staff shows none because
// none was stored.
TEST_F(PartyLookups, TheNameIsSearchedInAnyCaseAndPlaceAndOneEnterFromTheSearchChooses) {
    struct Case {
        const char* window;
        std::function<void()> open;
        QStringList everyone;
    };
    const std::vector<Case> cases{
        {"in_bprov", [&] { look_up(choose_supplier, &IN_PROV::no_prov); }, {"0", "3", "7", "12"}},
        {"in_bclie", [&] { look_up(choose_client, &IN_CLIE::no_clie); }, {"0", "3", "7", "12"}},
        {"in_bperso", [&] { look_up(choose_staff, &IN_PERSO::no_emp); }, {"3", "7", "12"}},
        {"in_bprov2", [&] { look_up(pick_supplier, &IN_PROV::no_prov); }, {"3", "7", "12"}},
        {"in_bcliex", [&] { look_up(pick_client, &IN_CLIE::no_clie); }, {"3", "7", "12"}}};
    for (const Case& lookup : cases) {
        SCOPED_TRACE(lookup.window);
        lookup.open();
        EXPECT_EQ(clerk.focus(), "Txt_busca");
        EXPECT_EQ(found("Txt_busca", "zzz"), QStringList{});
        // Blanks around the text do not count: one blank alone finds everyone, and " ñe " finds
        // letters in the middle of a word.
        EXPECT_EQ(found("Txt_busca", " "), lookup.everyone);
        EXPECT_EQ(found("Txt_busca", " ñe "), (QStringList{"3", "12"}));
        clerk.type("\n"); // into the list's second column
        EXPECT_EQ(clerk.focus(), "Grid1");
        clerk.type("\n");
        EXPECT_EQ(answer, "3");

        lookup.open();
        found("Txt_busca", " ñe ");
        clerk.double_click_cell(1, 1);
        ASSERT_EQ(clerk.window(), lookup.window) << "a double-click chooses only on the code";
        // The double-click left row 1 current, so Enter now takes its code, 12, and not the 3 of
        // the first row.
        clerk.press(Qt::Key_Right);
        clerk.type("\n");
        EXPECT_EQ(answer, "12");

        lookup.open();
        clerk.click("cmd_salir");
        EXPECT_EQ(answer, "cancelled");
        // The caller is still open, so the main menu must stay disabled when the look-up goes.
        EXPECT_FALSE(main_window()->findChild<QMenu*>("inventarios")->isEnabled());
        EXPECT_EQ(clerk.window(), "caller");
    }
}

TEST_F(PartyLookups, APartyAddedInThePanelCanBeChosenAtOnce) {
    look_up(choose_supplier, &IN_PROV::no_prov);
    clerk.type("pint");
    clerk.click("cmd_add");
    clerk.photograph("in_bprov_panel");
    clerk.click("CMD_NOK");
    // Cancelling the panel keeps the search for "pint" in force.
    EXPECT_EQ(clerk.column(0), QStringList{"7"});

    clerk.click("cmd_add");
    clerk.type("Maderas Beni");
    clerk.press(Qt::Key_A, Qt::AltModifier); // "Aceptar", while "Adicionar" is disabled
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    // The save has dropped the search: 0, 3, 7, 12 and the new 13 are listed, which puts the new
    // supplier in row 4.
    clerk.double_click_cell(4, 0);
    EXPECT_EQ(answer, "13");
}

TEST_F(PartyLookups, AnEmptyTableOffersCodeOneAndNothingToChoose) {
    tables.write<IN_PROV, IN_PERSO>([](Write& write) {
        write.empty<IN_PROV>();
        write.empty<IN_PERSO>();
    });
    for (const bool staff : {false, true}) {
        if (staff) {
            look_up(choose_staff, &IN_PERSO::no_emp);
        } else {
            look_up(choose_supplier, &IN_PROV::no_prov);
        }
        EXPECT_EQ(clerk.rows(), Rows{});
        clerk.type("\n\n");
        clerk.click("cmd_mod");
        clerk.expect_notice("Codigo no encontrado");
        // The failed edit turns printing off; opening the panel and cancelling it turns it on
        // again.
        EXPECT_FALSE(clerk.enabled("cmd_ver"));
        clerk.click("cmd_add");
        EXPECT_EQ(clerk.text("TXTno_NCAMPO"), "1");
        clerk.click("CMD_NOK");
        EXPECT_TRUE(clerk.enabled("cmd_ver"));
        clerk.click("cmd_salir");
        EXPECT_EQ(answer, "cancelled");
    }
}

TEST_F(PartyLookups, StaffAddedWithoutADateOfEntryKeepItEmptyAndArePrintedInCodeOrder) {
    look_up(choose_staff, &IN_PERSO::no_emp);
    clerk.click("cmd_add");
    EXPECT_EQ(clerk.text("TXTnom_CCAMPO5"), "15/03/2016");
    clerk.type("Mamani");
    clerk.fill("TXTnom_CCAMPO5", "");
    clerk.click("CMD_OK");
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    EXPECT_EQ(stored<IN_PERSO>().back().fe_ing, Date{});
    EXPECT_EQ(clerk.column(0), (QStringList{"3", "7", "12", "13"}));
    clerk.click("cmd_ver");
    // In code order Quispe (7) comes before Ibáñez (12); by name it would be last. simplified()
    // turns line breaks into blanks, so the pattern can run across the whole printout.
    EXPECT_THAT(clerk.take_report("IN_PERSO").simplified().toStdString(),
                testing::ContainsRegex("Cañedo.*Quispe.*Ibáñez.*Mamani"));
    clerk.click("cmd_salir");
    EXPECT_EQ(answer, "cancelled");
}

TEST_F(PartyLookups, ProjectsAreSearchedByNameOrByDigitsAndAnyCanBeChosen) {
    add<IN_PROYECTO>({{120, "Puente Yapacaní"},
                      {9999, "Represa"},
                      {12, "Camino"},
                      {112, "Nuevo puente"},
                      {21, "Escuela"}});
    look_up(choose_project, &IN_PROYECTO::no_proyec);
    EXPECT_EQ(found("Text1", " PUEN"), (QStringList{"112", "120"}));
    clerk.fill("Text2", "1x");
    clerk.expect_message("Este campo admite sólo cifras.", "Dato no válido", Icon::exclamation);
    EXPECT_EQ(clerk.text("Text2"), "1");
    clerk.type("2");
    // Digits match anywhere in the code: 12, 112 and 120 contain "12", 21 does not. A search in
    // one box empties the other.
    EXPECT_EQ(clerk.column(0), (QStringList{"12", "112", "120"}));
    EXPECT_EQ(clerk.text("Text1"), "");
    EXPECT_EQ(found("Text1", "presa"), QStringList{"9999"});
    EXPECT_EQ(clerk.text("Text2"), "");
    clerk.double_click_cell(0, 1);
    EXPECT_EQ(clerk.window(), "in_bproyecto");
    clerk.fill("Text2", "99\n\n");
    EXPECT_EQ(answer, "9999");
}

TEST_F(PartyLookups, TheQuickAddNeedsANameAndTakesTheNextCodeWhenItsOwnIsTaken) {
    look_up(quick_add_supplier, &IN_PROV::no_prov);
    clerk.click("cmd_ok");
    clerk.expect_message("Ingrese el nombre ", "Entra de datos");
    clerk.type("Maderas Beni");
    // The window offered 13, one after the highest code. Another user takes it before the save,
    // which moves on to 14.
    add<IN_PROV>({{13, "Veloz"}});
    clerk.click("cmd_ok");
    clerk.expect_message("Otro usuario grabó antes el Código 13.\nEste registro se grabó con el Código 14.",
                         "Entra de datos");
    EXPECT_EQ(answer, "14");

    look_up(quick_add_supplier, &IN_PROV::no_prov);
    // Typed in lower case to show which boxes turn to capitals: contact, address and city do;
    // name, telephone and fax do not.
    clerk.type("Maderas Beni\nana\ncalle 1\ntrinidad\nint. 4\nno\n\n");
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    EXPECT_EQ(answer, "15");
    const IN_PROV added = stored<IN_PROV>().back();
    EXPECT_EQ((QStringList{added.nom_prov, added.contacto, added.dir, added.ciudad, added.telf, added.fax}),
              (QStringList{"Maderas Beni", "ANA", "CALLE 1", "TRINIDAD", "int. 4", "no"}));
}

} // namespace
