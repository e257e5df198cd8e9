/*
 * Follows purchase orders into entries and pro-formas into sales, from the search window to the
 * marks that a save writes back on the pending document. The fixture adds two orders and one
 * pro-forma; helpers pick one, complete the header and stop short of saving, so that a test can
 * step in as a rival user first. An order or pro-forma may be used once, whether the second
 * attempt comes from the search, from a form already filled in or from a direct store. A
 * correction of the number has to reach the marks as well.
 */
#include "inventory/documents/screens/document_screens.h"
#include "tests/inventory/documents/warehouse.h"

namespace {

class PendingLinks : public Warehouse {
protected:
    PendingLinks() {
        // These rates match the dates of the pending documents, but the screens do not take them:
        // an order arrives with 0.00 and the pro-forma's sale shows 6.96.
        add<CN_TC>({{{2016, 2, 1}, 6.9_d}, {{2016, 2, 2}, 6.91_d}});
        // Order 13 is the awkward one: it is dated in the year before, its supplier number is not
        // found, and its item does not exist.
        add<IN_GLOSA_POC>({{.fecha = {2016, 2, 1}, .no_oc = 12, .no_prov = 1, .nom_prov = "Andina"},
                           {.fecha = {2015, 12, 30}, .no_oc = 13, .no_prov = 9, .nom_prov = "Maderas Ñuflo"},
                           {.fecha = {2016, 2, 2}, .no_p = 5, .no_clie = 1, .nom_clie = "Illimani"}});
        // The outdated CEM name must give way to the one in the items table. The pro-forma's line
        // has scontrol 1, which exempts it from the stock check, and has no sale amount, so the
        // screen works out 4 × 10.5 = 42.
        add<IN_TRANS_POC>(
            {{.cod_prod = "CEM", .nom_prod = "NOMBRE ANTIGUO", .cantidad = 7, .imp_fac_bs = 100, .no_oc = 12},
             {.cod_prod = "FE", .cantidad = 3, .imp_fac_bs = 10, .no_oc = 12},
             {.cod_prod = "BAJA", .nom_prod = "YA NO EXISTE", .cantidad = 1, .imp_fac_bs = 1, .no_oc = 13},
             {.cod_prod = "CEM",
              .cantidad = 4,
              .costo_bs = 3,
              .importe_bs = 12,
              .pvta_bs = 10.5_d,
              .scontrol = 1,
              .no_p = 5}});
    }

    // Stops with the search window open on the picked row. The caller goes on with cmd_ok, or
    // expects the refusal that a used document brings up at this point.
    void search(const QString& question, const QString& title, int row) {
        clerk.click("Cmd_Buscar");
        clerk.answer_yes(
            "BUSCAR " + question + ", LOS DATOS ACTUALES NO SE GUARDARAN...    DESEA CONTINUAR ?", title);
        clerk.click("Cmd_bp");
        clerk.double_click_cell(row, 0);
    }
    void search_order(int row) { search("ORDEN DE COMPRA", "Orden de Compra", row); }
    void search_proforma() { search("PROFORMA", "Proforma", 0); }

    // Receives order 12 under number 4521 and leaves the entry unsaved.
    void receive_order() {
        search_order(0);
        clerk.click("cmd_ok");
        EXPECT_EQ(clerk.text("txtTc"), "0.00");
        clerk.type("\n4521\n\n\nsegún orden\n\n\t\nm\np\n");
    }

    // Fills in the sale of pro-forma 5 under number 9001, with person 2 as the salesman, and
    // leaves it unsaved.
    void sell_proforma() {
        search_proforma();
        clerk.click("cmd_ok");
        clerk.type(" \n9001");
        clerk.fill("txtRef", "según proforma\nv\n\t");
        choose_by_keyboard(0);
        clerk.click("Cmd_EmpE");
        clerk.double_click_cell(1, 0);
    }

