/*
 * Types exits and sales into their two screens as a clerk would, then checks the cells, the
 * messages, and the rows and stock that a save leaves behind. Many tests store a plain exit first,
 * because a new document takes over the last one's header, and several change stock or items while
 * a screen is open, to act as another user. Both screens page through the same numbered series, so
 * an exit can be shown on the sale screen and a sale on the exit screen. Goods leave the stock at
 * cost on both; a sale carries a price and a tax besides.
 */
#include "inventory/documents/screens/document_screens.h"
#include "tests/inventory/documents/warehouse.h"

namespace {

class OutgoingScreens : public Warehouse {
protected:
    // The arguments after the code are quantity, average cost and, for sales, the price offered.
    // The fractional CEM stock brings out rounding, and the large FE stock brings out thousands
    // separators and large totals.
    OutgoingScreens() {
        set_stock("CEM", 7.4_d, 12.428571_d, 20);
        set_stock("FE", 120000, 41.25_d, 58.5_d);
        add<IN_PROYECTO>({{7, "PUENTE SAN ANTONIO"}});
    }

    // The amount of 1 is not what ends up stored: two of these are later shown at 82.500, which is
    // 2 × 41.25.
    static IN_TRANS iron(Whole quantity) {
        return {.cod_prod = "FE", .cantidad = quantity, .costo_bs = 41.25_d, .importe_bs = 1};
    }

    /// A new document of that screen, its header as the last one's, with one line typed and saved.
    void save_typed_line(ScreenMaker screen, const QString& typed) {
        open(std::move(screen));
        clerk.click("cmd_new");
        clerk.fill("txtNo_Fact", "9001");
        clerk.fill("txtRef", "venta en tienda");
        clerk.click_cell(0, 0);
        clerk.type(typed);
        save();
    }

    /// On the first line, with the item search; another user removes the item while it is shown.
    void choose_an_item_that_goes_meanwhile() {
        add<IN_ITEMS>(
            {{.cod_prod = "PINO", .nom_prod = "LISTÓN DE PINO", .nom_unid = "PIEZA", .cantidad = 50}});
        clerk.click_cell(0, 0);
        clerk.press(Qt::Key_F2);
        tables.write<IN_ITEMS>(
            [](Write& write) { write.remove(*write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("PINO")); });
        clerk.double_click_cell(clerk.column(0).indexOf("PINO"), 0);
        clerk.expect_message("Código inexistente", "Items");
    }
};

TEST_F(OutgoingScreens, AnExitIsTypedCorrectedAndPrinted) {
    open(exit_screen());
    EXPECT_EQ(clerk.text("CMB_Proyecto"), "1 - GENERAL");
    // The line breaks walk through the header fields, and the choices made on the way reappear in
    // the stored header below: source 7, client 1, and persons 1 and 2.
    clerk.type("\n77\n\n\nvaciado de losa\nc\n");
    choose_by_keyboard(0);
    clerk.type("\n\n\n");
    clerk.press(Qt::Key_Down);
    clerk.press(Qt::Key_Left);
    clerk.type("\n\n\t");
    choose_by_keyboard(0);
    choose_by_keyboard(1);
    clerk.type("CEM\n");
    // Entering a code offers the whole stock as the quantity.
    EXPECT_EQ(clerk.column(3), QStringList{"7.40"});
    // The message rounds the balance of 7.4 to 7. The refused 10 leaves 7.40 in the cell, worth
    // 7.4 × 12.428571 = 91.971.
    clerk.type("10\n");
    clerk.expect_message("Saldo en Almacen  --> 7", "Cantidad Existente");
    clerk.type("FE\n100000\n");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"7.40", "12.428571", "91.971"}));
    // 100,000 × 41.25 = 4,125,000, plus 91.971 for the first line.
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "4,125,091.971");
    clerk.photograph("in_pedid_typing");

    // Another user takes the number shown, and leaves too little of the second item.
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(30000)})), "");
    save();
    clerk.expect_message("El Código --->FE No Tiene existencias suficientes", "Items", Icon::stop);
    // Accepting the line again brings the quantity down to the 90,000 left; the voucher below
    // totals 90,000 × 41.25 + 91.971 = 3,712,591.971.
    clerk.type("\n\n");
    save_new();
    EXPECT_EQ(clerk.text("txtNo_orden"), "2");

    const IN_GLOSA header = stored<IN_GLOSA>().at(1);
    // An exit is told from a sale by no_venta 0 and an empty f_r.
    EXPECT_EQ(std::tie(header.no_fact, header.no_fuente, header.no_tmov, header.no_clie, header.no_empa,
                       header.no_empe, header.no_venta, header.f_r),
              std::tuple(77, 7, 1, 1, 1, 2, 0, ""));
    // Taking the whole stock brings quantity and value to zero but keeps the average cost.
    EXPECT_EQ(stock("CEM"), Stock(0, 0, 12.428571_d));
    EXPECT_EQ(stock("FE"), Stock(0, 0, 41.25_d));

    clerk.click("cmd_skip_");
    EXPECT_EQ(clerk.text("CMB_Proyecto"), "1 - GENERAL");
    clerk.click("cmd_skip");
    EXPECT_EQ(clerk.text("TxtNom_EmpE"), "PEÑA ROJAS");
    correct_document_number("78");
    // The corrected number must reach the lines too, since they carry their own copy of it.
    EXPECT_EQ(stored<IN_TRANS>().back().no_fact, 78);
    clerk.click("cmd_print");
    const QString voucher = clerk.take_report("IN_PEDID");
    for (const QString text :
         {"Constructora Illimani", "7 - PUENTE SAN ANTONIO", "VACIADO DE LOSA", "3,712,591.971"})
        EXPECT_THAT(voucher, HasText(text));
}

