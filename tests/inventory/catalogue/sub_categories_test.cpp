/*
 * Plays a clerk at the sub-category screen and at the two look-ups behind a new item, and checks
 * what the windows, messages, report and tables then show. Rows written straight to the tables
 * stand for existing data or for another user's work, so whether they come before or after a
 * window opens is part of the test. Numbers run within a category, so categories 1 and 12 each
 * have a series of their own.
 */
#include "inventory/catalogue/screens/sub_categories.h"

#include "inventory/catalogue/screens/item_screen.h"

#include "tests/inventory/catalogue/catalogue_test.h"

namespace {

using SubCategories = CatalogueTest;

TEST_F(SubCategories, AreNumberedWithinTheirCategoryAndTheLoserOfARaceTakesTheNext) {
    open(sub_category_screen());
    clerk.click("cmd_add");
    // OK without a category is refused, and closing the message leads into the category look-up,
    // where row 1 is category 12.
    clerk.click("CMD_OK");
    clerk.expect_message("Seleccione Categoria ", "Entra de datos");
    ASSERT_EQ(clerk.window(), "in_bcate");
    clerk.double_click_cell(1, 0);
    // Category 12 already holds number 3, so 4 is proposed; the 10 in category 1 does not count.
    EXPECT_EQ(clerk.text("txtno_NCAMPO"), "4");

    // Number 4 goes into the table while the panel still proposes it, so the save has to move on
    // to 5 and say so.
    add<IN_SCATE>({{12, "Construcción", 4, "Ladrillos"}});
    clerk.type("Yesos\n");
    clerk.photograph("in_scate_panel");
    clerk.type("\n");
    clerk.expect_message("Otro usuario grabó antes el Código 4.\nEste registro se grabó con el Código 5.",
                         "Entra de datos");
    // Sorted by category and then by number as a number: 2 and 10 of category 1, then 3, 4 and 5
    // of category 12.
    EXPECT_EQ(clerk.column(2), (QStringList{"2", "10", "3", "4", "5"}));
    EXPECT_EQ(clerk.rows().back(), (QStringList{"12", "Construcción", "5", "Yesos"}));

    clerk.click("cmd_VER");
    EXPECT_THAT(clerk.take_report("IN_SCATE").simplified().toStdString(),
                testing::ContainsRegex("Cañerías 2 Codos 10 Grifos.*Construcción 3 Cementos"));
}

TEST_F(SubCategories, AfterTheCategoryTheNameTakesTheTypingAndAButtonSaysThatItTakesNone) {
    open(sub_category_screen());
    clerk.click("cmd_add");
    clerk.click("cmd_Cate");
    clerk.double_click_cell(1, 0);
    EXPECT_EQ(clerk.focus(), "txtnom_CCAMPO");
    clerk.type("\t");
    ASSERT_EQ(clerk.focus(), "CMD_OK");
    clerk.type("y");
    EXPECT_EQ(clerk.notice(), "El cursor está en un botón: lo que escribe no va a ninguna casilla.");
    EXPECT_EQ(clerk.text("txtnom_CCAMPO"), "");
}

TEST_F(SubCategories, ANameTypedOnPastItsSixtyCharactersSaysSoAndPressesNoButton) {
    open(sub_category_screen());
    clerk.click("cmd_add");
    clerk.click("cmd_Cate");
    clerk.double_click_cell(1, 0);
    const QString sixty = "Tubos, codos y tes de PVC para agua potable de media pulgada";
    ASSERT_EQ(sixty.size(), 60);
    clerk.type(sixty);
    EXPECT_EQ(clerk.focus(), "txtnom_CCAMPO");
    // The focus stays in the name after the sixtieth character. Had it moved on to CMD_OK, this
    // space would press the button; the count of three below shows that nothing was saved.
    clerk.type(" ");
    clerk.expect_message("Este campo admite hasta 60 caracteres.", "Dato no válido", Icon::exclamation);
    EXPECT_EQ(clerk.focus(), "txtnom_CCAMPO");
    EXPECT_EQ(stored<IN_SCATE>().size(), 3);

    clerk.type("\n\n");
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    EXPECT_EQ(clerk.rows().back(), (QStringList{"12", "Construcción", "4", sixty}));
}

TEST_F(SubCategories, ARenameShowsTheCurrentCategoryChangesOnlyItsOwnNameAndNeedsTheCategory) {
    // Sorts last, at row 3 after the three rows of the fixture, under a category that the screen
    // does not find.
    add<IN_SCATE>({{99, "Perdida", 2, "Huérfana"}});
    open(sub_category_screen());
    clerk.double_click_cell(0, 3);
    EXPECT_EQ(clerk.text("TxtNom_Cate"), "Plomería");
    EXPECT_FALSE(clerk.enabled("cmd_Cate"));
    clerk.type("Codos y tes\n\n");
    clerk.expect_message("       Datos modificados  ", "modificación de datos");
    // The panel read Plomería from the category, yet the row keeps its own copy, Cañerías: a
    // rename writes the sub-category's name and nothing else.
    EXPECT_EQ(clerk.rows().front(), (QStringList{"1", "Cañerías", "2", "Codos y tes"}));
    EXPECT_EQ(clerk.rows().back().back(), "Huérfana");

    clerk.double_click_cell(3, 2);
    // A new record sends the clerk on to the look-up, but an edit stays in this window, where
    // cmd_Cate is disabled.
    clerk.click("CMD_OK");
    clerk.expect_message("Seleccione Categoria ", "Entra de datos");
    EXPECT_EQ(clerk.window(), "in_scate");
}

TEST_F(SubCategories, ACategoryMadeInTheLookupStartsItsOwnNumbering) {
    tables.write<IN_SCATE>([](Write& write) { write.empty<IN_SCATE>(); });
    open(sub_category_screen());
    clerk.click("cmd_mod");
    clerk.expect_notice("Codigo no encontrado");
    EXPECT_TRUE(clerk.enabled("cmd_VER"));

    clerk.click("cmd_add");
    clerk.click("cmd_Cate");
    // This add is pressed inside the look-up, which numbers the new category 13, one past 12.
    clerk.click("cmd_add");
    clerk.type("Pinturas\n\n");
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    clerk.click_cell(2, 0);
    clerk.click("cmd_mod");
    clerk.fill("txtnom_CCAMPO", "Pinturas y barnices\n\n");
    clerk.take_message();
    clerk.click_cell(2, 0);
    clerk.type("\n");
    const auto category_row = [&] {
        return QStringList{clerk.text("TxtNo_Cate"), clerk.text("TxtNom_Cate"), clerk.text("txtno_NCAMPO")};
    };
    EXPECT_EQ(category_row(), (QStringList{"13", "Pinturas y barnices", "1"}));
    clerk.click("cmd_Cate");
    clerk.click("Cmd_salir");
    EXPECT_EQ(category_row(), (QStringList{"13", "Pinturas y barnices", "1"}));
    clerk.fill("txtnom_CCAMPO", "Látex\n\n");
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    EXPECT_EQ(clerk.rows(), (Rows{{"13", "Pinturas y barnices", "1", "Látex"}}));
}

} // namespace

