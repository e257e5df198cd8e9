/*
 * Checks how the entry, exit and sale screens step through saved documents, jump to one by number,
 * correct it and start a new one from it. The Browsing tests run once for each row of kinds, which
 * supplies the screen and the movement. store_one and correct_header write to the tables as
 * another user would, so their place before or after open_screen decides what the screen can know.
 * The last test needs two screens in turn and so uses Warehouse directly.
 */
#include "inventory/documents/screens/document_screens.h"
#include "tests/inventory/documents/warehouse.h"

namespace {

// The name ends the test's own name. The screen is held as a function, called when a test opens
// its window, and its address also tells the entry screen from the others.
struct Kind {
    const char* name;
    ScreenMaker (*screen)();
    Movement movement;
};

const Kind kinds[] = {{"Entry", entry_screen, Movement::entry},
                      {"Exit", exit_screen, Movement::exit},
                      {"Sale", sale_screen, Movement::sale}};

class Browsing : public Warehouse, public testing::WithParamInterface<Kind> {
protected:
    Browsing() { set_stock("CEM", 100, 1); }

    Movement movement() const { return GetParam().movement; }

    void open_screen() { open(GetParam().screen()); }

    /// Saves as another user would.
    void store_one() {
        Document typed = document(movement(), {{.cod_prod = "CEM",
                                                .cantidad = 1,
                                                .imp_fac_bs = 10,
                                                .costo_bs = 1,
                                                .importe_bs = 1,
                                                .pvta_bs = 10,
                                                .imp_vta_bs = 10}});
        // Differs from the 6.96 that the rate table gives for 15/03/2016, so a test can tell a
        // rate copied from a document from one looked up.
        typed.header.tc = 7.01_d;
        ASSERT_EQ(store(movement(), typed), "");
    }

    /// The number shown, and whether First, Previous, Next and Last are enabled.
    std::tuple<QString, bool, bool, bool, bool> where() {
        return {clerk.text("txtNo_orden"), clerk.enabled("cmd_bof"), clerk.enabled("cmd_skip_"),
                clerk.enabled("cmd_skip"), clerk.enabled("cmd_eof")};
    }