TEST_F(OutgoingScreens, ASaleIsTypedCorrectedAndPrinted) {
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(2)})), "");
    open(sale_screen());
    // The stored document is a plain exit, so the sale screen labels it as a receipt and totals it
    // at cost, 2 × 41.25.
    EXPECT_EQ(clerk.text("Lbl_No_Doc"), "Recibo:");
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "82.500");

    clerk.type("\n \n9001\n\n\nventa en tienda\nv\n\t\t");
    choose_by_keyboard(0);
    // The price is typed for CEM and left as offered for FE: 2 × 10.5 + 1,000 × 58.5 = 58,521, and
    // the tax is 13% of that, 7,607.73.
    clerk.type("CEM\n2\n10.5\nFE\n1000\n\n");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"2.00", "12.428571", "10.500", "21.000"}));
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "58,521.000");
    EXPECT_EQ(clerk.text("txtTimp_iva_bs"), "7,607.730");
    clerk.photograph("in_ventas_typing");
    // The box switches the tax off and on again; the label follows it, so the sale must be back to
    // an invoice before it is saved.
    clerk.click("Chk_sn_iva");
    EXPECT_EQ(clerk.text("txtTimp_iva_bs"), "0.000");
    clerk.click("Chk_sn_iva");
    EXPECT_EQ(clerk.text("Lbl_No_Doc"), "Factura:");
    save_new();

    const IN_GLOSA header = stored<IN_GLOSA>().at(1);
    EXPECT_EQ(std::tie(header.no_orden, header.no_venta, header.no_fuente, header.no_tmov, header.no_empe,
                       header.f_r, header.ref),
              std::tuple(2, 1, 0, 2, 1, "F", "VENTA EN TIENDA"));
    // The stock goes down at cost and not at the price: 2 × 12.428571 = 24.857 off 91.971 leaves
    // 67.114.
    EXPECT_EQ(stock("CEM"), Stock(5.4_d, 67.114_d, 12.428571_d));

    correct_document_number("9002");
    // Row 0 is the exit's line, so row 1 is the CEM line, whose tax is 13% of 21, or 2.73.
    EXPECT_EQ(std::tuple(stored<IN_TRANS>().at(1).no_fact, stored<IN_TRANS>().at(1).imp_iva_bs),
              std::tuple(9002, 2.73_d));
    // The corrected sale stands alone in the list until it is read again.
    clerk.click("cmd_skip_");
    EXPECT_EQ(std::pair(clerk.text("txtNo_orden"), clerk.enabled("cmd_bof")), std::pair(QString("2"), false));
    // Going to the end reads the list again, after which cmd_skip_ can step back to the exit.
    clerk.click("cmd_eof");
    clerk.click("cmd_skip_");
    EXPECT_EQ(std::tuple(clerk.text("txtNo_orden"), clerk.text("Lbl_No_Doc"), clerk.text("txtTimporte_bs")),
              std::tuple("1", "Recibo:", "82.500"));
    clerk.click("cmd_skip");
    EXPECT_EQ(std::tuple(clerk.text("txtNo_orden"), clerk.text("Lbl_No_Doc"), clerk.text("txtTimp_iva_bs")),
              std::tuple("2", "Factura:", "7,607.730"));
    clerk.click("cmd_print");
    const QString voucher = clerk.take_report("IN_Ventas");
    for (const QString text : {"9002", "58,521.000", "7,607.730", "Cincuenta y Ocho Mil"})
        EXPECT_THAT(voucher, HasText(text));
    // The voucher shows prices but must not reveal the cost of an item. The second report below
    // leaves the prices out as well.
    EXPECT_THAT(voucher, testing::Not(HasText("41.25")));
    clerk.click("Cmd_print2");
    EXPECT_THAT(clerk.take_report("IN_Ventas2"),
                testing::AllOf(HasText("FIERRO CORRUGADO"), testing::Not(HasText("58,5"))));
}

