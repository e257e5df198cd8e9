/*
 * Exercises the item screen, where items are added, modified, deleted and printed, and the setting
 * that decides whether codes are typed or worked out. Most tests open the panel, go through the
 * category and sub-category look-ups, and save with CMD_OK. Many change the tables while the panel
 * is open, because a save must act on the records as they are then and not as they were shown. The
 * ItemCoding tests at the end follow the coding setting from its own screen into the item screen.
 */
#include "inventory/catalogue/screens/item_screen.h"

#include "inventory/catalogue/screens/code_masters.h"
#include "inventory/catalogue/screens/item_code_screen.h"
#include "tests/inventory/catalogue/catalogue_test.h"

#include <QAbstractButton>
#include <QAction>
#include <QWindow>

namespace {

class ItemScreen : public CatalogueTest {
protected:
    // Saves with something missing and expects the focus on the control that would fill the gap,
    // so the caller can simply type on.
    void expect_missing(const QString& text, const QString& control) {
        clerk.click("CMD_OK");
        clerk.expect_message(text, "Nuevo Item", Icon::information);
        EXPECT_EQ(clerk.focus(), control);
    }

    // CMD_OK in the delete panel only brings up the question; nothing is deleted until the caller
    // answers it.
    void begin_deleting(int row) {
        clerk.click_cell(row, 0);
        clerk.click("cmd_del");
        clerk.click("CMD_OK");
    }

    void confirm_deleting(const QString& code) {
        clerk.answer_yes("Desea Borrar el items -->  " + code + "      ?", "Borrado de items");
    }

