/*
 * Fills the tables that the item tests start from and gives them the clerk's usual moves, from
 * choosing a category pair to saving the panel and reading its confirmation.
 */
#pragma once

#include "tests/driver/inventory_test.h"

/// A year with two categories, three sub-categories and two units.
class CatalogueTest : public InventoryTest {
protected:
    CatalogueTest() {
        tables.write<IN_CATE, IN_SCATE, IN_UNID>([](Write& write) {
            // Units already in the table go first, so the list offers just these two.
            for (const auto& unit : write.table<IN_UNID>().all()) write.remove(unit);
            write.append(IN_UNID{1, "PIEZA"});
            write.append(IN_UNID{2, "METRO CUADRADO"});
            write.append(IN_CATE{1, "Plomería"});
            write.append(IN_CATE{12, "Construcción"});
            write.append(IN_SCATE{12, "Construcción", 3, "Cementos"});
            // These records call category 1 "Cañerías" while its own record says "Plomería", so a
            // test can tell which table a name was read from.
            write.append(IN_SCATE{1, "Cañerías", 10, "Grifos"});
            write.append(IN_SCATE{1, "Cañerías", 2, "Codos"});
        });
    }

    static IN_ITEMS item(const QString& code, const QString& name, Whole no_cate = 1, Whole no_scate = 2,
                         Whole no_corre = 0) {
        return {code, name, "PIEZA", no_cate, no_scate, no_corre};
    }

    Stored<IN_ITEMS> stored_item(const QString& code) {
        return tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(code).value();
    }

    /// In the category look-up, which must be in front: Plomería, and then its Codos.
    void choose_elbows() {
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_EQ(clerk.window(), "in_bcatei");
        // The first Enter takes the category in the current row, the second presses the
        // sub-category button.
        clerk.type("\n\n");
        ASSERT_EQ(clerk.window(), "in_bscatei");
        clerk.type("\n");
    }

    void describe_and_save(const QString& description, const QString& unit = "PIEZA") {
        clerk.fill("txtnom_prod", description);
        clerk.pick("cmbnom_unid", unit);
        clerk.click("CMD_OK");
    }

    void expect_added() { clerk.expect_message("Datos Grados  ", "Entra de datos", Icon::information); }
    void expect_modified() {
        clerk.expect_message("Datos modificados  ", "modificación de datos", Icon::information);
    }
};