TEST_F(OutgoingScreens, ShowTheLongestNamesWhole) {
    tables.write<IN_CLIE, IN_PERSO>([](Write& write) {
        // Client 1 and person 2 are the ones that the stored exit names, so both boxes have to
        // hold the long names as soon as a screen opens.
        write.set<&IN_CLIE::nom_clie>(1, QString(75, u'N'));
        write.set<&IN_PERSO::ap_pat, &IN_PERSO::ap_mat>(2, QString(25, u'N'), QString(24, u'N'));
    });
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(2)})), "");
    for (const ScreenMaker& screen : {sale_screen(), exit_screen()}) {
        open(screen);
        for (const char* box : {"TxtNom_Prov", "TxtNom_EmpE"}) EXPECT_TRUE(clerk.shows_whole(box)) << box;
        clerk.photograph("longest");
        clerk.click("cmd_exit");
    }
}

TEST_F(OutgoingScreens, EachScreenCorrectsTheOthersDocumentAsItsOwn) {
    // A pro-forma linked to the sale gives the correction something it could wrongly touch.
    // Storing the sale marks it with number 500.
    add<IN_GLOSA_POC>({{.no_p = 5, .no_clie = 1}});
    add<IN_TRANS_POC>({{.cod_prod = "FE", .no_p = 5}});
    Document sold = document(Movement::sale, {iron(2)});
    sold.lines[0].pvta_bs = 60;
    sold.lines[0].imp_vta_bs = 120;
    sold.header.no_p = 5;
    ASSERT_EQ(store(Movement::sale, sold), "");
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(1)})), "");

    open(exit_screen());
    clerk.click("cmd_skip_");
    EXPECT_EQ(
        std::tuple(clerk.text("txtNo_orden"), clerk.text("Lbl_No_Doc"), clerk.text("txtNo_Fact"),
                   clerk.text("TxtNom_Prov"), clerk.text("TxtNom_EmpA"), clerk.text("TxtNom_EmpE")),
        std::tuple("1", "Nota Entrega:", "500", "CONSTRUCTORA ILLIMANI", "MAMANI QUISPE", "PEÑA ROJAS"));
    // The exit screen shows the sale at cost, 2 × 41.25 = 82.5, and has no column for the price of
    // 60.
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"2.00", "41.250000", "82.500"}));
    correct_document_number("501");
    clerk.click("cmd_exit");

    open(sale_screen());
    EXPECT_EQ(std::tuple(clerk.text("txtNo_orden"), clerk.text("Lbl_No_Doc"), clerk.text("txtTimporte_bs")),
              std::tuple("2", "Recibo:", "41.250"));
    // An exit has no price, so the sale screen shows zeros for it.
    EXPECT_EQ(clerk.rows()[0].mid(5), (QStringList{"0.000", "0.000"}));
    correct_document_number("502");

    const auto stored_sale = load_document(tables, e_s_exit, 1, {});
    // Correcting the number from the exit screen must not turn the sale into an exit: its sale
    // number, its invoice letter, its pro-forma and the price that was not on display are kept.
    EXPECT_EQ(std::tie(stored_sale.header.no_fact, stored_sale.header.no_venta, stored_sale.header.f_r,
                       stored_sale.header.no_p, stored_sale.lines[0].no_fact, stored_sale.lines[0].pvta_bs),
              std::tuple(501, 1, "F", 5, 501, 60));
    EXPECT_EQ(stored<IN_GLOSA_POC>().at(0).no_fact, 500) << "an exit's correction leaves the pro-forma alone";
    const auto stored_exit = load_document(tables, e_s_exit, 2, {});
    // The reverse holds too: the exit corrected on the sale screen gets no sale number and no
    // letter.
    EXPECT_EQ(std::tie(stored_exit.header.no_fact, stored_exit.header.no_venta, stored_exit.header.f_r,
                       stored_exit.lines[0].no_fact),
              std::tuple(502, 0, "", 502));
}