    // Reads the code the panel offers for Codos and cancels, so no item is stored. It is empty
    // when the sequence has run out.
    QString proposed_code() {
        clerk.click("cmd_add");
        choose_elbows();
        const QString code = clerk.text("txtcod_prod");
        clerk.click("CMD_NOK");
        return code;
    }
};

TEST_F(ItemScreen, ThePanelShowsTheLongestCategoryNamesWhole) {
    const auto categories = std::ssize(stored<IN_CATE>());
    const auto sub_categories = std::ssize(stored<IN_SCATE>());
    tables.write<IN_CATE, IN_SCATE>([&](Write& write) {
        // Record numbers start at 1, so the count itself is the last record.
        for (Whole record = 1; record <= categories; ++record)
            write.set<&IN_CATE::nom_cate>(record, QString(60, u'N'));
        for (Whole record = 1; record <= sub_categories; ++record)
            write.set<&IN_SCATE::nom_scate>(record, QString(60, u'N'));
    });
    open(item_screen());
    clerk.click("cmd_add");
    choose_elbows();
    EXPECT_TRUE(clerk.shows_whole("TxtNom_Cate"));
    EXPECT_TRUE(clerk.shows_whole("TxtNom_SCate"));
    clerk.photograph("in_items_longest");
}

TEST_F(ItemScreen, AnAutomaticCodeIsWorkedOutAgainWhenAnotherUserTookIt) {
    open(item_screen());
    clerk.click("cmd_mod");
    // With no items there is no row to modify, and a notice says so instead of opening the panel.
    clerk.expect_notice("ERROR!!! Código Inexistente ");

    clerk.click("cmd_add");
    choose_elbows();
    EXPECT_EQ(clerk.text("txtcod_prod"), "1-2-0001");
    EXPECT_FALSE(clerk.enabled("txtcod_prod") || clerk.enabled("cmd_salir"));
    // The panel already shows 1-2-0001 when another user stores it, so the save has to move on to
    // the next number and tell the clerk.
    add<IN_ITEMS>({item("1-2-0001", "DE OTRO USUARIO", 1, 2, 1)});
    clerk.click("Chk_Controlada");
    describe_and_save(" codo de 90º ñ", "METRO CUADRADO");
    clerk.expect_message(
        "Otro usuario grabó antes el Código 1-2-0001.\nEste registro se grabó con el Código 1-2-0002.",
        "Entra de datos", Icon::information);

    EXPECT_EQ(clerk.rows().at(1),
              (QStringList{"1-2-0002", "CODO DE 90º Ñ", "METRO CUAD", "0.00", "0.000000", "0.000"}));
    const IN_ITEMS added = stored_item("1-2-0002");
    EXPECT_EQ(std::tuple(added.no_cate, added.no_scate, added.no_corre, added.controlada),
              std::tuple(1, 2, 2, 1));

    // The item just added was marked; the next add must start with the mark cleared.
    clerk.click("cmd_add");
    clerk.click("Cmd_salir");
    EXPECT_FALSE(clerk.find<CheckBox>("Chk_Controlada")->isChecked());
}

TEST_F(ItemScreen, TheSequenceSkipsGapsReusesADeletedTopAndEndsAt9999) {
    // Only the numbers of the pair 1-2 count. MANUAL-0077 has sequence 0, and the 40 of X belongs
    // to the pair 1-10.
    add<IN_ITEMS>({item("1-2-0001", "A", 1, 2, 1), item("1-2-0003", "B", 1, 2, 3),
                   item("1-2-0005", "C", 1, 2, 5), item("MANUAL-0077", "D"),
                   item("X", "DE OTRO PAR", 1, 10, 40)});
    open(item_screen());
    // The next number is one above the highest left. Without 3 the highest is still 5, which gives
    // 6; once 5 goes as well only 1 remains, which gives 2.
    for (const auto& [deleted, next] : {std::pair{"1-2-0003", "1-2-0006"}, {"1-2-0005", "1-2-0002"}}) {
        begin_deleting(1);
        confirm_deleting(deleted);
        clerk.expect_message("    Datos Borrados", "Borrado de datos", Icon::information);
        EXPECT_EQ(proposed_code(), next);
    }

    add<IN_ITEMS>({item("1-2-9998", "E", 1, 2, 9998)});
    clerk.click("cmd_add");
    choose_elbows();
    EXPECT_EQ(clerk.text("txtcod_prod"), "1-2-9999");
    // The panel offered 9999 and another user takes it. The next number would need five digits, so
    // the save is refused, and after that no code is offered at all.
    add<IN_ITEMS>({item("1-2-9999", "F", 1, 2, 9999)});
    describe_and_save("UNO DE MÁS");
    clerk.expect_notice("Error!!! en Número correlativo");
    EXPECT_EQ(stored<IN_ITEMS>().size(), 5);
    clerk.click("CMD_NOK");
    EXPECT_EQ(proposed_code(), "");
}

TEST_F(ItemScreen, AnAddThatWaitsForTheLockTakesTheSequenceThatIsFreeWhenItGetsIt) {
    open(item_screen());
    clerk.click("cmd_add");
    choose_elbows();
    // The lock is held for as long as this lambda runs. The clerk's save starts inside it and can
    // only wait, and the other user's item is stored before the lock is released.
    tables.write<IN_ITEMS>([&](Write& write) {
        describe_and_save("codo");
        EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");
        write.append(item("1-2-0001", "DE OTRO USUARIO", 1, 2, 1));
    });
    // The waiting has to be done out here, since the save cannot go on until the write above has
    // ended.
    clerk.wait_until([&] { return clerk.notice() != "Registro ucupado por otro usuario... "; });
    clerk.expect_message(
        "Otro usuario grabó antes el Código 1-2-0001.\nEste registro se grabó con el Código 1-2-0002.",
        "Entra de datos", Icon::information);
    EXPECT_EQ(clerk.column(0), (QStringList{"1-2-0001", "1-2-0002"}));
    EXPECT_EQ(stored_item("1-2-0002").nom_prod, "CODO");
}

TEST_F(ItemScreen, AManualCodeInThePairBlocksItsAutomaticCodesAndADeleteLeavesTheMarkFree) {
    // The first item sits in the pair 1-2 with sequence 0, so the sequence still proposes 1 and
    // runs into its code. The save is then refused; it does not try the next number.
    add<IN_ITEMS>({item("1-2-0001", "A MANO"), item("12-3-0001", "CEMENTO", 12, 3, 1)});
    add<IN_TRANS_POC>({{.cod_prod = "12-3-0001", .cantidad = 1, .e_s = 1, .no_oc = 1}}); // ordered, not moved
    open(item_screen());
    clerk.click("cmd_add");
    clerk.click("Cmd_salir");
    // Under automatic coding the code stays empty until a pair is chosen, so leaving the look-up
    // and saving reports a missing code.
    clerk.click("CMD_OK");
    clerk.expect_message("Ingrese Código ", "Nuevo Item", Icon::information);
    clerk.click("cmd_Cate");
    choose_elbows();
    EXPECT_EQ(clerk.text("txtcod_prod"), "1-2-0001");
    describe_and_save("codo");
    clerk.expect_notice("ERROR!!! Código ya existe ");
    clerk.click("CMD_NOK");

    clerk.click_cell(1, 0);
    clerk.click("cmd_del");
    EXPECT_FALSE(clerk.enabled("Chk_Controlada"));
    clerk.click("CMD_OK");
    confirm_deleting("12-3-0001");
    clerk.take_message();
    clerk.click("cmd_add");
    clerk.click_cell(1, 0);
    clerk.type("\n\n\n"); // Construcción, the sub-category button, Cementos
    // The deleted item was the only one of its pair, so its number is free again.
    EXPECT_EQ(clerk.text("txtcod_prod"), "12-3-0001");
    // One click has to leave the mark set, which shows that the delete panel did not leave it
    // ticked.
    clerk.click("Chk_Controlada");
    // A name of 100 letters outside ASCII must come back whole.
    describe_and_save(QString(100, u'Ñ'));
    expect_added();
    const IN_ITEMS added = stored_item("12-3-0001");
    EXPECT_EQ(std::tuple(added.nom_prod, added.controlada, added.no_corre),
              std::tuple(QString(100, u'Ñ'), 1, 1));
}

TEST_F(ItemScreen, AManualCodeIsTypedAndEveryGapIsRefusedInTurn) {
    add<IN_ITEMS>({item("AB", "YA EXISTE")});
    open(item_code_screen());
    // Option 2 is automatic coding and Option 1 typed codes, stored as cod_prod_m.
    EXPECT_EQ(clerk.find<OptionGroup>("OpG")->chosen(), 2);
    clerk.click("OpG.Option1");
    clerk.click("CMD_OK");
    EXPECT_TRUE(stored<IN_CODIG>().at(0).cod_prod_m);

    open(item_screen());
    clerk.click("cmd_add");
    EXPECT_FALSE(clerk.enabled("cmd_Cate"));
    // Enter leaves the code even when it is empty and opens the category look-up, which is closed
    // here without a choice.
    clerk.type("\n");
    clerk.click("Cmd_salir");
    expect_missing("Ingrese Código ", "txtcod_prod");
    clerk.type(" AB \n");
    clerk.click("Cmd_salir");
    // A sub-category cannot be looked up before there is a category to look in.
    clerk.click("Cmd_SCate");
    clerk.expect_message("Seleccione Categoria ", "Selección de Categoria", Icon::information);
    expect_missing("Seleccione Categoria ", "cmd_Cate");
    // The focus is on the category button, so one Enter opens the look-up and the next takes its
    // first row.
    clerk.type("\n\n");
    expect_missing("Seleccione Sub-Categoria ", "Cmd_SCate");
    clerk.type("\n\n");
    expect_missing("Ingrese descripción del Item ", "txtnom_prod");
    clerk.type("codo");
    expect_missing("Seleccione unidad de manejo ", "cmbnom_unid");
    describe_and_save("codo");
    // The code was typed as " AB " and still counts as the existing AB.
    clerk.expect_notice("ERROR!!! Código ya existe ");

    // Case is kept and tells codes apart: "ab" is stored beside "AB", without its leading space.
    clerk.fill("txtcod_prod", " ab\n");
    clerk.click("Cmd_salir");
    clerk.click("CMD_OK");
    expect_added();
    EXPECT_EQ(clerk.column(0), (QStringList{"AB", "ab"}));
    // A typed code takes no number of the sequence.
    EXPECT_EQ(stored_item("ab").no_corre, 0);
}

TEST_F(ItemScreen, TheCodeFollowsThePairChosenAndATypedOneIsLeftWhereTheClickGoes) {
    add<IN_ITEMS>({item("12-3-0001", "CEMENTO", 12, 3, 1)});
    open(item_screen());
    clerk.click("cmd_add");
    choose_elbows();
    EXPECT_EQ(clerk.text("txtcod_prod"), "1-2-0001");
    clerk.click("cmd_Cate");
    clerk.double_click_cell(1, 0); // Construcción
    // A new category makes the old sub-category and its code invalid, so the code stays empty
    // until the pair is complete.
    EXPECT_EQ(clerk.text("txtcod_prod"), "");
    clerk.click("Cmd_SCate");
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtcod_prod"), "12-3-0002");
    clerk.click("CMD_NOK");
    clerk.click("cmd_salir");

    open(item_code_screen());
    clerk.click("OpG.Option1");
    clerk.click("CMD_OK");
    open(item_screen());
    clerk.click("cmd_add");
    clerk.type("NUEVO");
    // Enter on a typed code opens the category look-up, but leaving the field with a click must
    // not, or the look-up would cover the button that was clicked.
    clerk.click("CMD_NOK");
    EXPECT_EQ(clerk.window(), "in_item3");
    EXPECT_FALSE(clerk.visible("CMD_OK"));

    clerk.click("cmd_add");
    clerk.type("NUEVO");
    // The same holds for a click in the grid: the focus goes there and the panel stays open.
    clerk.click_cell(0, 1);
    EXPECT_EQ(clerk.window(), "in_item3");
    EXPECT_EQ(clerk.focus(), "Grid1");
    EXPECT_TRUE(clerk.enabled("cmd_Cate"));
    clerk.click("txtcod_prod");
    clerk.press(Qt::Key_C, Qt::AltModifier); // "Cancelar"
    EXPECT_EQ(clerk.window(), "in_item3");
    EXPECT_FALSE(clerk.visible("CMD_OK"));
    EXPECT_EQ(stored<IN_ITEMS>().size(), 1);
}

TEST_F(ItemScreen, AModificationKeepsStockMovedMeanwhileAndAUnitThatIsNoLongerListed) {
    IN_ITEMS tile = item("12-3-0001", "BALDOSA", 12, 3, 1);
    // The unit list has "METRO CUADRADO", so this shorter name matches no entry. A save that took
    // the unit from the list would lose it.
    tile.nom_unid = "METRO CUAD";
    tile.controlada = 1;
    add<IN_ITEMS>({tile});
    open(item_screen());
    clerk.click("cmd_mod");
    EXPECT_EQ(clerk.text("TxtNom_SCate"), "Cementos");
    EXPECT_FALSE(clerk.enabled("txtcod_prod") || clerk.enabled("cmd_Cate") || clerk.enabled("Cmd_SCate"));
    // Stock moves while the panel is open; the save changes the name and must leave this 7 alone.
    tables.write<IN_ITEMS>([](Write& write) { write.set<&IN_ITEMS::cantidad>(1, 7); });
    clerk.type("baldosa roja");
    clerk.photograph("in_item3_panel");
    clerk.click("CMD_OK");
    expect_modified();
    EXPECT_EQ(clerk.rows().at(0).mid(1, 3), (QStringList{"BALDOSA ROJA", "METRO CUAD", "7.00"}));
    EXPECT_EQ(stored_item("12-3-0001").controlada, 1);

    clerk.click("cmd_mod");
    // The record disappears under the open panel, so the save finds nothing to modify.
    tables.write<IN_ITEMS>([](Write& write) { write.remove<IN_ITEMS>(1); });
    clerk.click("CMD_OK");
    clerk.expect_notice("ERROR!!! Código Inexistente ");
}

TEST_F(ItemScreen, AModificationKeepsTheUnitAndMarkThatAnotherUserChangedMeanwhile) {
    add<IN_ITEMS>({item("12-3-0001", "BALDOSA", 12, 3, 1)});
    open(item_screen());
    clerk.click("cmd_mod");
    // Another user changes two fields the clerk can edit but does not touch. Only the new name may
    // be written over that record.
    tables.write<IN_ITEMS>([](Write& write) {
        auto tile = write.table<IN_ITEMS>().all().front();
        tile.nom_unid = "CAJA";
        tile.controlada = 1;
        write.update(tile);
    });
    clerk.type("baldosa roja");
    clerk.click("CMD_OK");
    expect_modified();
    const IN_ITEMS tile = stored_item("12-3-0001");
    EXPECT_EQ(std::tie(tile.nom_prod, tile.nom_unid, tile.controlada), std::tuple("BALDOSA ROJA", "CAJA", 1));
}

TEST_F(ItemScreen, AnItemWithMovementsIsNotDeletedEvenIfTheyComeDuringTheQuestion) {
    add<IN_ITEMS>({item("A1", "CODO")});
    // A12 merely begins with A1, so its movement must not block the deletion; the question still
    // appears.
    add<IN_TRANS>({{.cod_prod = "A12"}});
    open(item_screen());
    begin_deleting(0);
    clerk.answer_no("Desea Borrar el items -->  A1      ?", "Borrado de items");
    EXPECT_FALSE(clerk.enabled("txtnom_prod") || clerk.enabled("Chk_Controlada"));

    const QString refusal = "Denegado !!! El items --->A1     Tiene Movimiento ";
    clerk.click("CMD_OK");
    // The movement arrives while the question is open, so the check has to be repeated after the
    // answer.
    add<IN_TRANS>({{.cod_prod = "A1"}});
    confirm_deleting("A1");
    clerk.expect_message(refusal, "Borrado de Item", Icon::stop);
    // With the movement already stored, the refusal comes at once and no question is asked.
    clerk.click("CMD_OK");
    clerk.expect_message(refusal, "Borrado de Item", Icon::stop);
    EXPECT_EQ(stored<IN_ITEMS>().size(), 1);
}

TEST_F(ItemScreen, ThePrintedListGoesByNumberUnderCurrentNamesAndAddsUp) {
    auto cement =
        item("12-3-0001", "CEMENTO PORTLAND IP-30 EN BOLSA DE 50 KILOS, PARA OBRA GRUESA Y FINA", 12, 3);
    cement.cantidad = 1'250'000;
    cement.costo_bs = 52.123456_d;
    cement.importe_bs = 65'154'320;
    auto tap = item("1-10-0001", "GRIFO", 1, 10);
    tap.importe_bs = 0.125_d;
    // By code GRIFO (1-10) would come before CODO (1-2); the list goes by number, so Codos comes
    // first. The heading is Plomería, from the category's own record. The total is 65,154,320 +
    // 0.125 + 0.
    add<IN_ITEMS>({cement, tap, item("1-2-0001", "CODO")});
    open(item_screen());
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("in_items").simplified().toStdString(),
                testing::ContainsRegex("Plomería.*Codos.*CODO.*Grifos.*GRIFO.*Construcción.*Cementos.*"
                                       "1,250,000.00 52.123456.*TOTALES 65,154,320.125"));
}