namespace {

// add_item ends with the category look-up open, so a test that needs other rows in it writes them
// before the call.
class CategoryLookups : public CatalogueTest {
protected:
    void add_item() {
        open(item_screen());
        clerk.click("cmd_add");
        ASSERT_EQ(clerk.window(), "in_bcatei");
    }

    /// In a look-up that lists nothing: there is nothing to edit, and the first code proposed is 1.
    void add_first(const QString& name) {
        clerk.click("cmd_mod");
        clerk.expect_notice("Codigo no encontrado");
        EXPECT_TRUE(clerk.enabled("cmd_VER"));
        clerk.click("cmd_add");
        EXPECT_EQ(clerk.text("txtno_NCAMPO"), "1");
        clerk.type(name + "\n\n");
        clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    }
};

TEST_F(CategoryLookups, TheCategoryLookupAnswersByEnterInAnyColumnButByADoubleClickOnlyOnTheCode) {
    add_item();
    clerk.press(Qt::Key_Escape);
    // Neither the Escape nor a double click on the name closes the look-up; Enter then takes the
    // row, whichever column is current.
    clerk.double_click_cell(1, 1);
    ASSERT_EQ(clerk.window(), "in_bcatei");
    clerk.type("\n");
    EXPECT_EQ(clerk.text("TxtNom_Cate"), "Construcción");

    clerk.click("cmd_Cate");
    clerk.click("Cmd_salir");
    EXPECT_EQ(clerk.text("TxtNom_Cate"), "Construcción");
    clerk.click("Cmd_SCate");
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtcod_prod"), "12-3-0001");
}

TEST_F(CategoryLookups, OnAnEmptyTableTheCategoryLookupStartsAtOne) {
    tables.write<IN_CATE>([](Write& write) { write.empty<IN_CATE>(); });
    add_item();
    add_first("Sanitarios");
    EXPECT_EQ(clerk.window(), "in_bcatei");
    clerk.type("\n");
    EXPECT_EQ(clerk.text("TxtNom_Cate"), "Sanitarios");
}

TEST_F(CategoryLookups, TheSubCategoryLookupKeepsToItsCategoryButPrintsThemAll) {
    add<IN_CATE>({{5, "Vacía"}});
    add_item();
    clerk.double_click_cell(1, 0);
    ASSERT_EQ(clerk.text("TxtNom_Cate"), "Vacía");
    clerk.click("Cmd_SCate");
    EXPECT_EQ(clerk.rows(), Rows{});
    add_first("Tinas");
    EXPECT_EQ(clerk.rows(), (Rows{{"1", "Tinas"}}));
    clerk.click("Cmd_salir");
    EXPECT_EQ(std::pair(clerk.text("TxtNom_SCate"), clerk.text("txtcod_prod")),
              std::pair(QString(), QString()));
    const IN_SCATE added = stored<IN_SCATE>().back();
    EXPECT_EQ((std::tuple(added.no_cate, added.nom_cate, added.no_scate, added.nom_scate)),
              (std::tuple(5, QString("Vacía"), 1, QString("Tinas"))));

    // Written as 5 then 2 but listed by code. The next number is one past the highest, 5 + 1 = 6,
    // and the gap at 3 and 4 stays unused.
    add<IN_SCATE>({{5, "Vacía", 5, "Duchas"}, {5, "Vacía", 2, "Lavabos"}});
    clerk.click("Cmd_SCate");
    EXPECT_EQ(clerk.column(0), (QStringList{"1", "2", "5"}));
    clerk.click("cmd_add");
    EXPECT_EQ(clerk.text("txtno_NCAMPO"), "6");
    clerk.click("CMD_NOK");
    clerk.click("cmd_VER");
    // The look-up lists only category 5, but the report runs through categories 1, 5 and 12 in
    // order.
    EXPECT_THAT(clerk.take_report("IN_SCATE").simplified().toStdString(),
                testing::ContainsRegex("Codos.*Grifos.*Tinas.*Lavabos.*Duchas.*Cementos"));
    ASSERT_EQ(clerk.window(), "in_bscatei");
    clerk.click_cell(2, 1);
    clerk.type("\n");
    EXPECT_EQ(clerk.text("TxtNom_SCate"), "Duchas");
    describe_and_save("ducha eléctrica");
    expect_added();
    EXPECT_EQ(stored_item("5-5-0001").nom_prod, "DUCHA ELÉCTRICA");
}

} // namespace
