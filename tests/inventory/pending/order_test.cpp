/*
 * Works the purchase-order screen from the first line typed to the stored rows and the printout. A
 * test starts an order, enters lines, picks a supplier and saves, and the fixture's helpers send
 * the keys and answers in the order the screen wants them. A saved order is a header in
 * IN_GLOSA_POC and lines in IN_TRANS_POC under one number. That number comes from FC_CODIG, whose
 * no_oc holds the next one to give, so the tests check all three tables to see what a save did or
 * left alone.
 */
#include "tests/inventory/pending/pending_test.h"

namespace {

class Orders : public PendingTest {
protected:
    // Both suppliers have the same name, so only the stored code tells which one an order went to.
    // The second has the details that the printout is searched for.
    Orders() {
        add<IN_PROV>({{.no_prov = 1, .nom_prov = "ACEROS ORURO"},
                      {.no_prov = 2,
                       .nom_prov = "ACEROS ORURO",
                       .contacto = "Ing. Mamani",
                       .dir = "Av. 6 de Agosto 1450",
                       .ciudad = "Oruro",
                       .telf = "5251234"}});
    }

    // Leaves a new order ready for its lines. The supplier is still to be chosen, and a save is
    // refused without one.
    void begin() {
        open(order_screen());
        clerk.click("cmd_new");
        clerk.type("\n");
    }

    // F11 brings the cursor to the code box, each Enter moves on, and the one after the amount
    // enters the line. The screen's reply is left to the caller, so this also serves for lines
    // that are refused.
    void type_line(const QString& code, const QString& quantity, const QString& amount) {
        clerk.press(Qt::Key_F11);
        clerk.type(code + "\n" + quantity + "\n" + amount + "\n");
    }

    void add_line(const QString& code, const QString& quantity, const QString& amount) {
        type_line(code, quantity, amount);
        clerk.expect_notice("ITEM AÑADIDO");
    }

    // Only answers the question; the message that follows tells whether the order was stored, and
    // the caller checks it.
    void save() {
        clerk.click("cmd_save");
        clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
    }

    // The last value is the colour of the credit box: grey while credit and cost add up to the
    // invoice amount, white when rounding has set them apart.
    QStringList totals() {
        const bool grey = clerk.find("txtTimp_iva_bs")->styleSheet().contains("192");
        return {clerk.text("txtTimp_fac_bs"), clerk.text("txtTimp_iva_bs"), clerk.text("txtTimporte_bs"),
                grey ? "grey" : "white"};
    }
};

TEST_F(Orders, AreCostedStoredAndPrinted) {
    begin();
    EXPECT_EQ(clerk.text("txtTc"), "6.96");
    clerk.click("Cmd_Prov");
    clerk.double_click_cell(1, 0);
    // The credit is 13% of the amount, 13 of 100, and the remaining 87 is the cost.
    add_line("CEM", "3", "100");
    EXPECT_EQ(totals(), (QStringList{"100.00", "13.000", "87.000", "grey"}));
    // The unit cost is rounded to six decimals before it is multiplied back: 8.7 / 7000 becomes
    // 0.001243, and 7000 times that is 8.701. The cost is then 87 + 8.701 = 95.701, which with the
    // credit of 14.300 makes 110.001 and not 110, so the box turns white.
    add_line("CLAVO", "7000", "10");
    EXPECT_EQ(totals(), (QStringList{"110.00", "14.300", "95.701", "white"}));
    EXPECT_EQ(clerk.rows()[1], (QStringList{"CLAVO", "CLAVO DE 2 PULGADAS", "PIEZA", "7,000.00", "10.00",
                                            "0.001", "0.001243", "8.701"}));
    clerk.photograph("in_oc_new");

    // Meanwhile an order has appeared that the counter knows nothing of.
    add<IN_TRANS_POC>({{.cod_prod = "X", .no_oc = 7}});
    // The number must also pass the highest order stored: after 7 this one is 8, and the counter
    // is left at 9.
    save();
    clerk.expect_message("Datos Grabados  ", "Inventario");
    EXPECT_EQ(clerk.text("txtNo_OC"), "8");
    EXPECT_EQ(clerk.column(0), (QStringList{"CEM", "CLAVO"}));
    EXPECT_FALSE(clerk.enabled("CMD_DELETE"));
    EXPECT_EQ(stored<FC_CODIG>().front().no_oc, 9);

    const IN_GLOSA_POC header = stored<IN_GLOSA_POC>().at(0);
    EXPECT_EQ(header.no_prov, 2);
    EXPECT_EQ(header.ref, "Órden de Compra al Proveedor ACEROS ORURO");
    // Index 0 is the row stored for order 7, so this is the CEM line, with a unit cost of 87 / 3 =
    // 29.
    const IN_TRANS_POC line = stored<IN_TRANS_POC>().at(1);
    EXPECT_EQ(std::tuple(line.e_s, line.no_oc, line.no_tentsal, line.no_alma, line.no_usuario),
              std::tuple(1, 8, 1, 1, 1));
    EXPECT_EQ(std::tuple(line.fecha, line.tc, line.f_r, line.costo_bs),
              std::tuple(now.date(), 6.96_d, "F", 29));

    // 33.333 is the price, 100 / 3, and the words spell out the total of 110.
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("IN_OC"), testing::AllOf(HasText("Ing. Mamani"), HasText("33.333"),
                                                           HasText("110.00"), HasText("Ciento Diez")));
}