    /// Of every marked header, then of every marked line: no_fact, no_orden, no_corre, no_entrada, no_venta,
    /// no_salida.
    using Marks = std::vector<std::array<Whole, 6>>;
    // A row counts as marked once its no_fact is not zero. Order 12 then yields three rows, a
    // header and two lines, and the pro-forma two; the tests compare with that many copies of one
    // row, so header and lines must agree.
    Marks marks() {
        Marks found;
        const auto collect = [&](const auto& rows) {
            for (const auto& r : rows) {
                if (r.no_fact != 0)
                    found.push_back(
                        {r.no_fact, r.no_orden, r.no_corre, r.no_entrada, r.no_venta, r.no_salida});
            }
        };
        collect(stored<IN_GLOSA_POC>());
        collect(stored<IN_TRANS_POC>());
        return found;
    }
};

TEST_F(PendingLinks, AnOrderBecomesOneEntry) {
    open(entry_screen());
    clerk.click("cmd_go");
    receive_order();
    EXPECT_FALSE(clerk.visible("Spn1_go"));
    // The 100 invoiced include 13% tax, so 87 is the cost: 87 / 7 = 12.428571 each, against an
    // invoiced 100 / 7 = 14.286. The name comes from the items table.
    EXPECT_EQ(clerk.rows()[0].mid(1),
              (QStringList{item("CEM").nom_prod, "", "7.00", "100.00", "14.286", "12.428571", "87.000"}));
    save_new();
    const IN_GLOSA header = stored<IN_GLOSA>().at(0);
    EXPECT_EQ(std::tie(header.no_oc, header.no_prov, header.fecha, header.f_r),
              std::tuple(12, 1, Date(2016, 2, 1), "F"));
    EXPECT_EQ(stored<IN_TRANS>().at(1).no_oc, 12);
    EXPECT_EQ(stock("CEM"), Stock(7, 87, 12.428571_d));
    EXPECT_EQ(marks(), Marks(3, {4521, 1, 1, 1, 0, 0}));

    // The correction has to carry over to the marks, while the entry typed next must not inherit
    // the order that the one before it was received from.
    correct_document_number("4522");
    clerk.click("cmd_new");
    clerk.fill("txtNo_Fact", "1");
    clerk.click_cell(0, 0);
    clerk.type("FE\n1\n5\n");
    save_new();
    EXPECT_EQ(stored<IN_GLOSA>().at(1).no_oc, 0);
    EXPECT_EQ(marks(), Marks(3, {4522, 1, 1, 1, 0, 0}));

    search_order(0);
    clerk.expect_message("Orden de Compra ya Ingresada", "Error", Icon::stop);
    EXPECT_FALSE(clerk.enabled("cmd_ok"));
}

TEST_F(PendingLinks, AnOrderSearchLeftEmptiesTheEntry) {
    open(entry_screen());
    search_order(0);
    clerk.click("cmd_ok");
    EXPECT_EQ(clerk.column(0), (QStringList{"CEM", "FE"}));
    clerk.click("Cmd_Buscar");
    clerk.answer_yes("BUSCAR ORDEN DE COMPRA, LOS DATOS ACTUALES NO SE GUARDARAN...    DESEA CONTINUAR ?",
                     "Orden de Compra");
    // Confirming the question has already given up the lines, so leaving the search without a pick
    // shows an entry with one blank line and zero totals.
    clerk.click("cmd_salir");
    EXPECT_EQ(std::pair(clerk.window(), clerk.column(0)), std::pair(QString("in_orden"), QStringList{""}));
    EXPECT_EQ(std::tuple(clerk.text("txtTimp_fac_bs"), clerk.text("txtTimporte_bs"),
                         clerk.text("txtTimp_iva_bs"), clerk.text("TxtNom_Prov")),
              std::tuple("0.00", "0.000", "0.000", ""));

    // The order is still to be received, and is received once.
    receive_order();
    save_new();
    EXPECT_EQ(stored<IN_GLOSA>().at(0).no_oc, 12);
    EXPECT_EQ(stock("CEM"), Stock(7, 87, 12.428571_d));
    search_order(0);
    clerk.expect_message("Orden de Compra ya Ingresada", "Error", Icon::stop);
}

TEST_F(PendingLinks, AnOrderReceivedMeanwhileIsRefused) {
    open(entry_screen());
    receive_order();
    // The rival entry is stored after the form was filled in, so the check made by the search is
    // out of date and the save has to repeat it.
    Document rival =
        document(Movement::entry, {{.cod_prod = "CEM", .cantidad = 7, .imp_fac_bs = 100, .importe_bs = 87}});
    rival.header.no_oc = 12;
    ASSERT_EQ(store(Movement::entry, rival), "");
    save();
    clerk.expect_message("Orden de Compra ya Ingresada", "Error", Icon::stop);
    // Seven and not fourteen: the refused entry added no stock, used no number and left the
    // rival's marks as they were.
    EXPECT_EQ(item("CEM").cantidad, 7);
    EXPECT_EQ(number_preview(tables, e_s_entry), 2);
    EXPECT_EQ(marks(), Marks(3, {500, 1, 1, 1, 0, 0}));
}

TEST_F(PendingLinks, AnOutdatedOrderArrivesForTheSaveToRefuse) {
    open(entry_screen());
    clerk.click("cmd_edit");
    search_order(1);
    clerk.click("cmd_ok");
    EXPECT_THAT(clerk.take_message(), HasText("no corresponde al periodo"));
    // The supplier is not found by its number, so the name written on the order is shown with
    // number 0. The line arrives without a name for the same reason.
    EXPECT_EQ(std::tuple(clerk.text("TxtNom_Prov"), clerk.text("TxtNo_Prov")),
              std::tuple("MADERAS ÑUFLO", "0"));
    EXPECT_EQ(clerk.column(1), QStringList{""});
    // A date within the year gets past the period check, so that the save comes to the missing
    // item.
    clerk.type("15032016");
    clerk.fill("txtNo_Fact", "1");
    save();
    clerk.expect_message("El Código --->BAJA No existe", "Items");
}

TEST_F(PendingLinks, AProformaBecomesOneSale) {
    set_stock("CEM", 1, 5);
    open(sale_screen());
    sell_proforma();
    EXPECT_EQ(std::tuple(clerk.text("txtFecha"), clerk.text("txtTc"), clerk.text("txtTimp_iva_bs")),
              std::tuple("02/02/2016", "6.96", "5.460"));
    // The exempt line may drive the stock below zero: 1 − 4 = −3. Its value falls by the
    // pro-forma's own 4 × 3 = 12, from 5 to −7, and the average cost stays at 5.
    save_new();
    EXPECT_EQ(std::tuple(stored<IN_GLOSA>().at(0).no_p, stored<IN_TRANS>().at(0).no_p), std::tuple(5, 5));
    EXPECT_EQ(stock("CEM"), Stock(-3, -7, 5));
    correct_document_number("9002");
    EXPECT_EQ(marks(), Marks(2, {9002, 1, 1, 0, 1, 1}));

    const Document shown = load_document(tables, e_s_exit, 1, {});
    Document second = shown;
    // The loaded copy still names pro-forma 5, so storing it again is refused without the screen
    // having a part in it.
    EXPECT_EQ(store(Movement::sale, second), "Proforma ya Facturada");
    second.header.no_fact = 1;
    // This changes the number as an exit, not as a sale, and so must leave the pro-forma's marks
    // at 9002.
    ASSERT_FALSE(correct_header(tables, year, Movement::exit, shown.header, second.header));
    EXPECT_EQ(marks(), Marks(2, {9002, 1, 1, 0, 1, 1}));

    search_proforma();
    clerk.expect_message("Proforma ya Facturada", "Proformas", Icon::information);
    // For a pro-forma already sold, cmd_ok leads to the sale it became, shown for viewing and not
    // as a new sale.
    clerk.click("cmd_ok");
    EXPECT_EQ(std::tuple(clerk.text("txtNo_orden"), clerk.enabled("cmd_save"), clerk.enabled("cmd_new")),
              std::tuple("1", false, true));
}

TEST_F(PendingLinks, AProformaSoldMeanwhileIsRefused) {
    open(sale_screen());
    sell_proforma();
    Document rival = document(Movement::sale, {{.cod_prod = "CEM",
                                                .cantidad = 4,
                                                .costo_bs = 3,
                                                .importe_bs = 12,
                                                .pvta_bs = 10.5_d,
                                                .imp_vta_bs = 42,
                                                .scontrol = 1}});
    rival.header.no_p = 5;
    ASSERT_EQ(store(Movement::sale, rival), "");
    save();
    clerk.expect_message("Proforma ya Facturada", "Proformas", Icon::information);
    // The form stays open after the refusal, and the stock of −4 is the rival's sale alone.
    EXPECT_TRUE(clerk.enabled("cmd_save"));
    EXPECT_EQ(stored<IN_GLOSA>().size(), 1);
    EXPECT_EQ(item("CEM").cantidad, -4);
    EXPECT_EQ(marks(), Marks(2, {500, 1, 1, 0, 1, 1}));
}

TEST_F(PendingLinks, AProformaSoldInAnotherYearDoesNotLeadToThisYearsExit) {
    tables.write<IN_GLOSA_POC>([](Write& write) {
        using H = IN_GLOSA_POC;
        // Record 3 is the pro-forma's header. Its marks match exit 1 below in their running number
        // 2 but not in the invoice number, so following the running number alone would open an
        // unrelated exit.
        write.set<&H::no_fact, &H::no_corre, &H::no_venta, &H::no_salida>(3, 77, 2, 1, 1);
    });
    add<IN_GLOSA>({{.e_s = e_s_exit, .no_orden = 1, .no_corre = 2}, {.e_s = e_s_exit, .no_orden = 2}});
    open(sale_screen());
    search_proforma();
    clerk.expect_message("Proforma ya Facturada", "Proformas", Icon::information);
    clerk.click("cmd_ok");
    EXPECT_THAT(clerk.take_message(), HasText("vendida en otra gestión"));
    EXPECT_EQ(std::tuple(clerk.text("txtNo_orden"), clerk.enabled("cmd_save")), std::tuple("2", false));

    // The first exit was added without a sale number, so the sale screen prints it as an exit
    // note.
    clerk.click("cmd_bof");
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("IN_Ventas"), HasText("NOTA DE SALIDA"));
}

