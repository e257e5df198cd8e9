/*
 * Drives the exit and sale screens through a simulated clerk to check documents whose goods are
 * handed out to several people. The fixture stores one such group exit and leaves the exit screen
 * open on it; the tests then open the group builder, fill or cancel it, save, and compare the
 * tables with the screen. A group lives in two places, the mark in the header's no_empe and the
 * share rows in IN_AGRUPO, and the tests follow how the two stay in step or part.
 */
#include "inventory/documents/screens/document_screens.h"
#include "tests/inventory/documents/warehouse.h"

namespace {

class GroupExits : public Warehouse {
protected:
    // The group stored here becomes exit 1 and puts two rows in IN_AGRUPO, so the exit a test
    // saves next is number 2 and the row counts below start from two.
    GroupExits() {
        set_stock("CEM", 7.6_d, 12.428571_d);
        set_stock("FE", 10, 2);
        Document group = document(
            Movement::exit,
            {{.cod_prod = "FE", .nom_prod = "FIERRO", .cantidad = 3, .costo_bs = 2, .importe_bs = 6}});
        group.header.no_empe = group_mark;
        group.shares = {{.no_emp = 2, .ap_pat = "PEÑA", .cantidad = 1, .cod_prod = "FE"},
                        {.no_emp = 1, .ap_pat = "MAMANI", .cantidad = 2, .cod_prod = "FE"}};
        EXPECT_EQ(store(Movement::exit, group), "");
        open(exit_screen());
    }

    // The button is expected to be hidden and disabled in between calls. A failed ASSERT ends this
    // helper but not the test that called it.
    void open_builder() {
        ASSERT_FALSE(clerk.visible("Cmd_AGrupo") || clerk.enabled("Cmd_AGrupo"));
        auto* button = clerk.find<QAbstractButton>("Cmd_AGrupo");
        // QAbstractButton::click does nothing on a disabled button, so it is enabled for the
        // click; disabling it again lets the next call pass the assertion above.
        clerk.act([button] {
            button->setEnabled(true);
            button->click();
            button->setEnabled(false);
        });
    }

    void begin_exit() {
        clerk.click("cmd_new");
        clerk.type("9\n");
    }

    // Exits and sales share one number series under e_s_exit, so this reads a sale's shares as
    // well, as the last test does with number 5.
    std::vector<IN_AGRUPO> shares_of(Whole exit) { return load_document(tables, e_s_exit, exit, {}).shares; }
};

TEST_F(GroupExits, AShownGroupIsViewedButANewExitBeginsWithoutIt) {
    EXPECT_EQ(clerk.text("TxtNom_EmpE"), "SALIDA GRUPAL");
    open_builder();
    // The fixture gave the share of person 2 first, yet the builder lists person 1 first. A stored
    // group can be viewed and printed but not confirmed again.
    EXPECT_EQ(clerk.column(1, "Grid2"), (QStringList{"MAMANI", "PEÑA"}));
    EXPECT_FALSE(clerk.enabled("cmd_ok"));
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("IN_BAGRUPO"), testing::AllOf(HasText("MAMANI"), HasText("FIERRO")));
    clerk.click("cmd_cancel");

    begin_exit();
    EXPECT_EQ(std::pair(clerk.text("TxtNom_EmpE"), clerk.text("TxtNo_EmpE")),
              std::pair(QString(), QString("0")));
    // Cancelling the builder must leave neither mark nor shares behind, which is why the save
    // below still asks for a person.
    open_builder();
    clerk.click("cmd_cancel");
    clerk.click_cell(0, 0);
    clerk.type("CEM\n3\n");
    save();
    clerk.expect_message("Seleccione nombre del que recepcionó ", "Salida de datos de almacen",
                         Icon::exclamation);
    clerk.click("Cmd_EmpE");
    clerk.double_click_cell(0, 0);
    save_new();
    EXPECT_EQ(stored<IN_GLOSA>().back().no_empe, 1);
    EXPECT_TRUE(shares_of(2).empty());
    // These are the two rows of the fixture's group; choosing one person added none.
    EXPECT_EQ(stored<IN_AGRUPO>().size(), 2);
    EXPECT_EQ(clerk.text("TxtNom_EmpE"), "MAMANI QUISPE");
}