TEST_F(Orders, RefuseBadLines) {
    begin();
    add_line("CEM", "1", "10");
    // CEM is already listed, so every case is a repeated item too, yet that message comes last,
    // for a line whose quantity and amount both pass. The cursor goes back to the code box, except
    // after an amount that is too large, where it stays to correct it.
    const struct {
        QString quantity, amount, text, title;
        Icon icon;
        QString focus = "COD_PRODB";
    } cases[] = {
        {"0", "5", "CANTIDAD DEBE SER DIFERENTE DE CERO", "ERROR", Icon::stop},
        {"2", "0", "IMPORTE DEBE SER DIFERENTE DE CERO", "ERROR", Icon::none},
        {"2", "-5", "IMPORTE DEBE SER MAYOR A CERO", "ERROR", Icon::none},
        {"2", "10000000", "El importe de una fila no puede ser mayor a 9,999,999.99", "ERROR", Icon::stop,
         "IMPORTEB"},
        {"2", "5", "ITEM YA REGISTRADO, INGRESE OTRO DIFERENTE ", "Item repetido", Icon::stop},
    };
    for (const auto& bad : cases) {
        type_line("CEM", bad.quantity, bad.amount);
        clerk.expect_message(bad.text, bad.title, bad.icon);
        EXPECT_EQ(clerk.focus(), bad.focus);
        // Column 4 holds the amounts: the first line must still stand alone and unchanged.
        EXPECT_EQ(clerk.column(4), QStringList{"10.00"});
    }

    clerk.type("FLETE\n");
    clerk.expect_message("ITEMS SIN CONTROL EN INVENTARIO", "ERROR");
    EXPECT_EQ(clerk.focus(), "COD_PRODB");
    // Choosing from the list behind F2 meets the same refusal and leaves the code box empty.
    clerk.press(Qt::Key_F2);
    clerk.double_click_cell(2, 0);
    clerk.expect_message("ITEMS SIN CONTROL EN INVENTARIO", "ERROR");
    EXPECT_EQ(clerk.text("COD_PRODB"), "");
    // F12 skips the code box's check, so the line meets it when it is entered.
    clerk.type("FLETE");
    clerk.press(Qt::Key_F12);
    clerk.press(Qt::Key_Backtab);
    clerk.type("1\t100\n");
    clerk.expect_message("ITEMS SIN CONTROL EN INVENTARIO", "ERROR");
    EXPECT_EQ(std::tuple(clerk.focus(), clerk.text("COD_PRODB"), clerk.column(0)),
              std::tuple("COD_PRODB", "", QStringList{"CEM"}));

    // At the code box an unknown code brings a message but does not hold the cursor; the line is
    // refused when its amount is entered.
    clerk.type("NADA\n");
    clerk.expect_message("Código --> NADA        Inexistente ", "Items");
    EXPECT_EQ(clerk.text("NOM_PRODB"), "CODIGO INEXISTENTE");
    clerk.type("1\n1\n");
    clerk.expect_message("Código --> NADA        Inexistente ", "Items", Icon::information);

    add_line("CLAVO", "1", "1");
    // F5 deletes the row the list stands on, here CEM, which leaves the 1.00 of CLAVO.
    clerk.press(Qt::Key_F5);
    clerk.answer_yes("ESTA ELIMINANDO LA FILA DEL ITEM, CEM     DESEA CONTINUAR ?", "Compras");
    EXPECT_EQ(totals().front(), "1.00");
    // A negative quantity for a listed item removes its line, and no amount is needed.
    type_line("CLAVO", "-1", "");
    clerk.expect_notice("ITEM BORRADO");
    EXPECT_EQ(totals(), (QStringList{"0.00", "0.000", "0.000", "grey"}));
}