TEST_F(ItemScreen, OnlyTheScreenItselfGivesTheMenuBackAndItsCloseBoxDoesSoToo) {
    // Both the menu entry and the item button must be enabled for the main window to count as
    // usable.
    const auto menu_usable = [this] {
        return main_window()->findChild<QAction*>("padsalir")->isEnabled() &&
               main_window()->findChild<QAbstractButton*>("CMD_ITEMS")->isEnabled();
    };
    open(item_screen());
    clerk.click("cmd_add");
    ASSERT_EQ(clerk.window(), "in_bcatei");
    clerk.click("Cmd_salir");
    EXPECT_EQ(clerk.window(), "in_item3");
    EXPECT_FALSE(menu_usable()) << "a look-up that is left";
    clerk.click("CMD_NOK");
    clerk.click("cmd_add");
    choose_elbows();
    EXPECT_FALSE(menu_usable()) << "a look-up that chose";
    clerk.click("CMD_NOK");
    clerk.click("Cmd_salir");
    EXPECT_TRUE(menu_usable());

    open(item_code_screen());
    EXPECT_FALSE(menu_usable());
    clerk.click("OpG.Option1");
    // Closing the native window takes the way of the close box and not that of a button on the
    // screen.
    clerk.act([this] { clerk.front_window()->windowHandle()->close(); });
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_TRUE(menu_usable());
    EXPECT_FALSE(stored<IN_CODIG>().at(0).cod_prod_m) << "the close box saves nothing";
}