TEST_F(OutgoingScreens, TheItemSearchPutsTheItemAtItsCostAndTheQuantityValuesIt) {
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(1)})), "");
    open(exit_screen());
    clerk.click("cmd_new");
    clerk.press(Qt::Key_F2);
    clerk.double_click_cell(0, 0);
    // The search fills in the cost but leaves the quantity at zero, and the focus goes back to the
    // grid so that the quantity can be typed straight away.
    EXPECT_EQ(clerk.rows()[0],
              (QStringList{"CEM", item("CEM").nom_prod, "BOLSA", "0.00", "12.428571", "0.000"}));
    EXPECT_EQ(clerk.focus(), "Grid1");
    clerk.type("2\n");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"2.00", "12.428571", "24.857"}));
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "24.857");
}

TEST_F(OutgoingScreens, AnExitLineIsWorkedOutAgainWhenItsCodeChanges) {
    add<IN_ITEMS>({{.cod_prod = "PINO", .nom_prod = "LISTÓN DE PINO", .nom_unid = "PIEZA", .cantidad = 50}});
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(1)})), "");
    open(exit_screen());
    clerk.click("cmd_new");
    clerk.fill("txtNo_Fact", "78");
    clerk.click_cell(0, 0);
    clerk.type("CEM\n3.5\n");
    // 3.5 × 12.428571 = 43.4999985, rounded to three decimals.
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"3.50", "12.428571", "43.500"}));

    // An item without an average cost is worth nothing, and such a line is not saved.
    clerk.click_cell(0, 0);
    clerk.type("PINO\n");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"3.50", "0.000000", "0.000"}));
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "0.000");
    save();
    clerk.expect_message("Existe Importe  = 0 ", "Inventarios");
    EXPECT_EQ(stored<IN_GLOSA>().size(), 1);

    // Changing the code keeps the quantity and values it anew: 3.5 × 41.25 = 144.375.
    clerk.click_cell(0, 0);
    clerk.type("FE\n");
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "144.375");
    save_new();
    EXPECT_EQ(stored<IN_TRANS>().back().importe_bs, 144.375_d);
    // One FE went with the stored exit and 3.5 with this line: 119,995.5 × 41.25 = 4,949,814.375.
    EXPECT_EQ(stock("FE"), Stock(119995.5_d, 4949814.375_d, 41.25_d));
}