TEST_F(Orders, AreNotSavedUntilComplete) {
    const QString title = "Entrada de datos a almacen";
    open(order_screen());
    clerk.click("cmd_go");
    clerk.type("\n");
    EXPECT_EQ(clerk.notice(), "Ingrese el Número");
    clerk.click("Cmd_Cancel_go");
    clerk.click("cmd_new");
    clerk.type("\n");
    add_line("CLAVO", "1", "1");
    // The product goes after its line was entered. The save names it and drops the line, which is
    // why the next save finds no items.
    delete_item("CLAVO");
    save();
    clerk.expect_message("El Código --->CLAVO No existe", "Items");
    save();
    clerk.expect_message("Registre items (datos vacios)", "Inventarios");

    add_line("CEM", "1", "1");
    // The 15th came with a rate, the 16th has none, so the new date leaves the order without one.
    clerk.fill("txtFecha", "16032016");
    save();
    clerk.expect_message("Ingrese el tipo de cambio ", title, Icon::exclamation);
    clerk.fill("txtTc", "-7");
    save();
    clerk.expect_message("Ingrese el tipo de cambio mayor a cero", title, Icon::exclamation);
    EXPECT_EQ(clerk.focus(), "txtTc");
    clerk.fill("txtTc", "7\n");

    // The date is checked when its eighth digit is typed, here the one that makes the year 2017,
    // and again by the save, because F11 lets the cursor leave a refused date.
    clerk.fill("txtFecha", "1603201");
    clerk.type("7");
    EXPECT_THAT(clerk.take_message(), HasText("La fecha no corresponde"));
    clerk.press(Qt::Key_F11);
    save();
    EXPECT_THAT(clerk.take_message(), HasText("La fecha no corresponde"));
    clerk.type("15032016");

    // Leaving the quick add empty-handed chooses nobody, so the save still asks for a supplier.
    clerk.pick("cmbnom_prov", "<Adicionar nuevo>");
    EXPECT_EQ(clerk.window(), "in_bprov_add");
    clerk.click("cmd_salir");
    save();
    clerk.expect_message("Seleccione Proveedor ", title, Icon::exclamation);
    // None of the refused saves may store a header or use up a number.
    EXPECT_TRUE(stored<IN_GLOSA_POC>().empty());
    EXPECT_EQ(stored<FC_CODIG>().front().no_oc, 1);

    // A third supplier of the same name, added on the spot, is the one the order goes to.
    clerk.pick("cmbnom_prov", "<Adicionar nuevo>");
    clerk.type("ACEROS ORURO");
    clerk.click("cmd_ok");
    clerk.expect_message("     Datos ingresados  ", "Entra de datos");
    // One entry for adding and three suppliers with the same text make four. The 3 stored in the
    // header shows that the choice is kept by code and not by name.
    const auto* suppliers = clerk.find<ChoiceBox>("cmbnom_prov");
    EXPECT_EQ(std::pair(suppliers->itemText(0), suppliers->count()),
              std::pair(QString("<Adicionar nuevo>"), 4));
    EXPECT_EQ(clerk.text("cmbnom_prov"), "ACEROS ORURO");
    save();
    clerk.expect_message("Datos Grabados  ", "Inventario");
    EXPECT_EQ(stored<IN_GLOSA_POC>().at(0).no_prov, 3);
}

