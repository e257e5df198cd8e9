/*
 * Walks one category through its master screen, from an empty table to the printed list, checking
 * the message that answers each step.
 */
#include "inventory/catalogue/screens/code_masters.h"
#include "tests/driver/inventory_test.h"

namespace {

using CodeMasters = InventoryTest;

TEST_F(CodeMasters, ACategoryIsAddedRenamedAndPrinted) {
    open(category_screen());
    clerk.click("cmd_mod");
    clerk.expect_notice("Codigo no encontrado");

    clerk.click("cmd_add");
    EXPECT_FALSE(clerk.enabled("Cmd_salir"));
    // A lone space is no name, so the save is refused, and the typing that follows goes straight
    // into the name again.
    clerk.type(" \n\n");
    clerk.expect_message("Ingrese el nombre ", "Entra de datos");
    clerk.type("Cañerías\n\n");
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");

    clerk.type("\n");
    clerk.type("Plomería\n");
    clerk.photograph("in_cate_panel");
    clerk.type("\n");
    clerk.expect_message("       Datos modificados  ", "modificación de datos");
    EXPECT_EQ(clerk.rows(), (Rows{{"1", "Plomería"}}));

    clerk.click("cmd_VER");
    EXPECT_THAT(clerk.take_report("IN_CATE"), HasText("Plomería"));
    clerk.click("Cmd_salir");
    EXPECT_EQ(clerk.window(), "main");
}

} // namespace
