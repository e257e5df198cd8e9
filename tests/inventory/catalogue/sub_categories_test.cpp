#include "inventory/catalogue/screens/sub_categories.h"

#include "tests/inventory/catalogue/catalogue_test.h"

namespace {

using SubCategories = CatalogueTest;

TEST_F(SubCategories, AreNumberedWithinTheirCategoryAndTheLoserOfARaceChoosesAgain) {
    open(sub_category_screen());
    clerk.click("cmd_add");
    clerk.click("CMD_OK");
    clerk.expect_message("Seleccione Categoria ", "Entra de datos");
    ASSERT_EQ(clerk.window(), "in_bcate");
    clerk.double_click_cell(1, 0);
    EXPECT_EQ(clerk.text("txtno_NCAMPO"), "4");

    add<IN_SCATE>({{12, "Construcción", 4, "Ladrillos"}});
    clerk.type("Yesos\n");
    clerk.photograph("in_scate_panel");
    clerk.type("\n");
    clerk.expect_message("Código  ya existente ", "Entra de datos");
    clerk.click("cmd_Cate");
    clerk.double_click_cell(1, 0);
    clerk.click("CMD_OK");
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    EXPECT_EQ(clerk.column(2), (QStringList{"2", "10", "3", "4", "5"}));
    EXPECT_EQ(clerk.rows().back(), (QStringList{"12", "Construcción", "5", "Yesos"}));

    clerk.click("cmd_VER");
    EXPECT_THAT(clerk.take_report("IN_SCATE").simplified().toStdString(),
                testing::ContainsRegex("Cañerías 2 Codos 10 Grifos.*Construcción 3 Cementos"));
}

TEST_F(SubCategories, ARenameShowsTheCurrentCategoryChangesOnlyItsOwnNameAndNeedsTheCategory) {
    add<IN_SCATE>({{99, "Perdida", 2, "Huérfana"}});
    open(sub_category_screen());
    clerk.double_click_cell(0, 3);
    EXPECT_EQ(clerk.text("TxtNom_Cate"), "Plomería");
    EXPECT_FALSE(clerk.enabled("cmd_Cate"));
    clerk.type("Codos y tes\n\n");
    clerk.expect_message("       Datos modificados  ", "modificación de datos");
    EXPECT_EQ(clerk.rows().front(), (QStringList{"1", "Cañerías", "2", "Codos y tes"}));
    EXPECT_EQ(clerk.rows().back().back(), "Huérfana");

    clerk.double_click_cell(3, 2);
    clerk.click("CMD_OK");
    clerk.expect_message("Seleccione Categoria ", "Entra de datos");
    EXPECT_EQ(clerk.window(), "in_scate");
}

} // namespace