TEST_F(Orders, AreBrowsedFromTheLastNumberGiven) {
    // Order 2 has a supplier that is not stored, so its name stays blank. The row with no_p 3 must
    // not be taken for order 3.
    add<IN_GLOSA_POC>({{.e_s = 1, .no_oc = 2, .no_tentsal = 1, .no_prov = 9},
                       {.e_s = 2, .no_p = 3},
                       {.e_s = 1, .no_oc = 1, .no_tentsal = 1, .no_prov = 1}});
    add<IN_TRANS_POC>(
        {{.cod_prod = "CEM", .cantidad = 1, .imp_fac_bs = 5, .e_s = 1, .no_oc = 1, .no_tentsal = 1}});
    // The counter holds the next number, so 4 makes 3 the last one given. The screen opens there
    // although no order 3 is stored.
    set_counters(4, 4);
    open(order_screen());
    const auto shown = [&] {
        return QStringList{clerk.text("txtNo_OC"), clerk.text("cmbnom_prov"), totals()[0], totals()[1]};
    };
    EXPECT_EQ(shown(), (QStringList{"3", "", "0.00", "0.000"}));
    clerk.click("cmd_print");
    EXPECT_EQ(clerk.window(), "in_oc");
    clerk.click("cmd_bof");
    // The credit comes from the stored line, which has none; worked out again from 5.00 it would
    // be 0.65.
    EXPECT_EQ(shown(), (QStringList{"1", "ACEROS ORURO", "5.00", "0.000"}));
    clerk.click("cmd_skip");
    EXPECT_EQ(shown(), (QStringList{"2", "", "0.00", "0.000"}));
}