TEST_F(ItemScreen, TheFrameOrTheStoredThemeGivesEachScreenItsBackground) {
    tables.write<CN_CODIG>([](Write& write) {
        auto settings = *write.table<CN_CODIG>().first();
        settings.nom_color = "rgb(200,10,10)";
        write.update(settings);
    });
    const auto background = [this] {
        const QImage shown = clerk.front_window()->grab().toImage();
        // Samples a point near the left edge at half height.
        return shown.pixelColor(7, shown.height() / 2);
    };
    open(category_screen());
    EXPECT_EQ(background(), QColor(223, 231, 241)) << "the frame paints over the theme";
    clerk.click("Cmd_salir");
    open(item_code_screen());
    // This screen has no frame painted over it, so the stored colour shows through.
    EXPECT_EQ(background(), QColor(200, 10, 10));
}

} // namespace

// Adds a probe to the item screen's helpers that tells which coding is in force, whichever way the
// setting was changed.
class ItemCoding : public ItemScreen {
protected:
    /// Opens the item screen, asks to add and tells whether the code is to be typed.
    bool asks_for_a_code() {
        open(item_screen());
        clerk.click("cmd_add");
        // With automatic codes the category look-up is already in front at this point, so the
        // window alone rules out typing.
        const bool typed = clerk.window() == "in_item3" && clerk.enabled("txtcod_prod");
        if (typed) clerk.type("\n"); // leaving the code opens the category look-up
        // A look-up is open in both cases by now. It is left first, then the panel, then the
        // screen, so the probe can be repeated and stores nothing.
        clerk.click("Cmd_salir");
        clerk.click("CMD_NOK");
        clerk.click("cmd_salir");
        return typed;
    }
};