TEST_F(PendingLinks, AnotherItemOnAnExemptLineMeetsTheStockCheck) {
    set_stock("FE", 1, 5);
    open(sale_screen());
    sell_proforma();
    // The exemption belongs to the item on the pro-forma. Once the code is changed to FE, the
    // line's four are checked against a stock of 1.
    clerk.type("\tFE");
    save();
    clerk.expect_message("El Código --->FE No Tiene existencias suficientes", "Items", Icon::stop);

    // An unsaved sale can be printed, but the voucher says that it is not recorded, and printing
    // closes the form to saving.
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("IN_Ventas"), testing::AllOf(HasText("NO GRABADO"), HasText("Son: Diez")));
    EXPECT_FALSE(clerk.enabled("cmd_save"));
    EXPECT_FALSE(clerk.enabled("cmd_bof"));
}

TEST_F(PendingLinks, OrdenAbandonsACorrectionAndLinesTypedByHandBelongToNoOrder) {
    add<IN_ITEMS>({{.cod_prod = "CLAVO", .nom_prod = "CLAVO DE 2 PULGADAS"}});
    ASSERT_EQ(store(Movement::entry,
                    document(Movement::entry,
                             {{.cod_prod = "FE", .cantidad = 1, .imp_fac_bs = 10, .importe_bs = 8.7_d}})),
              "");
    open(entry_screen());
    // The correction is left half typed; picking an order must drop it, so entry 1 keeps its 500
    // and the order goes into an entry of its own.
    clerk.click("cmd_edit");
    clerk.fill("txtNo_Fact", "999");
    receive_order();
    clerk.click_cell(1, 0, "Grid1", Qt::RightButton);
    clerk.choose("Adiciona Registro");
    clerk.type("CLAVO\n2\n4\n");
    save_new();
    EXPECT_EQ(stored<IN_GLOSA>().at(0).no_fact, 500);
    EXPECT_EQ(stored<IN_TRANS>().at(0).no_fact, 500);
    std::vector<std::pair<QString, Whole>> received;
    for (const IN_TRANS& line : load_document(tables, e_s_entry, 2, {}).lines)
        received.emplace_back(line.cod_prod, line.no_oc);
    // The order number is kept line by line: the line added by hand gets 0, though the header
    // names order 12.
    EXPECT_EQ(received, (std::vector<std::pair<QString, Whole>>{{"CEM", 12}, {"FE", 12}, {"CLAVO", 0}}));
}