TEST_F(GroupExits, TheSharesStoredAreThoseOfTheLineSaved) {
    begin_exit();
    open_builder();
    clerk.click("cmdBuscar");
    clerk.double_click_cell(0, 0);
    clerk.type("4\n");
    // Four in total at two per person: the two double clicks give 2 + 2 = 4, the sum that cmd_ok
    // demands.
    clerk.fill("txtPor_persona", "2\n");
    for (const int row : {0, 1}) clerk.double_click_cell(row, 0);
    clerk.click("cmd_ok");
    EXPECT_EQ(clerk.rows()[0].mid(0, 4), (QStringList{"CEM", item("CEM").nom_prod, "BOLSA", "4.00"}));

    // Another item put on the line after the group was built.
    clerk.press(Qt::Key_F2);
    clerk.double_click_cell(1, 0);
    // The quantity survives the change of item and is valued at the new cost, 4 × 2 = 8. The
    // shares still name the first item, so the save must refuse.
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"4.00", "2.000000", "8.000"}));
    save();
    clerk.expect_message("El personal de la salida grupal no corresponde al item y la cantidad de la salida",
                         "Salida grupal", Icon::stop);
    EXPECT_EQ(stored<IN_GLOSA>().size(), 1);

    // With the first item back, the line agrees with the shares again. They outlived both the
    // change and the refused save, since the comparison is made at the save.
    clerk.press(Qt::Key_F2);
    clerk.double_click_cell(0, 0);
    save_new();
    const auto shares = shares_of(2);
    ASSERT_EQ(shares.size(), 2);
    for (const IN_AGRUPO& share : shares)
        EXPECT_EQ(std::tuple(share.cod_prod, share.cantidad), std::tuple("CEM", 2));
    EXPECT_EQ(load_document(tables, e_s_exit, 2, {}).lines.at(0).cantidad, 4);
}

TEST_F(GroupExits, TheBuilderShowsTheLongestItemNameWhole) {
    tables.write<IN_ITEMS>([](Write& write) {
        // Both items get the long name, so it does not matter which of them the search lists
        // first.
        for (const Whole record : {1, 2}) write.set<&IN_ITEMS::nom_prod>(record, QString(100, u'N'));
    });
    begin_exit();
    open_builder();
    clerk.click("cmdBuscar");
    clerk.double_click_cell(0, 0);
    EXPECT_EQ(clerk.text("txtNom_prod"), QString(100, u'N'));
    EXPECT_TRUE(clerk.shows_whole("txtNom_prod"));
    clerk.photograph("in_bagrupo_longest");
    clerk.click("cmd_cancel");
}

TEST_F(GroupExits, TheBuilderSharesOutExactlyTheQuantity) {
    begin_exit();
    open_builder();
    // The checks run in order: a quantity per person is asked for before an item is.
    clerk.double_click_cell(0, 0);
    clerk.expect_message("Ingrese la Cantidad por persona", "Cantidad por persona", Icon::stop);
    clerk.fill("txtCantidad", "3\n");
    clerk.expect_message("Código inexistente", "Items");
    EXPECT_EQ(std::tuple(clerk.text("txtCantidad"), clerk.text("txtCod_prod")), std::tuple("0", ""));
    // The 2 stays in its box despite the message: the next double click complains about the item
    // instead, and the later picks hand out two each.
    clerk.fill("txtPor_persona", "2\n");
    clerk.expect_message("Código inexistente", "Items");
    clerk.double_click_cell(0, 0);
    clerk.expect_message("Seleccione Item", "item", Icon::stop);

    clerk.click("cmdBuscar");
    clerk.double_click_cell(0, 0);
    // A stock of 7.6 is offered as the whole number 7, worth 7 × 12.428571 = 86.999997, shown as
    // 87.00.
    EXPECT_EQ(std::tuple(clerk.text("txtCantidad"), clerk.text("txtImporte_bs")), std::tuple("7", "87.00"));
    // Nine exceeds the 7.6 in stock. The message rounds the balance to 8, while the box goes back
    // to the 7 offered before.
    clerk.type("9\n");
    clerk.expect_message("Saldo en Almacen  --> 8", "Cantidad Existente");
    EXPECT_EQ(std::tuple(clerk.text("txtCantidad"), clerk.text("txtImporte_bs")), std::tuple("7", "87.00"));
    clerk.click("cmd_ok");
    clerk.expect_message("ERROR!!! En la cantidad total, o Seleccion de personal", "Error en Cantidad",
                         Icon::stop);
    clerk.type("5\n");

    // The third pick repeats a person and is refused, so the total stays at 2 + 2 = 4, one short
    // of the 5 to be shared out.
    for (const int row : {1, 0, 1}) clerk.double_click_cell(row, 0);
    clerk.expect_message("El empleado : PEÑA  ROJAS MARÍA ya fue seleccionado ", "Empleado ya Seleccionado",
                         Icon::information);
    EXPECT_EQ(clerk.text("txtTCantidad"), "4");
    clerk.click("cmd_ok");
    clerk.expect_message("ERROR!!! la cantidad total NO es igual a la cantidad asignada al personal",
                         "Error en Cantidad", Icon::stop);
    // Removing person 2 leaves 2 assigned; three more for the same person then make exactly 5.
    clerk.double_click_cell(1, 0, "Grid2");
    clerk.answer_yes("Desea Borrar datos de :PEÑA  ROJAS MARÍA", "Borrado de Datos ");
    clerk.fill("txtPor_persona", "3\neñ\n");
    clerk.type("\n"); // on the name to which the search leads
    EXPECT_EQ(std::tuple(clerk.text("txtTCantidad"), clerk.text("txtImporte_bs")), std::tuple("5", "62.14"));
    clerk.photograph("in_bagrupo_built");
    clerk.click("cmd_ok");

    save_new();
    const auto shares = shares_of(2);
    ASSERT_EQ(shares.size(), 2);
    EXPECT_EQ(std::tie(shares[1].no_empe, shares[1].cod_prod, shares[1].importe_bs, shares[1].fecha),
              std::tuple(2, "CEM", 37.286_d, now.date()));
    // Five at 12.428571 take 62.143 from a stock worth 94.457, which leaves 32.314; the average
    // cost does not move.
    EXPECT_EQ(stock("CEM"), Stock(2.6_d, 32.314_d, 12.428571_d));
}

