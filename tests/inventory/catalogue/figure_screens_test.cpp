/*
 * Drives the price and limit screens, where figures are typed into a grid and reach the tables on
 * a save. The tests type as the clerk, in places change the tables behind the open screen as
 * another user would, then press Command1 and compare the stored records. A refused save writes
 * nothing, returns to the row at fault and keeps what was typed, so that a corrected figure can be
 * saved at once. The last group runs the same screens without items.
 */
#include "inventory/catalogue/screens/figure_screens.h"

#include "common/ui/grid_view.h"
#include "tests/inventory/catalogue/catalogue_test.h"

namespace {

class FigureScreens : public CatalogueTest {
protected:
    FigureScreens() {
        // The screens open in name order, ARENA (C1), CODO (B1), ÑANDÚ (A1), which is the reverse
        // of the code order. Row 0 is therefore C1 until CMDORDER is pressed.
        IN_ITEMS elbow = item("B1", "CODO");
        elbow.cantidad = 2.25_d;
        elbow.pvta_bs = 1.99_d;
        elbow.can_min = 0.125_d;
        add<IN_ITEMS>({elbow, item("A1", "ÑANDÚ"), item("C1", "ARENA", 12, 3)});
    }

    int current_row() { return clerk.find<GridView>("Grid1")->current_row(); }
};

TEST_F(FigureScreens, TwoUsersEditingDifferentPricesBothKeepTheirs) {
    open(price_screen());
    EXPECT_EQ(clerk.rows().at(1), (QStringList{"B1", "CODO", "2.25", "PIEZA", "", "1.99"}));
    clerk.type("80.5\n\n");
    // The other user prices A1, whose cell the clerk left alone, and changes the stock of C1,
    // whose price the clerk has just typed. D1 arrives after the grid was filled, so it has no row
    // there.
    tables.write<IN_ITEMS>([&](Write& write) {
        write.set<&IN_ITEMS::pvta_bs, &IN_ITEMS::cantidad>(stored_item("A1").record, 7, 3);
        write.set<&IN_ITEMS::cantidad>(stored_item("C1").record, 2);
        write.append(item("D1", "RECIÉN LLEGADO"));
    });
    clerk.click("Command1");

    const auto figures = [&](const QString& code) {
        return std::pair(stored_item(code).pvta_bs, stored_item(code).imp_vta_bs);
    };
    // The value is worked out from the stock at the time of the save: 80.50 x 2 = 161.00.
    EXPECT_EQ(figures("C1"), std::pair(80.50_d, 161.00_d));
    EXPECT_EQ(figures("A1"), std::pair(7.00_d, 21.00_d));
    // A row nobody touched is valued too: 1.99 x 2.25 = 4.4775, stored as 4.48.
    EXPECT_EQ(figures("B1"), std::pair(1.99_d, 4.48_d));
    clerk.expect_notice("CODIGO :  D1   NO FUE ENCONTRADO... Presione una Tecla para Continuar ");
    EXPECT_EQ(clerk.window(), "main");
}

// A price with two decimals is full and moves on by itself, so the Enter typed after it must not
// move a second time: "55.50" and Enter end on row 1, not on row 2.
TEST_F(FigureScreens, TheEnterAfterAFullPriceIsThePricesOwnMoveAndTheLastOneStaysInItsCell) {
    open(price_screen());
    clerk.type("55.50\n");
    EXPECT_EQ(current_row(), 1);
    clerk.type("18\n");
    EXPECT_EQ(current_row(), 2);
    // A button comes after the last row, so its full price stays and refuses a further digit.
    clerk.type("7.251");
    clerk.expect_message("Este campo admite hasta 2 cifras después del punto.", "Dato no válido",
                         Icon::exclamation);
    EXPECT_EQ(clerk.focus(), "Grid1");
    clerk.type("\n"); // past the last row, to where the prices are kept
    EXPECT_EQ(clerk.focus(), "Command1");
    // Enter on the focused button saves, and only then do the three prices reach the table.
    clerk.type("\n");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(stored_item("C1").pvta_bs, 55.50_d);
    EXPECT_EQ(stored_item("B1").pvta_bs, 18.00_d);
    EXPECT_EQ(stored_item("A1").pvta_bs, 7.25_d);
}

TEST_F(FigureScreens, SearchesMoveThroughTheCurrentOrderAndUnsavedPricesGoNowhere) {
    open(price_screen());
    // The search ignores case, as "ña" finds ÑANDÚ; with the "x" added nothing matches and no row
    // is current.
    clerk.fill("Text1", "ña");
    EXPECT_EQ(current_row(), 2);
    clerk.type("x");
    EXPECT_EQ(current_row(), -1);
    clerk.click("CMDORDER");
    EXPECT_EQ(clerk.text("CMDORDER"), "Nombre");
    // Now in code order, "b" finds B1 in row 1, Enter goes to its price and 777 is typed there.
    // Searching by code also empties the name box.
    clerk.fill("Text2", "b\n777\n");
    EXPECT_EQ(clerk.text("Text1"), "");
    EXPECT_EQ(clerk.column(5), (QStringList{"", "777.00", ""}));

    clerk.click("Command2");
    // The report is made from the stored prices, so the 777 still waiting in the grid must not
    // appear.
    EXPECT_THAT(clerk.take_report("IN_pvta"),
                testing::AllOf(HasText("1.99"), HasText("Cementos"), testing::Not(HasText("777"))));
    clerk.click("Command5");
    EXPECT_EQ(stored_item("B1").pvta_bs, 1.99_d);
}

TEST_F(FigureScreens, LimitsAreStoredCellByCellAsTyped) {
    open(limit_screen());
    // Enter goes from minimum to maximum and then to the next row: C1 gets 10 and 50, the empty
    // Enter passes over the minimum of B1, and 30 becomes its maximum.
    clerk.type("10\n50\n\n30\n");
    clerk.click_cell(1, 4);
    clerk.type("x"); // a refused key must not round the third decimal away
    clerk.expect_message("En este campo se escriben sólo cifras y el punto decimal.", "Dato no válido",
                         Icon::exclamation);
    clerk.click_cell(2, 1);
    clerk.type("6\n\n"); // the last minimum, the last maximum, and past the last row
    EXPECT_EQ(clerk.focus(), "Command1");
    clerk.type("\n");
    EXPECT_EQ(std::pair(stored_item("C1").can_min, stored_item("C1").can_max), std::pair(10.000_d, 50.000_d));
    EXPECT_EQ(std::pair(stored_item("B1").can_min, stored_item("B1").can_max), std::pair(0.125_d, 30.000_d));
    EXPECT_EQ(stored_item("A1").can_min, 6);

    open(limit_screen());
    clerk.click("Command2");
    EXPECT_THAT(clerk.take_report("IN_MINMX").simplified(), HasText("C1 ARENA PIEZA 0.00 10.00 50.00"));
}

TEST_F(FigureScreens, AMinimumAboveItsMaximumIsRefusedAtItsRowAndNothingIsStored) {
    open(limit_screen());
    clerk.type("10\n50\n");
    clerk.click_cell(1, 5);
    // B1 has a stored minimum of 0.125, so a maximum of 0.1 is too low. The limits of C1 are
    // valid, yet they are not stored either.
    clerk.type("0.1\n");
    clerk.click("Command1");
    clerk.expect_message("La Cantidad Minima no puede ser mayor que la Cantidad Maxima.", "Inventarios");
    EXPECT_EQ(current_row(), 1);
    EXPECT_EQ(std::pair(stored_item("C1").can_min, stored_item("C1").can_max), std::pair(0.000_d, 0.000_d));
    EXPECT_EQ(stored_item("B1").can_max, 0);

    // A maximum of 0 is none, and holds no minimum back.
    clerk.click_cell(1, 5);
    clerk.type("0\n");
    clerk.click("Command1");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(std::pair(stored_item("B1").can_min, stored_item("B1").can_max), std::pair(0.125_d, 0.000_d));
    // The 50 typed before the refusal was still in the grid and is stored by this save.
    EXPECT_EQ(stored_item("C1").can_max, 50);
}

TEST_F(FigureScreens, ANegativeFigureIsRefusedAtItsRowAndNothingIsStored) {
    // The clerk starts at row and column and types the keys; stored reads back the two figures
    // that a refusal must leave equal to before.
    struct Case {
        ScreenMaker screen;
        int row;
        int column;
        QString keys;
        std::function<std::pair<Decimal<3>, Decimal<3>>()> stored;
        std::pair<Decimal<3>, Decimal<3>> before;
    };
    const std::vector<Case> cases{
        {price_screen(),
         1,
         5,
         "-5\n",
         [&] {
             return std::pair<Decimal<3>, Decimal<3>>(stored_item("B1").pvta_bs,
                                                      stored_item("B1").imp_vta_bs);
         },
         {1.99_d, 0}},
        {limit_screen(),
         2,
         4,
         "10\n-5\n",
         [&] { return std::pair(stored_item("A1").can_min, stored_item("A1").can_max); },
         {0, 0}},
    };
    for (const Case& screen : cases) {
        open(screen.screen);
        SCOPED_TRACE(clerk.window().toStdString());
        clerk.click_cell(screen.row, screen.column);
        clerk.type(screen.keys);
        // Moving to the first row beforehand shows that the refusal itself brings the clerk back
        // to the faulty one.
        clerk.click_cell(0, screen.column);
        clerk.click("Command1");
        clerk.expect_message("No se admiten cantidades, importes ni precios negativos.", "Inventarios");
        EXPECT_EQ(current_row(), screen.row);
        EXPECT_EQ(clerk.focus(), "Grid1");
        EXPECT_EQ(screen.stored(), screen.before);

        clerk.click_cell(screen.row, 5);
        clerk.type("15\n");
        clerk.click("Command1");
        EXPECT_EQ(clerk.window(), "main");
        // Column 5 is the price on one screen and the maximum on the other. So 15 is the new price
        // in the first case, while in the second the first figure is the minimum of 10 typed
        // before the refusal.
        EXPECT_EQ(screen.stored().first, screen.column == 5 ? 15 : 10);
    }
}

TEST_F(FigureScreens, APriceThatValuesTheStockBeyondItsFieldIsRefusedAtItsRow) {
    tables.write<IN_ITEMS>(
        [&](Write& write) { write.set<&IN_ITEMS::cantidad>(stored_item("C1").record, 99'999'999); });
    open(price_screen());
    // 99,999,999.99 x 99,999,999 is close to 10,000,000,000,000,000, about ten times the limit.
    clerk.type("99999999.99\n");
    clerk.click("Command1");
    clerk.expect_message("El importe de una fila no puede ser mayor a 999,999,999,999,999.99", "ERROR",
                         Icon::stop);
    EXPECT_EQ(std::pair(current_row(), clerk.focus()), std::pair(0, QString("Grid1")));
    EXPECT_EQ(clerk.rows().at(0).at(5), "99,999,999.99");
    EXPECT_EQ(std::pair(stored_item("C1").pvta_bs, stored_item("C1").imp_vta_bs), std::pair(0.00_d, 0.00_d));

    clerk.click_cell(0, 5);
    clerk.type("9999999.99\n");
    clerk.click("Command1");
    EXPECT_EQ(clerk.window(), "main");
    // One digit less fits: 9,999,999.99 x 99,999,999 = 999,999,989,000,000.01, exact to the last
    // cent.
    EXPECT_EQ(std::pair(stored_item("C1").pvta_bs, stored_item("C1").imp_vta_bs),
              std::pair(9'999'999.99_d, 999'999'989'000'000.01_d));
}

TEST_F(FigureScreens, TheStockIsValuedAsItStandsWhenThePricesAreSaved) {
    open(price_screen());
    clerk.type("99999999.99\n");
    // The stock of C1 was 0 when the price was typed and grows before the save, so the limit has
    // to be checked against the record and not against the row on the screen.
    tables.write<IN_ITEMS>(
        [&](Write& write) { write.set<&IN_ITEMS::cantidad>(stored_item("C1").record, 99'999'999); });
    const QByteArray before = read_file(folder + "/IN_ITEMS.DBF");
    clerk.click("Command1");
    clerk.expect_message("El importe de una fila no puede ser mayor a 999,999,999,999,999.99", "ERROR",
                         Icon::stop);
    EXPECT_EQ(std::pair(current_row(), clerk.focus()), std::pair(0, QString("Grid1")));
    // Comparing the whole file shows that a refused save changes no byte, not even in another
    // record.
    EXPECT_TRUE(read_file(folder + "/IN_ITEMS.DBF") == before);

    clerk.click_cell(0, 5);
    clerk.type("2\n");
    clerk.click("Command1");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_EQ(std::pair(stored_item("C1").pvta_bs, stored_item("C1").imp_vta_bs),
              std::pair(2.00_d, 199'999'998.00_d));
}

} // namespace