TEST_F(ItemCoding, IsReadAtStartAndChangedOnlyByASave) {
    tables.write<IN_CODIG>([](Write& write) {
        for (const auto& setting : write.table<IN_CODIG>().all()) write.remove(setting);
        write.append(IN_CODIG{true});
    });
    EXPECT_TRUE(asks_for_a_code());

    // Chooses automatic coding while typed codes are in force and leaves in the way given.
    // Cancelling and closing must keep the old setting; CMD_OK alone stores the new one.
    const auto leave_choosing_automatic = [&](const std::function<void()>& leave) {
        open(item_code_screen());
        EXPECT_EQ(clerk.find<OptionGroup>("OpG")->chosen(), 1);
        clerk.click("OpG.Option2");
        leave();
        EXPECT_EQ(clerk.window(), "main");
    };
    leave_choosing_automatic([&] { clerk.click("CMD_NOK"); });
    leave_choosing_automatic([&] { clerk.act([&] { clerk.front_window()->close(); }); });
    EXPECT_TRUE(stored<IN_CODIG>().at(0).cod_prod_m);
    EXPECT_TRUE(asks_for_a_code());

    leave_choosing_automatic([&] { clerk.click("CMD_OK"); });
    EXPECT_FALSE(stored<IN_CODIG>().at(0).cod_prod_m);
    EXPECT_FALSE(asks_for_a_code());
}