TEST_F(OutgoingScreens, ASaleLineKeepsItsFiguresWhenTheItemChosenIsGone) {
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(1)})), "");
    open(sale_screen());
    clerk.click("cmd_new");
    clerk.fill("txtNo_Fact", "9001");
    clerk.fill("txtRef", "venta en tienda");
    clerk.click_cell(0, 0);
    clerk.type("CEM\n2\n10.5\n");
    choose_an_item_that_goes_meanwhile();
    // On a sale the missing item clears the code, name, unit, cost and price, while the quantity
    // and the sale amount stay.
    EXPECT_EQ(clerk.rows()[0], (QStringList{"", "", "", "2.00", "0.000000", "0.000", "21.000"}));
    EXPECT_EQ(clerk.focus(), "Grid1");
    // A line without a code is not saved, so it counts for nothing.
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "0.000");

    clerk.type("FE\n");
    // The quantity that was kept is priced as soon as a valid code arrives: 2 × 58.5 = 117. The
    // tax is zero because the header taken over from the exit is that of a receipt.
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"2.00", "41.250000", "58.500", "117.000"}));
    EXPECT_EQ(std::pair(clerk.text("txtTimporte_bs"), clerk.text("txtTimp_iva_bs")),
              std::pair(QString("117.000"), QString("0.000")));
    save_new();
    const IN_TRANS sold = stored<IN_TRANS>().back();
    EXPECT_EQ(std::tie(sold.cantidad, sold.imp_vta_bs, sold.importe_bs), std::tuple(2, 117, 82.5_d));
}

TEST_F(OutgoingScreens, AnExitLineKeepsItsFiguresWhenTheItemChosenIsGone) {
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(1)})), "");
    open(exit_screen());
    clerk.click("cmd_new");
    clerk.fill("txtNo_Fact", "78");
    clerk.click_cell(0, 0);
    clerk.type("CEM\n2\n");
    choose_an_item_that_goes_meanwhile();
    // Unlike a sale, an exit also keeps the cost and the value of the item that was there before.
    EXPECT_EQ(clerk.rows()[0], (QStringList{"", "", "", "2.00", "12.428571", "24.857"}));
    EXPECT_EQ(clerk.focus(), "Grid1");
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "0.000");

    clerk.type("FE\n");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"2.00", "41.250000", "82.500"}));
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "82.500");
    save_new();
    const IN_TRANS taken = stored<IN_TRANS>().back();
    EXPECT_EQ(std::tie(taken.cod_prod, taken.cantidad, taken.importe_bs), std::tuple("FE", 2, 82.5_d));
}

