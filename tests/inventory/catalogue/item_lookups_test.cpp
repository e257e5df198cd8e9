/*
 * Opens the item look-ups over another screen and checks what each lists, how it searches and what
 * it hands back. A test calls look_up, works in the window as the clerk, and reads answer once the
 * look-up has closed. Some look-ups also carry a panel that adds or modifies items, and from there
 * further look-ups for categories and sub-categories can be opened on top.
 */
#include "inventory/catalogue/screens/item_lookups.h"

#include "inventory/catalogue/screens/code_masters.h"
#include "tests/inventory/catalogue/catalogue_test.h"

#include <QDir>
#include <QMenu>

namespace {

using Chooser = std::optional<QString> (*)(const Context&);

class ItemLookups : public CatalogueTest {
protected:
    ItemLookups() {
        // The figures agree with each other: 1200 x 2.5 = 3000 at cost and 1200 x 4 = 4800 at the
        // selling price.
        IN_ITEMS elbow = item("1-2-0001", "CODO DE CAÑERÍA", 1, 2, 1);
        elbow.cantidad = 1200;
        elbow.costo_bs = 2.5_d;
        elbow.importe_bs = 3000;
        elbow.pvta_bs = 4;
        elbow.imp_vta_bs = 4800;
        add<IN_ITEMS>({item("12-1-0004", "Baño de caña", 12, 1, 4), item("1-10-0001", "GRIFO", 1, 10, 1),
                       elbow, item("1", "ZETA", 12, 3, 1), item("ab", "MINÚSCULA", 12, 3, 2),
                       item("*", "ASTRO", 12, 3, 3)});
        open(category_screen()); // any screen can lend its tables
    }

    void look_up(Chooser choose) {
        // The front window must be a Screen, or the cast throws.
        const Context caller = dynamic_cast<Screen&>(*clerk.front_window()).context();
        // The look-up is still open when this function returns, so the lambda holds choose and
        // caller by value; answer is set when the look-up closes.
        clerk.act([this, choose, caller] { answer = choose(caller); });
    }