TEST_F(ItemCoding, ASaveWithoutAChangeKeepsTheSettingThatAnotherUserSavedMeanwhile) {
    open(item_code_screen());
    ASSERT_EQ(clerk.find<OptionGroup>("OpG")->chosen(), 2);
    // The screen still shows automatic while the record now says typed. The clerk changed nothing,
    // so the save must not write the outdated choice back.
    tables.write<IN_CODIG>([](Write& write) { write.set<&IN_CODIG::cod_prod_m>(1, true); });
    clerk.click("CMD_OK");
    EXPECT_TRUE(stored<IN_CODIG>().at(0).cod_prod_m);
    EXPECT_TRUE(asks_for_a_code()) << "the program follows the stored setting";
}

TEST_F(ItemCoding, AnEmptySettingMeansAutomaticAndGainsItsRecordOnOpening) {
    tables.write<IN_CODIG>([](Write& write) {
        for (const auto& setting : write.table<IN_CODIG>().all()) write.remove(setting);
    });
    // Adding an item works without the record, taking the code as automatic, and does not create
    // it.
    EXPECT_FALSE(asks_for_a_code());
    EXPECT_TRUE(stored<IN_CODIG>().empty());
    open(item_code_screen());
    EXPECT_EQ(clerk.find<OptionGroup>("OpG")->chosen(), 2);
    clerk.click("OpG.Option1");
    clerk.click("CMD_NOK");
    // Opening the setting's screen created the record. It holds automatic, because the option
    // chosen before cancelling was not saved.
    ASSERT_EQ(stored<IN_CODIG>().size(), 1);
    EXPECT_FALSE(stored<IN_CODIG>().at(0).cod_prod_m);
    EXPECT_FALSE(asks_for_a_code());
}