TEST_F(PendingLinks, ProformasAbandonsACorrectionAndAdicionarDropsThePick) {
    set_stock("FE", 10, 2);
    ASSERT_EQ(
        store(Movement::sale,
              document(Movement::sale,
                       {{.cod_prod = "FE", .cantidad = 1, .costo_bs = 2, .pvta_bs = 5, .imp_vta_bs = 5}})),
        "");
    open(sale_screen());
    clerk.click("cmd_edit");
    clerk.fill("txtNo_Fact", "999");
    sell_proforma();
    save_new();
    EXPECT_EQ(std::tuple(stored<IN_GLOSA>().at(0).no_fact, stored<IN_GLOSA>().at(1).no_p),
              std::tuple(500, 5));
    const Marks sold = marks();
    // The stored sale took number 1, so the marks point to 2 in the exit, running, sale and output
    // numbers.
    EXPECT_EQ(sold, Marks(2, {9001, 2, 2, 0, 2, 2}));

    clerk.click("cmd_new");
    clerk.fill("txtNo_Fact", "9002");
    clerk.fill("txtRef", "mostrador");
    clerk.click_cell(0, 0);
    clerk.type("FE\n1\n5\n");
    save_new();
    // A sale begun afterwards must not carry the pro-forma of the one before it, neither in the
    // header nor in its lines, or the marks would be overwritten.
    EXPECT_EQ(stored<IN_GLOSA>().at(2).no_p, 0);
    EXPECT_EQ(stored<IN_TRANS>().back().no_p, 0);
    EXPECT_EQ(marks(), sold);
}