TEST_F(Orders, AreStoredOnlyWhenTheSaveIsConfirmed) {
    const auto header = [this] {
        return QStringList{clerk.text("txtNo_OC"), clerk.text("txtFecha"), clerk.text("txtTc"),
                           clerk.text("cmbnom_prov")};
    };
    open(order_screen());
    EXPECT_EQ(header(), (QStringList{"0", "15/03/2016", "0.00", ""}));
    EXPECT_EQ(clerk.rows(), Rows{});
    clerk.click("cmd_new");
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtNo_OC"), "1");
    clerk.click("Cmd_Prov");
    clerk.double_click_cell(0, 0);
    add_line("CLAVO", "7", "10");
    // 8.7 / 7 is kept as 1.242857, and 7 times that is 8.699999, shown as 8.700. Here credit and
    // cost still make 10, so the box is grey.
    EXPECT_EQ(clerk.rows()[0].mid(5), (QStringList{"1.429", "1.242857", "8.700"}));
    EXPECT_EQ(totals(), (QStringList{"10.00", "1.300", "8.700", "grey"}));
    clerk.click("cmd_save");
    // A no keeps the order on the screen, ready to be saved. Leaving then discards it, and number
    // 1 stays free for the next.
    clerk.answer_no("Está seguro de Grabar ?", "Inventarios");
    clerk.expect_notice("NO FUE GRABADO EN MOVIMIENTO ...Presione un Tecla");
    EXPECT_TRUE(clerk.enabled("cmd_save"));
    clerk.click("cmd_exit");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_TRUE(stored<IN_GLOSA_POC>().empty());
    EXPECT_TRUE(stored<IN_TRANS_POC>().empty());
    EXPECT_EQ(stored<FC_CODIG>().front().no_oc, 1);

    // Without IVA the credit is nothing and the cost is the amount over the quantity.
    tables.write<CN_CODIG>([](Write& write) { write.set<&CN_CODIG::p_cf_iva>(1, 0); });
    begin();
    clerk.click("Cmd_Prov");
    clerk.double_click_cell(0, 0);
    add_line("CEM", "3", "100");
    // 100 / 3 is kept as 33.333333, and three times that rounds back to 100.000.
    EXPECT_EQ(clerk.rows()[0].mid(5), (QStringList{"33.333", "33.333333", "100.000"}));
    EXPECT_EQ(totals(), (QStringList{"100.00", "0.000", "100.000", "grey"}));
    save();
    clerk.expect_message("Datos Grabados  ", "Inventario");
    clerk.click("cmd_exit");

    // Reopened, it shows and prints the order last numbered, alone in its list.
    open(order_screen());
    EXPECT_EQ(header(), (QStringList{"1", "15/03/2016", "6.96", "ACEROS ORURO"}));
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("IN_OC"), testing::AllOf(HasText("CEMENTO PORTLAND"), HasText("33.333")));
    // Order 1 is first and last at once, but the buttons show one end at a time: a step back finds
    // nothing earlier, turns the backward buttons off and cmd_skip on, and a step forward does the
    // reverse.
    EXPECT_EQ(std::pair(clerk.enabled("cmd_skip"), clerk.enabled("cmd_skip_")), std::pair(false, true));
    clerk.click("cmd_skip_");
    EXPECT_EQ(std::tuple(clerk.text("txtNo_OC"), clerk.enabled("cmd_skip_"), clerk.enabled("cmd_bof"),
                         clerk.enabled("cmd_skip")),
              std::tuple("1", false, false, true));
    clerk.click("cmd_skip");
    EXPECT_EQ(std::tuple(clerk.text("txtNo_OC"), clerk.enabled("cmd_skip"), clerk.enabled("cmd_eof"),
                         clerk.enabled("cmd_skip_")),
              std::tuple("1", false, false, true));
}

TEST_F(Orders, OfTwoClerksSavingAtOnceTheSecondGetsTheNextNumber) {
    begin();
    EXPECT_EQ(clerk.text("txtNo_OC"), "1");
    clerk.click("Cmd_Prov");
    clerk.double_click_cell(0, 0);
    add_line("CEM", "1", "10");
    // The question is left open here and answered inside the write below, so the save starts while
    // the other clerk holds the tables.
    clerk.click("cmd_save");
    tables.write<FC_CODIG, IN_GLOSA_POC, IN_TRANS_POC>([&](Write& write) {
        clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
        EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");
        write.set<&FC_CODIG::no_oc>(1, 2);
        write.append(IN_GLOSA_POC{.e_s = 1, .no_oc = 1, .no_tentsal = 1, .no_prov = 2});
        write.append(IN_TRANS_POC{.cod_prod = "CLAVO", .cantidad = 1, .e_s = 1, .no_oc = 1, .no_tentsal = 1});
    });
    clerk.wait_until([&] { return clerk.notice() != "Registro ucupado por otro usuario... "; });
    clerk.expect_message("Datos Grabados  ", "Inventario");
    // The number is settled only after the lock is free: the other clerk has 1, so this order
    // takes 2 and leaves the counter at 3. The list shows its own line and not the CLAVO of order
    // 1.
    EXPECT_EQ(std::pair(clerk.text("txtNo_OC"), clerk.column(0)),
              std::pair(QString("2"), QStringList{"CEM"}));
    EXPECT_EQ(stored<FC_CODIG>().front().no_oc, 3);
    ASSERT_EQ(stored<IN_TRANS_POC>().size(), 2);
    EXPECT_EQ(std::pair(stored<IN_TRANS_POC>()[1].cod_prod, stored<IN_TRANS_POC>()[1].no_oc),
              std::pair(QString("CEM"), Whole{2}));
}

} // namespace