TEST_F(OutgoingScreens, ALineWorthMoreThanItsFieldHoldsIsRefusedAtTheSaveAndStays) {
    // Figures that their cells admit, on an item whose stock and cost were brought in apart.
    add<IN_ITEMS>({{.cod_prod = "ORO",
                    .nom_prod = "LINGOTE",
                    .nom_unid = "PIEZA",
                    .cantidad = 200'000,
                    .costo_bs = 1'000'000}});
    // One round for each screen; figures are the cells from the quantity onwards, which must still
    // be there after the refusal.
    struct Case {
        ScreenMaker screen;
        QString typed;
        QStringList figures;
    };
    const Case cases[] = {
        {sale_screen(),
         "FE\n20000\n99999999\n",
         {"20,000.00", "41.250000", "99,999,999.000", "1,999,999,980,000.000"}},
        {exit_screen(), "ORO\n200000\n", {"200,000.00", "1,000,000.000000", "200,000,000,000.000"}},
    };
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(1)})), "");
    // On the sale 20,000 × 99,999,999 goes over the limit although the cost of the line does not;
    // on the exit 200,000 × 1,000,000 at cost goes over it. So each screen is tested on the amount
    // that it works out itself.
    for (const auto& [screen, typed, figures] : cases) {
        SCOPED_TRACE(typed.toStdString());
        save_typed_line(screen, typed);
        clerk.expect_message("El importe de una fila no puede ser mayor a 99,999,999,999.99", "ERROR",
                             Icon::stop);
        EXPECT_EQ(clerk.rows()[0].mid(3), figures);
        EXPECT_EQ(clerk.focus(), "Grid1");
        EXPECT_EQ(stored<IN_GLOSA>().size(), 1);
        // Just the stored exit has been taken, 119,999 × 41.25 = 4,949,958.75, so the refused save
        // touched neither stock nor documents.
        EXPECT_EQ(stock("FE"), Stock(119'999, 4'949'958.75_d, 41.25_d));
        clerk.click("cmd_exit");
    }
}

TEST_F(OutgoingScreens, AValueAtTheTopOfItsFieldIsSaved) {
    add<IN_ITEMS>({{.cod_prod = "ORO", .nom_prod = "LINGOTE", .nom_unid = "PIEZA"}});
    const struct {
        ScreenMaker screen;
        QString typed;
    } cases[] = {{sale_screen(), "ORO\n100.04\n999600159.936\n"}, {exit_screen(), "ORO\n100.04\n"}};
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(1)})), "");
    // 100.04 × 999,600,159.936 = 99,999,999,999.99744, kept as 99,999,999,999.997. A limit that
    // compared with two decimals, as the message words it, would refuse this line.
    for (const auto& [screen, typed] : cases) {
        // Each round sells or takes the whole stock, so it has to be set again for the next one.
        set_stock("ORO", 100.04_d, 999'600'159.936_d);
        SCOPED_TRACE(typed.toStdString());
        save_typed_line(screen, typed);
        clerk.expect_message("Datos Grabados  ", "Inventario");
        const IN_TRANS taken = stored<IN_TRANS>().back();
        EXPECT_EQ(taken.importe_bs, 99'999'999'999.997_d);
        // One loop serves both screens, and a sale number above zero tells which it was; an exit
        // has no sale amount.
        EXPECT_EQ(taken.imp_vta_bs, taken.no_venta > 0 ? 99'999'999'999.997_d : Decimal<3>{});
        EXPECT_EQ(stock("ORO"), Stock(0, 0, 999'600'159.936_d));
        clerk.click("cmd_exit");
    }
}

TEST_F(OutgoingScreens, ALineThatTheStockCheckEmptiesKeepsItsCostOnAnExit) {
    // cost_left is the cost cell after the refusal, the point on which the two screens differ.
    struct Case {
        ScreenMaker screen;
        QString typed;
        QString cost_left;
    };
    // The sale needs one more line break to pass the price, which the exit does not have.
    const Case cases[] = {{exit_screen(), "CEM\n5\n", "12.428571"},
                          {sale_screen(), "CEM\n5\n\n", "0.000000"}};
    for (const auto& [screen, typed, cost_left] : cases) {
        set_stock("CEM", 7.4_d, 12.428571_d, 20);
        ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(1)})), "");
        open(screen);
        clerk.click("cmd_new");
        clerk.fill("txtNo_Fact", "78");
        clerk.fill("txtRef", "obra");
        clerk.click_cell(0, 0);
        clerk.type(typed);
        // Another user leaves less than was typed.
        set_stock("CEM", 4, 12.428571_d, 20);
        save();
        clerk.expect_message("El Código --->CEM No Tiene existencias suficientes", "Items", Icon::stop);
        EXPECT_EQ(clerk.rows()[0].mid(3, 2), (QStringList{"0.00", cost_left}));
        clerk.click("cmd_exit");
    }

    set_stock("CEM", 7.4_d, 12.428571_d, 20);
    open(exit_screen());
    clerk.click("cmd_new");
    clerk.fill("txtNo_Fact", "78");
    clerk.click_cell(0, 0);
    clerk.type("CEM\n5\n");
    set_stock("CEM", 4, 12.428571_d, 20);
    save();
    clerk.expect_message("El Código --->CEM No Tiene existencias suficientes", "Items", Icon::stop);
    // Three is within the four left, and is valued at 3 × 12.428571 = 37.286.
    clerk.type("\n3\n");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"3.00", "12.428571", "37.286"}));
    save_new();
    EXPECT_EQ(stored<IN_TRANS>().back().importe_bs, 37.286_d);
}