TEST_F(PendingLinks, AnOutdatedProformaArrivesForTheSaveToRefuse) {
    add<IN_GLOSA_POC>({{.fecha = {2015, 12, 30}, .no_p = 6, .no_clie = 1, .nom_clie = "Illimani"}});
    add<IN_TRANS_POC>(
        {{.cod_prod = "CEM", .cantidad = 1, .costo_bs = 3, .pvta_bs = 10, .scontrol = 1, .no_p = 6},
         {.cod_prod = "BAJA", .nom_prod = "YA NO EXISTE", .cantidad = 1, .pvta_bs = 1, .no_p = 6}});
    open(sale_screen());
    clerk.click("cmd_go");
    // Row 1 is the pro-forma added in this test. It is let in with its old date and its missing
    // item, and the later checks deal with both.
    search("PROFORMA", "Proforma", 1);
    clerk.click("cmd_ok");
    EXPECT_FALSE(clerk.visible("Spn1_go"));
    EXPECT_EQ(std::tuple(clerk.text("txtFecha"), clerk.text("txtTc")), std::tuple("30/12/2015", "6.96"));
    EXPECT_EQ(clerk.column(1), (QStringList{item("CEM").nom_prod, ""}));
    clerk.fill("txtNo_Fact", "9001");
    clerk.fill("txtRef", "venta");
    save();
    clerk.expect_message("El Código --->BAJA No existe", "Items");
    // The save stopped at the missing item; leaving the date field brings up the period message on
    // its own.
    clerk.click("txtFecha");
    clerk.press(Qt::Key_Tab);
    EXPECT_THAT(clerk.take_message(), HasText("no corresponde al periodo"));
    EXPECT_TRUE(stored<IN_GLOSA>().empty());
}

TEST_F(PendingLinks, AProformaSearchLeftEmptiesTheSale) {
    open(sale_screen());
    search_proforma();
    clerk.click("cmd_ok");
    EXPECT_EQ(clerk.column(0), QStringList{"CEM"});
    clerk.click("Cmd_Buscar");
    clerk.answer_yes("BUSCAR PROFORMA, LOS DATOS ACTUALES NO SE GUARDARAN...    DESEA CONTINUAR ?",
                     "Proforma");
    clerk.click("cmd_salir");
    // The sale is left with no lines at all, where an entry keeps a blank one, so the item search
    // has to create the first line itself.
    EXPECT_EQ(std::pair(clerk.window(), clerk.rows()), std::pair(QString("in_ventas"), Rows{}));
    clerk.click("cmdBuscar");
    clerk.double_click_cell(0, 0);
    EXPECT_EQ(clerk.rows().size(), 1) << "the item search still begins a line";
}

} // namespace