    std::optional<QString> answer;
};

TEST_F(ItemLookups, EachSearchesByItsOwnRules) {
    struct Search {
        QString box, keys, codes;
    };
    struct Case {
        Chooser choose;
        QString window, grid, first_list;
        std::vector<Search> searches;
    };
    // Codes sort as text, which puts 1-10-0001 before 1-2-0001. The catalogue order goes by the
    // numbers of category, sub-category and sequence, so there 1-2 comes first and the items of
    // 12-3 follow as 1, ab, *.
    const QString by_code = "* 1 1-10-0001 1-2-0001 12-1-0004 ab";
    const QString by_catalogue = "1-2-0001 1-10-0001 12-1-0004 1 ab *";
    // A name is found by any part of it, and the matches come in name order, BAÑO before CODO. The
    // code search "1-1" also lists the item coded just "1", and "ab" finds nothing although that
    // code exists. A blank code lists everything; what a blank name lists depends on the look-up.
    const auto usual = [&](const QString& for_blank_name) {
        return std::vector<Search>{{"Text1", " cañ", "12-1-0004 1-2-0001"},
                                   {"Text2", "1-1", "1 1-10-0001"},
                                   {"Text2", "ab", ""},
                                   {"Text1", " ", for_blank_name},
                                   {"Text2", " ", by_code}};
    };
    const std::vector<Case> cases{
        {choose_item_for_movement, "in_bitem3", "Grid1", by_code, usual(by_code)},
        {choose_item_for_sale, "in_vbitem3", "Grid1", by_code, usual(by_code)},
        {choose_item_for_modification, "in_bcta", "Grid2", by_code, usual("")},
        {choose_item_by_stock, "in_bcta3", "Grid1", by_code, usual("")},
        {choose_item_by_price,
         "in_bitemvf",
         "Grid1",
         by_catalogue,
         {{"Txt_busca", "cañ", "1-2-0001 12-1-0004"},
          {"Txt_busca_cod", "2-1", "12-1-0004"},
          {"Txt_busca_cod", "B", "ab"},
          {"Txt_busca", " ", by_catalogue}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.window.toStdString());
        look_up(each.choose);
        ASSERT_EQ(clerk.window(), each.window);
        EXPECT_EQ(clerk.column(0, each.grid).join(' '), each.first_list);
        for (const Search& search : each.searches) {
            clerk.fill(search.box, search.keys);
            EXPECT_EQ(clerk.column(0, each.grid).join(' '), search.codes) << search.keys.toStdString();
        }
        // Only the price look-up leaves the other box its text.
        const bool independent = each.choose == choose_item_by_price;
        EXPECT_EQ(clerk.text(independent ? "Txt_busca_cod" : "Text1"), independent ? "B" : "");
        clerk.click("cmd_salir");
        EXPECT_EQ(answer, std::nullopt);
        // The category screen underneath is still open, so closing the look-up must not enable the
        // menu.
        EXPECT_FALSE(main_window()->findChild<QMenu*>("inventarios")->isEnabled());
    }
}

TEST_F(ItemLookups, EnterChoosesInAnyColumnAndAStarIsACodeLikeAnyOther) {
    look_up(choose_item_for_modification);
    clerk.type("astro\n");
    EXPECT_EQ(clerk.focus(), "Grid2");
    clerk.type("\n"); // in the name column
    EXPECT_EQ(answer, "*");

    // Enter on the empty list after a search by code closes these two with an empty code, while
    // the look-up for movements below stays open.
    for (const Chooser choose : {choose_item_by_stock, choose_item_for_modification}) {
        look_up(choose);
        clerk.type("NINGUNO\n\n");
        clerk.fill("Text2", "NINGUNO\n\n");
        EXPECT_EQ(answer, "");
    }

    look_up(choose_item_for_movement);
    clerk.fill("Text2", "NINGUNO\n\n");
    EXPECT_EQ(clerk.window(), "in_bitem3");
}

TEST_F(ItemLookups, WorkInNestedLookupsLeavesThePanelAdding) {
    look_up(choose_item_for_sale);
    clerk.type("codo");
    EXPECT_EQ(clerk.rows(),
              (Rows{{"1-2-0001", "CODO DE CAÑERÍA", "PIEZA", "1,200.00", "2.500000", "4.000", "4800.00"}}));
    clerk.click("cmd_add");
    // The category look-up is in front by now, so this renames Plomería and not an item.
    clerk.click("cmd_mod");
    clerk.type("Sanitarios\n\n");
    clerk.take_message();
    clerk.type("\n\n");
    // Sub-categories go by number, 2 before 10, so the one added next becomes 11 and stands in row
    // 2.
    EXPECT_EQ(clerk.column(0), (QStringList{"2", "10"}));
    clerk.click("cmd_add");
    EXPECT_FALSE(clerk.visible("TxtNom_Cate"));
    clerk.type("Tinas\n\n");
    clerk.take_message();
    clerk.click_cell(0, 0);
    clerk.click("cmd_mod");
    clerk.type("Codos y tes\n\n");
    clerk.expect_message("  Datos modificados  ", "modificación de datos");
    clerk.double_click_cell(2, 0);

    // Opening either look-up again and leaving it must not disturb the pair already in the panel.
    for (const QString cancelled : {"cmd_Cate", "Cmd_SCate"}) {
        clerk.click(cancelled);
        clerk.click("Cmd_salir");
    }
    EXPECT_EQ((QStringList{clerk.text("lbl_tit"), clerk.text("TxtNom_Cate"), clerk.text("TxtNom_SCate")}),
              (QStringList{"Adicionar", "Sanitarios", "Tinas"}));
    clerk.photograph("in_vbitem3_panel");
    describe_and_save("tina");
    expect_added();
    // The new sub-category carries the name its category had just been given.
    EXPECT_EQ(stored<IN_SCATE>().back().nom_cate, "Sanitarios");
    EXPECT_EQ(clerk.column(0).join(' '), "* 1 1-10-0001 1-11-0001 1-2-0001 12-1-0004 ab");
    // Row 4 is the elbow, pushed down by the new item; its price and value must be unchanged.
    EXPECT_EQ(clerk.rows().at(4).mid(5), (QStringList{"4.000", "4800.00"}));
    EXPECT_EQ(stored_item("1-11-0001").controlada, 0);
    clerk.type("\n");
    EXPECT_EQ(answer, "1-11-0001");
}

TEST_F(ItemLookups, ThePanelLeavesTheControlledMarkAloneAndIsDroppedByAChoice) {
    const RecordNumber star = stored_item("*").record;
    // This panel does not offer the mark, so a save from it has to keep the stored 1.
    tables.write<IN_ITEMS>([&](Write& write) { write.set<&IN_ITEMS::controlada>(star, 1); });
    look_up(choose_item_for_movement);
    clerk.click("cmd_mod");
    clerk.type("lucero\n\n\n");
    expect_modified();
    EXPECT_EQ(stored_item("*").controlada, 1);

    clerk.click("cmd_mod");
    clerk.type("perdido");
    // Choosing another row with the panel open closes the look-up and discards "perdido".
    clerk.double_click_cell(1, 0);
    EXPECT_EQ(answer, "1");
    EXPECT_EQ(stored_item("*").nom_prod, "LUCERO");
}

TEST_F(ItemLookups, EscapeLeavesALookupOpenAndTheRightButtonChoosesAsEnterDoes) {
    look_up(choose_item_for_movement);
    clerk.click("cmd_add");
    choose_elbows();
    EXPECT_FALSE(clerk.enabled("cmd_salir")) << "while the panel is open";
    clerk.press(Qt::Key_Escape);
    EXPECT_EQ(clerk.window(), "in_bitem3");
    clerk.click("CMD_NOK");
    clerk.click("cmd_salir");
    EXPECT_EQ(answer, std::nullopt);

    for (const Chooser choose : {choose_item_for_movement, choose_item_by_price}) {
        look_up(choose);
        const QString window = clerk.window();
        SCOPED_TRACE(window.toStdString());
        clerk.double_click_cell(2, 1);
        clerk.press(Qt::Key_Escape);
        EXPECT_EQ(clerk.window(), window) << "only the code column chooses by a double-click";
        clerk.click_cell(2, 1, "Grid1", Qt::RightButton);
        EXPECT_EQ(clerk.window(), "in_cate");
        // Row 2 is a different item in each because one list goes by code and the other by
        // catalogue number.
        EXPECT_EQ(answer, choose == choose_item_by_price ? "12-1-0004" : "1-10-0001");
        // No file beginning with an underscore may remain in the data folder after a look-up.
        EXPECT_EQ(QDir(folder).entryList({"_*"}, QDir::Files), QStringList{});
    }
}

} // namespace