TEST_F(OutgoingScreens, TheDeliveryNoteOfAPlainExitBearsTheExitsLabels) {
    Document exit = document(Movement::exit, {iron(2)});
    // iron() leaves the name empty, so it is set here for the note to print.
    exit.lines[0].nom_prod = item("FE").nom_prod;
    ASSERT_EQ(store(Movement::exit, exit), "");
    Document sold = document(Movement::sale, {iron(1)});
    sold.lines[0].pvta_bs = sold.lines[0].imp_vta_bs = 60;
    ASSERT_EQ(store(Movement::sale, sold), "");
    open(sale_screen());
    clerk.click("Cmd_print2");
    EXPECT_THAT(clerk.take_report("IN_Ventas2"), testing::AllOf(HasText("Factura"), HasText("Vendedor")));
    // This steps back from the sale to the plain exit, and the same button must now print other
    // labels: no trace of a receipt or a salesman.
    clerk.click("cmd_skip_");
    clerk.click("Cmd_print2");
    const QString note = clerk.take_report("IN_Ventas2");
    for (const QString text : {"NOTA DE REMISIÓN", "Nota de entrega", "Destino (cliente)", "Entregado a",
                               "FIERRO CORRUGADO", "1 - GENERAL"})
        EXPECT_THAT(note, HasText(text));
    for (const QString text : {"Recibo", "Vendedor"}) EXPECT_THAT(note, testing::Not(HasText(text)));
}

TEST_F(OutgoingScreens, AnUnlistedTypeIsCorrectedToTheOneShown) {
    Document odd = document(Movement::exit, {iron(1)});
    // Type 99 is not in the list. The second document, of type 3, is shown first, so that the box
    // already holds a choice when the odd one is reached.
    odd.header.no_tmov = 99;
    ASSERT_EQ(store(Movement::exit, odd), "");
    odd.header.no_tmov = 3;
    ASSERT_EQ(store(Movement::exit, odd), "");
    open(sale_screen());
    EXPECT_EQ(clerk.text("cmbnom_tmov"), "BAJA");
    clerk.click("cmd_skip_");
    EXPECT_EQ(std::pair(clerk.text("txtNo_orden"), clerk.text("cmbnom_tmov")),
              std::pair(QString("1"), QString("BAJA")));
    // The correction stores what the box shows, so 99 becomes 3 although the clerk changed the
    // number alone.
    correct_document_number("501");
    EXPECT_EQ(stored<IN_GLOSA>().at(0).no_tmov, 3);
}

TEST_F(OutgoingScreens, ASaveWaitsForAnotherUsersWriteAndMeetsTheStockItLeft) {
    ASSERT_EQ(store(Movement::exit, document(Movement::exit, {iron(1)})), "");
    open(exit_screen());
    clerk.click("cmd_new");
    clerk.fill("txtNo_Fact", "78");
    clerk.click_cell(0, 0);
    clerk.type("CEM\n5\n");
    // Saving from inside another write makes the screen find the table taken, so it puts up its
    // notice and waits. The stock is lowered before the write ends; the waiting save then has to
    // read the 4 and not the 7.4 it knew when the 5 was typed.
    tables.write<IN_ITEMS>([&](Write& write) {
        save();
        EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");
        auto cement = write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("CEM").value();
        cement.cantidad = 4;
        write.update(cement);
    });
    clerk.wait_until([&] { return clerk.notice() != "Registro ucupado por otro usuario... "; });
    clerk.expect_message("El Código --->CEM No Tiene existencias suficientes", "Items", Icon::stop);
    EXPECT_EQ(stored<IN_GLOSA>().size(), 1);
    // The refused save did not use up a number: exit 1 is stored and 2 is still next.
    EXPECT_EQ(number_preview(tables, e_s_exit), 2);
    EXPECT_EQ(item("CEM").cantidad, 4);
}

} // namespace

namespace {

TEST_F(OutgoingScreens, AnAltKeyThatNoControlOwnsTypesNothing) {
    open(exit_screen());
    clerk.click("cmd_new");
    clerk.fill("txtRef", "vaciado");
    // No control has these as its Alt keys, so neither the text nor the focus may change. The grid
    // is tried separately below, since a key pressed on a cell could start typing in it.
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_X, Qt::Key_7}) clerk.press(key, Qt::AltModifier);
    EXPECT_EQ(clerk.text("txtRef"), "VACIADO");
    EXPECT_EQ(clerk.focus(), "txtRef");
    clerk.click_cell(0, 0);
    clerk.press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(clerk.rows()[0][0], "");
    EXPECT_EQ(clerk.window(), "in_pedid");
}

} // namespace