TEST_F(GroupExits, ACorrectionToAPersonKeepsTheSharesStoredButNoLongerShown) {
    clerk.click("cmd_edit");
    clerk.click("Cmd_EmpE");
    clerk.double_click_cell(1, 0);
    save();
    clerk.expect_message("DATOS MODIFICADO  ", "Inventario");
    EXPECT_EQ(stored<IN_GLOSA>().at(0).no_empe, 2);
    // Correcting the header to a single person replaces the mark but does not delete the share
    // rows.
    EXPECT_EQ(stored<IN_AGRUPO>().size(), 2);
    EXPECT_EQ(clerk.text("TxtNom_EmpE"), "PEÑA ROJAS");

    // Not a group any more: the builder begins one afresh.
    open_builder();
    EXPECT_TRUE(clerk.enabled("cmd_ok"));
    EXPECT_TRUE(clerk.rows("Grid2").empty());
    EXPECT_EQ(clerk.text("txtTCantidad"), "0");
    clerk.click("cmd_cancel");
}

TEST_F(GroupExits, EachShownDocumentBringsItsOwnGroup) {
    Document plain =
        document(Movement::exit, {{.cod_prod = "FE", .cantidad = 1, .costo_bs = 2, .importe_bs = 2}});
    ASSERT_EQ(store(Movement::exit, plain), "");
    ASSERT_EQ(store(Movement::exit, plain), "");
    // As imported data may hold it.
    const IN_GLOSA shown = load_document(tables, e_s_exit, 3, {}).header;
    // Document 3 becomes a group without shares by a header correction, which takes the header as
    // read and the changed one. A false result means that it went through.
    IN_GLOSA bare = shown;
    bare.no_empe = group_mark;
    ASSERT_FALSE(correct_header(tables, year, Movement::exit, shown, bare));
    Document sold = document(
        Movement::sale,
        {{.cod_prod = "FE", .cantidad = 1, .costo_bs = 2, .importe_bs = 2, .pvta_bs = 5, .imp_vta_bs = 5}});
    sold.header.no_empe = group_mark;
    sold.shares = {{.no_emp = 2, .ap_pat = "PEÑA", .cantidad = 1, .cod_prod = "FE"}};
    ASSERT_EQ(store(Movement::sale, sold), "");
    clerk.click("cmd_exit");
    open(sale_screen());

    const auto viewed = [this] {
        EXPECT_EQ(clerk.text("TxtNom_EmpE"), "SALIDA GRUPAL");
        open_builder();
        EXPECT_FALSE(clerk.enabled("cmd_ok"));
        const QStringList names = clerk.column(1, "Grid2");
        clerk.click("cmd_cancel");
        return names;
    };
    // The screen opens on the newest document, the sale numbered 4, and cmd_skip_ steps back
    // through 3 and 2 to the fixture's group. Names left over from the document before would show
    // up here.
    EXPECT_EQ(viewed(), QStringList{"PEÑA"});
    clerk.click("cmd_skip_");
    EXPECT_EQ(viewed(), QStringList{}) << "a group whose shares are missing";
    clerk.click("cmd_skip_");
    EXPECT_EQ(clerk.text("TxtNom_EmpE"), "PEÑA ROJAS");
    clerk.click("cmd_skip_");
    EXPECT_EQ(viewed(), (QStringList{"MAMANI", "PEÑA"}));

    // A new sale begun from the sale's group has no salesman and no shares.
    clerk.click("cmd_eof");
    clerk.click("cmd_new");
    EXPECT_EQ(clerk.text("TxtNom_EmpE"), "");
    clerk.fill("txtNo_Fact", "9");
    clerk.fill("txtRef", "entrega");
    clerk.click_cell(0, 0);
    clerk.type("FE\n1\n5\n");
    clerk.click("Cmd_EmpE");
    clerk.double_click_cell(1, 0);
    save_new();
    EXPECT_EQ(stored<IN_GLOSA>().back().no_empe, 2);
    EXPECT_TRUE(shares_of(5).empty());
    // Two rows from the fixture and one from the stored sale; the new sale adds none.
    EXPECT_EQ(stored<IN_AGRUPO>().size(), 3);
}

} // namespace