namespace {

using FigureScreensOnNoItems = CatalogueTest;

TEST_F(FigureScreensOnNoItems, ShowAnEmptyGridAndCloseOnASave) {
    for (const auto& screen : {price_screen(), limit_screen()}) {
        open(screen);
        EXPECT_EQ(clerk.rows(), Rows{});
        clerk.fill("Text1", "x");
        clerk.fill("Text2", "x");
        clerk.type("\n");
        clerk.click("Command1");
        EXPECT_EQ(clerk.window(), "main");
    }
    EXPECT_EQ(stored<IN_ITEMS>().size(), 0);

    add<IN_ITEMS>({item("a1", "MINÚSCULA"), item("B1", "MAYÚSCULA")});
    open(price_screen());
    clerk.click("CMDORDER");
    // Capitals sort before small letters, so B1 precedes a1.
    ASSERT_EQ(clerk.column(0), (QStringList{"B1", "a1"}));
    // The code box searches in capitals, so the item coded "a1" is not found; emptying the box
    // returns to the first row.
    clerk.fill("Text2", "a1");
    EXPECT_EQ(clerk.find<GridView>("Grid1")->current_row(), -1);
    clerk.fill("Text2", "");
    EXPECT_EQ(clerk.find<GridView>("Grid1")->current_row(), 0);
}

} // namespace