    void expect_missing(const QString& number) {
        clerk.click("cmd_go");
        clerk.fill("Spn1_go", number + "\n");
        clerk.expect_message("Número Inexistente   ", " ");
        clerk.click("Cmd_Cancel_go");
    }
};

TEST_P(Browsing, AYearWithoutDocumentsShowsTheEmptyOne) {
    open_screen();
    // Number 0 stands for no document; the buttons are as at the end of a list, back enabled and
    // forward not.
    EXPECT_EQ(where(), std::tuple("0", true, true, false, false));
    EXPECT_EQ(std::tuple(clerk.text("txtFecha"), clerk.text("txtTc"), clerk.rows().empty()),
              std::tuple("15/03/2016", "0.00", true));
    if (movement() == Movement::sale) {
        EXPECT_EQ(clerk.text("Lbl_No_Doc"), "Recibo:");
    }
    for (const QString button : {"cmd_bof", "cmd_skip", "cmd_skip_", "cmd_eof"}) {
        clerk.click(button);
        EXPECT_EQ(std::pair(clerk.text("txtNo_orden"), clerk.rows().empty()), std::pair(QString("0"), true))
            << button.toStdString();
    }

    clerk.click("cmd_go");
    EXPECT_EQ(clerk.text("lbl_go"),
              movement() == Movement::entry ? "Nro. a Mostrar" : "Nro. de salida  a     mostrar :");
    EXPECT_TRUE(clerk.enabled("cmd_cal"));
    clerk.click("Cmd_Acept_go"); // the number it opens on names no document either
    clerk.expect_message("Número Inexistente   ", " ");
    clerk.click("Cmd_Cancel_go");
    expect_missing("3");

    clerk.press(Qt::Key_F2);
    clerk.press(Qt::Key_Escape);
    clerk.answer_no("Desea Salir ", "Entrada de Items (Producto)");
    EXPECT_EQ(clerk.window(), GetParam().screen == entry_screen ? "in_orden"
                              : movement() == Movement::exit    ? "in_pedid"
                                                                : "in_ventas");

    // Editing can be started on the empty document, but there is no number to save it under: the
    // save is refused and no header is stored.
    clerk.click("cmd_edit");
    EXPECT_TRUE(clerk.enabled("cmd_cal"));
    save();
    EXPECT_EQ(clerk.take_message(), "Error en el número de movimiento ");
    EXPECT_TRUE(stored<IN_GLOSA>().empty());
}

TEST_P(Browsing, TheListIsASnapshotUntilFirstOrLast) {
    store_one();
    store_one();
    open_screen();
    EXPECT_EQ(where(), std::tuple("2", true, true, false, false));
    clerk.click("cmd_skip_");
    EXPECT_EQ(where(), std::tuple("1", true, true, true, true));
    // Reaching document 1 leaves the back buttons enabled. Only this further step, which finds
    // nothing before it, disables them.
    clerk.click("cmd_skip_");
    EXPECT_EQ(where(), std::tuple("1", false, false, true, true));

    // Document 3 is not in the list read at opening, so two steps forward stop at 2 and the panel
    // cannot find it. cmd_eof reads the list again.
    store_one();
    clerk.click("cmd_skip");
    clerk.click("cmd_skip");
    EXPECT_EQ(where(), std::tuple("2", true, true, false, false));
    expect_missing("3");
    clerk.click("cmd_eof");
    EXPECT_EQ(where(), std::tuple("3", true, true, false, false));

    // A corrected document stands alone in the list.
    clerk.click("cmd_skip_");
    // After the correction the list holds 2 alone: a step back meets the start, a step forward the
    // end, and 1 is missing until cmd_bof reads the list again.
    correct_document_number("77");
    EXPECT_EQ(where(), std::tuple("2", true, true, false, false));
    clerk.click("cmd_skip_");
    EXPECT_EQ(where(), std::tuple("2", false, false, true, true));
    clerk.click("cmd_skip");
    EXPECT_EQ(where(), std::tuple("2", true, true, false, false));
    expect_missing("1");
    clerk.click("cmd_bof");
    EXPECT_EQ(where(), std::tuple("1", false, false, true, true));
}

TEST_P(Browsing, ANewDocumentKeepsTheHeaderShownAndTakesTheRateOfItsExactDate) {
    add<CN_TC>({{{2016, 3, 1}, 6.9_d}});
    store_one();
    open_screen();
    // The new document takes number 2 and keeps the rate of 7.01 and the people of the one shown;
    // the invoice number goes back to 0 and a sale starts without a reference.
    clerk.click("cmd_new");
    const bool sale = movement() == Movement::sale;
    EXPECT_EQ(std::tuple(clerk.text("txtNo_orden"), clerk.text("txtNo_Fact"), clerk.text("txtFecha"),
                         clerk.text("txtTc"), clerk.text("txtRef"), clerk.text("txtTimporte_bs")),
              std::tuple("2", "0", "15/03/2016", "7.01", sale ? "" : "OBRA", "0.000"));
    EXPECT_EQ(clerk.text("TxtNom_Prov"),
              movement() == Movement::entry ? "IMPORTADORA ANDINA LTDA." : "CONSTRUCTORA ILLIMANI");
    EXPECT_FALSE(clerk.text("cmbnom_tmov").isEmpty());
    if (movement() == Movement::entry) {
        EXPECT_EQ(std::pair(clerk.text("cmbnom_empa"), clerk.text("cmbnom_empe")),
                  std::pair(QString("MAMANI JUAN"), QString("PEÑA MARÍA")));
    } else {
        EXPECT_EQ(std::pair(clerk.text("TxtNom_EmpA"), clerk.text("TxtNom_EmpE")),
                  std::pair(QString("MAMANI QUISPE"), QString("PEÑA ROJAS")));
    }

    // There is no rate on the 16th, so 0.00 appears instead of the 6.90 of the 1st; back on the
    // 15th, 6.96 from the table replaces the 7.01 copied before.
    clerk.fill("txtFecha", "16032016\t");
    EXPECT_EQ(clerk.text("txtTc"), "0.00");
    clerk.fill("txtFecha", "15032016\t");
    EXPECT_EQ(clerk.text("txtTc"), "6.96");

    clerk.press(Qt::Key_Escape);
    clerk.answer_no("Desea Salir ", "Entrada de Items (Producto)");
    EXPECT_EQ(std::tuple(clerk.text("txtTc"), clerk.enabled("cmd_save"), clerk.enabled("cmdBuscar")),
              std::tuple("6.96", true, true));
}

TEST_P(Browsing, ACorrectionKeepsWhatAnotherUserCorrectedMeanwhile) {
    store_one();
    open_screen();
    clerk.press(Qt::Key_E, Qt::AltModifier);
    clerk.type("77\n");
    // Read after the clerk began editing: the other user's change reaches the table while the
    // clerk's form still holds the old reference.
    const IN_GLOSA shown = load_document(tables, kind_of(movement()), 1, {}).header;
    IN_GLOSA theirs = shown;
    theirs.ref = "OBRA NORTE";
    ASSERT_FALSE(correct_header(tables, year, movement(), shown, theirs));
    save();
    clerk.expect_message("DATOS MODIFICADO  ", "Inventario");

    const Document corrected = load_document(tables, kind_of(movement()), 1, {});
    // Both changes survive, 77 from the clerk and the reference from the other user. The lines
    // repeat the two values, so both places are checked.
    EXPECT_EQ(std::tie(corrected.header.no_fact, corrected.header.ref), std::tuple(77, "OBRA NORTE"));
    EXPECT_EQ(std::tie(corrected.lines.at(0).no_fact, corrected.lines.at(0).ref),
              std::tuple(77, "OBRA NORTE"));
    EXPECT_EQ(clerk.text("txtRef"), "OBRA NORTE");
}

TEST_P(Browsing, EditarBeginsFromWhatAnotherUserCorrectedSinceTheDocumentWasShown) {
    store_one();
    open_screen();
    const IN_GLOSA shown = load_document(tables, kind_of(movement()), 1, {}).header;
    IN_GLOSA theirs = shown;
    theirs.ref = "OBRA NORTE";
    ASSERT_FALSE(correct_header(tables, year, movement(), shown, theirs));
    // Editing reads the document again: the reference changed after it was shown is already in the
    // form before anything is typed.
    clerk.press(Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(clerk.text("txtRef"), "OBRA NORTE");
    clerk.type("77\n");
    save();
    clerk.expect_message("DATOS MODIFICADO  ", "Inventario");
    // A second correction in a row starts from the first, and is not taken for another user's.
    clerk.press(Qt::Key_E, Qt::AltModifier);
    clerk.fill("txtRef", "obra sur");
    save();
    clerk.expect_message("DATOS MODIFICADO  ", "Inventario");
    const IN_GLOSA corrected = load_document(tables, kind_of(movement()), 1, {}).header;
    EXPECT_EQ(std::tie(corrected.no_fact, corrected.ref), std::tuple(77, "OBRA SUR"));
}

INSTANTIATE_TEST_SUITE_P(Screens, Browsing, testing::ValuesIn(kinds),
                         [](const auto& kind) { return kind.param.name; });

// Numbers 1 and 3 are exits and 2 is a sale, and each screen must open all three.
TEST_F(Warehouse, ExitsAndSalesAreBrowsedInOneSeries) {
    set_stock("CEM", 10, 1);
    const IN_TRANS line{
        .cod_prod = "CEM", .cantidad = 1, .costo_bs = 1, .importe_bs = 1, .pvta_bs = 5, .imp_vta_bs = 5};
    for (const Movement kind : {Movement::exit, Movement::sale, Movement::exit})
        ASSERT_EQ(store(kind, document(kind, {line})), "");
    for (const ScreenMaker& screen : {exit_screen(), sale_screen()}) {
        open(screen);
        for (const QString number : {"1", "2", "3"}) {
            clerk.click("cmd_go");
            clerk.fill("Spn1_go", number + "\n");
            EXPECT_EQ(clerk.text("txtNo_orden"), number);
        }
        clerk.click("cmd_exit");
    }
}

} // namespace
