/*
 * Types, saves, corrects, prints and browses entries as a clerk would, and checks the amounts on
 * the screen against the tables and the vouchers. Text typed into the grid moves to the next cell
 * at each Enter, and a full cell moves on by itself, so a string only makes sense from the cell
 * where it starts. With an invoice, 13% of a line's amount is taken off as tax and the rest,
 * divided by the quantity, becomes the unit cost.
 */
#include "common/ui/grid_view.h"
#include "inventory/documents/screens/document_screens.h"
#include "tests/inventory/documents/warehouse.h"

#include <QDir>

namespace {

class EntryScreen : public Warehouse {
protected:
    EntryScreen() {
        // A type and a person whose codes are not the positions of their records.
        add<IN_TENT>({{9, "OBSEQUIO"}});
        add<IN_PERSO>({{7, "CHOQUE", "APAZA", "LUIS"}});
        open(entry_screen());
    }
};

TEST_F(EntryScreen, AnEntryIsTypedCorrectedAndPrinted) {
    type_invoiced_header();
    clerk.type("XX\n");
    clerk.expect_message("Código --> XX        Inexistente ", "Items");
    // The refused code leaves the cursor in its cell, so CEM is typed in its place.
    clerk.type("CEM\n3\n100\nFE\n7\n10.05");
    // 100 / 3 gives the price of 33.333. Taking off 13 of tax leaves 87, and 87 / 3 is the cost of
    // 29.
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"3.00", "100.00", "33.333", "29.000000", "87.000"}));
    // 13 from the first line and 1.307 from the second, which is 13% of 10.05 rounded to three
    // places.
    EXPECT_EQ(clerk.text("txtTimp_iva_bs"), "14.307");
    clerk.photograph("in_orden_typing");
    clerk.type("\n\n\n"); // the first Enter is the move that the full amount has made
    clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
    clerk.expect_message("Datos Grabados  ", "Inventario");

    const IN_GLOSA header = stored<IN_GLOSA>().at(0);
    EXPECT_EQ(std::tie(header.no_orden, header.no_corre, header.no_fact, header.no_prov, header.no_empa,
                       header.no_empe),
              std::tuple(1, 1, 4521, 1, 1, 2));
    EXPECT_EQ(std::tie(header.f_r, header.ref, header.tc), std::tuple("F", "COMPRA DE MARZO", 6.96_d));
    // 10.05 less 1.307 leaves 8.743, and over 7 units that is 1.249.
    EXPECT_EQ(std::tuple(item("FE").cantidad, item("FE").importe_bs, item("FE").costo_bs),
              std::tuple(7, 8.743_d, 1.249_d));

    // The correction reaches the lines as well as the header but does not enter the goods again:
    // the stock stays at 3.
    correct_document_number("4522");
    EXPECT_EQ(stored<IN_TRANS>().at(1).no_fact, 4522);
    EXPECT_EQ(item("CEM").cantidad, 3);

    clerk.click("cmd_print");
    const QString voucher = clerk.take_report("IN_ORDEN");
    for (const QString text :
         {"Importadora Andina", "4522", "COMPRA DE MARZO", "95.743", "MARÍA PEÑA ROJAS"}) {
        EXPECT_THAT(voucher, HasText(text));
    }
}

// Caps Lock is on, so the folder arrives in capitals; the dialog finds it all the same.
TEST_F(EntryScreen, AVoucherGoesToTheFileTypedUnderCapsLockByTheDialogsAccessKey) {
    type_invoiced_header();
    clerk.type("CEM\n3\n100\nFE\n7\n10.05\n\n\n");
    clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
    clerk.expect_message("Datos Grabados  ", "Inventario");
    const ScratchFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("salidas"));

    clerk.click("cmd_print");
    clerk.take_preview("IN_ORDEN");
    clerk.pick("printers", "Imprimir a archivo (PDF)");
    clerk.fill("filename", folder.filePath("salidas/entrada1.pdf").toUpper());
    clerk.press(Qt::Key_P, Qt::AltModifier);
    clerk.wait_until([&] { return clerk.window() == "in_orden"; }); // the button shows itself pressed first
    // The existing folder keeps its small letters, while the new file takes the capitals as typed.
    EXPECT_THAT(pdf_text(folder.filePath("salidas/ENTRADA1.PDF")), HasText("COMPRA DE MARZO"));
}

TEST_F(EntryScreen, LinesAreSearchedAddedAndRemoved) {
    type_invoiced_header();
    clerk.press(Qt::Key_F2);
    clerk.double_click_cell(1, 0);
    clerk.type("2\n50\nCEM\n1\n10\n");
    // Asking twice still leaves a single blank row at the end.
    for (int twice = 0; twice < 2; ++twice) {
        clerk.click_cell(0, 0, "Grid1", Qt::RightButton);
        clerk.choose("Adiciona Registro");
    }
    EXPECT_EQ(clerk.column(0), (QStringList{"FE", "CEM", ""}));
    clerk.click_cell(0, 0, "Grid1", Qt::RightButton);
    clerk.choose("Borra Registro");
    clerk.answer_yes("Desea Borrar el Registro ?", "Inventarios");
    EXPECT_EQ(clerk.column(0), (QStringList{"CEM", ""}));
    EXPECT_EQ(clerk.text("txtTimp_fac_bs"), "10.00");

    clerk.click("cmd_save");
    clerk.answer_no("Está seguro de Grabar ?", "Inventarios");
    clerk.expect_notice("NO FUE GRABADO EN MOVIMIENTO ...Presione un Tecla");
    clerk.press(Qt::Key_Escape);
    clerk.answer_yes("Desea Salir ", "Entrada de Items (Producto)");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_TRUE(stored<IN_GLOSA>().empty());
}

TEST_F(EntryScreen, ValuesAtTheLimitsOfTheirFields) {
    // A hundred characters, more than a stored line keeps: 75 go into its name and 70 into its
    // reference.
    const QString name = QString("TUBERÍA DE POLIETILENO").repeated(5).left(100);
    add<IN_ITEMS>({{.cod_prod = "TUBERIA-DE-6-PULGADA", .nom_prod = name}});
    type_invoiced_header();
    clerk.type("CEM\n1\n1\nTUBERIA-DE-6-PULGADA"
               "0.01" // a full cell moves on by itself
               "10000000\n");
    clerk.fill("txtRef", name.left(70));
    save();
    clerk.expect_message("El importe de una fila no puede ser mayor a 9,999,999.99", "ERROR", Icon::stop);
    // The cursor is back at the start of the refused row; two Enters pass the code and the
    // quantity to reach the amount.
    clerk.type("\n\n9999999.99");
    save_new();
    const IN_TRANS line = stored<IN_TRANS>().at(1);
    // The largest amount less 13% is 8,699,999.991; divided by 0.01 it gives the cost expected
    // here.
    EXPECT_EQ(std::tie(line.nom_prod, line.ref, line.costo_bs),
              std::tuple(name.left(75), name.left(70), 869'999'999.1_d));
}

TEST_F(EntryScreen, AStockWorthMoreThanItsFieldHoldsIsRefusedAtItsRow) {
    // 100.04 units at this cost come to just under 100,000,000,000, the edge of the limit in the
    // message, so the 87 that the FE line adds tips it over.
    set_stock("FE", 100.04_d, 999'600'159.936_d);
    const QByteArray before = read_file(folder + "/IN_ITEMS.DBF");
    type_invoiced_header();
    clerk.type("CEM\n1\n10\nFE\n1\n100\n");
    save();
    clerk.expect_message("El saldo valorado de una fila no puede ser mayor a 99,999,999,999.99", "ERROR",
                         Icon::stop);
    // The grid points at the second row, the one refused. The first is within the limits, yet
    // nothing of it is stored either.
    EXPECT_EQ(std::pair(clerk.focus(), clerk.find<GridView>("Grid1")->current_row()),
              std::pair(QString("Grid1"), 1));
    EXPECT_TRUE(stored<IN_GLOSA>().empty());
    EXPECT_TRUE(read_file(folder + "/IN_ITEMS.DBF") == before);
}

TEST_F(EntryScreen, TheInvoiceDecidesTheCreditOfEveryLine) {
    const auto iva_total = [this] {
        const bool grey = clerk.find("txtTimp_iva_bs")->styleSheet().contains("192,192,192");
        return std::pair(clerk.text("txtTimp_iva_bs"), grey);
    };
    clerk.click("cmd_new");
    clerk.type(" ");
    clerk.click_cell(0, 0);
    clerk.type("CEM\n4\n100\n");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"4.00", "100.00", "25.000", "25.000000", "100.000"}))
        << "no credit without the invoice's number";
    // The number arrives after the line was typed, so the line is worked out again: 100 becomes 87
    // and the unit cost 21.75.
    clerk.fill("txtNo_Fact", "4521\t");
    EXPECT_EQ(clerk.rows()[0].mid(5), (QStringList{"25.000", "21.750000", "87.000"}));
    // Of the three states checked, the box is grey only here, where tax and value add up to the
    // amount: 13 + 87 = 100. With the second line, 143 + 957.002 makes 1,100.002.
    EXPECT_EQ(iva_total(), std::pair(QString("13.000"), true));

    clerk.click_cell(1, 0);
    clerk.type("FE\n7000\n1000\n");
    // The value is the rounded unit cost times the quantity: 870 / 7000 rounds to 0.124286, and
    // 7000 of those make 870.002.
    EXPECT_EQ(clerk.rows()[1].mid(5), (QStringList{"0.143", "0.124286", "870.002"}));
    EXPECT_EQ(iva_total(), std::pair(QString("143.000"), false));
    clerk.click("Chk_sn_iva");
    EXPECT_EQ(clerk.text("Lbl_No_Doc"), "Nota de Recepción");
    // Without the invoice no tax comes off; 1000 / 7000 rounds to 0.142857, which times 7000 makes
    // 999.999.
    EXPECT_EQ(clerk.column(7), (QStringList{"100.000", "999.999", "0.000"}));
    EXPECT_EQ(iva_total(), std::pair(QString("0.000"), false));
}

TEST_F(EntryScreen, SavedEntriesAreBrowsed) {
    for (const Whole number : {1, 2, 4}) {
        // Number 3 is left out, and the rows with e_s = 2 get 5, 6 and 8, which the steps below
        // must not reach.
        add<IN_GLOSA>({{.e_s = 1, .no_orden = number, .no_tmov = number == 4 ? 9 : number, .no_empe = 7},
                       {.e_s = 2, .no_orden = number + 4}});
        add<IN_TRANS>({{.cod_prod = "CEM", .cantidad = number, .e_s = 1, .no_orden = number}});
    }
    const std::map<QString, QString> types{{"1", "COMPRA"}, {"2", "INVENTARIO INICIAL"}, {"4", "OBSEQUIO"}};
    // The constructor opened the screen before these rows existed, and cmd_bof makes it read them.
    // The step past 4 stays on 4 and only then disables cmd_skip.
    const std::tuple<QString, QString, bool, bool> steps[] = {
        {"cmd_bof", "1", false, true},  {"cmd_skip", "2", true, true},  {"cmd_skip", "4", true, true},
        {"cmd_skip", "4", true, false}, {"cmd_skip_", "2", true, true}, {"cmd_eof", "4", true, false},
    };
    for (const auto& [button, number, back, on] : steps) {
        clerk.click(button);
        EXPECT_EQ(
            std::tuple(clerk.text("txtNo_orden"), clerk.enabled("cmd_skip_"), clerk.enabled("cmd_skip")),
            std::tuple(number, back, on));
        EXPECT_EQ(clerk.column(3), QStringList{number + ".00"});
        EXPECT_EQ(std::pair(clerk.text("cmbnom_tmov"), clerk.text("cmbnom_empe")),
                  std::pair(types.at(number), QString("CHOQUE LUIS")));
    }

    clerk.click("cmd_go");
    EXPECT_FALSE(clerk.enabled("cmd_new"));
    clerk.type("0\n");
    EXPECT_EQ(clerk.notice(), "Ingrese el Número");
    clerk.fill("Spn1_go", "3\n");
    clerk.expect_message("Número Inexistente   ", " ");
    clerk.photograph("in_orden_go_to");
    clerk.press(Qt::Key_Down);
    clerk.type("\n");
    EXPECT_EQ(clerk.text("txtNo_orden"), "2");
    EXPECT_EQ(clerk.focus(), "Grid1");

    // Cancelling the panel keeps the entry shown as the one to step from.
    clerk.click("cmd_go");
    clerk.click("Cmd_Cancel_go");
    clerk.click("cmd_skip");
    EXPECT_EQ(clerk.text("txtNo_orden"), "4");

    // Printing gives back the buttons that the end of the list took away.
    clerk.click("cmd_skip");
    EXPECT_FALSE(clerk.enabled("cmd_eof"));
    clerk.click("cmd_print");
    clerk.take_report("IN_ORDEN");
    EXPECT_TRUE(clerk.enabled("cmd_eof"));
    clerk.click("cmd_skip");
    EXPECT_EQ(std::pair(clerk.text("txtNo_orden"), clerk.enabled("cmd_eof")), std::pair(QString("4"), false));

    // Lines of a saved entry are not added or removed.
    clerk.click_cell(0, 0, "Grid1", Qt::RightButton);
    // The window stays the same because no menu opens.
    EXPECT_EQ(clerk.window(), "in_orden");
}

TEST_F(EntryScreen, AnItemSearchGivenUpAndTheAboutWindowLeaveTheEntryAsItWas) {
    type_invoiced_header();
    clerk.type("CEM\n3\n100\n");
    const Rows typed = clerk.rows();
    clerk.click_cell(0, 0);
    clerk.press(Qt::Key_F2);
    ASSERT_EQ(clerk.window(), "in_bitem3");
    clerk.press(Qt::Key_Escape);
    clerk.click("cmd_salir");
    EXPECT_EQ(clerk.window(), "in_orden");
    EXPECT_EQ(clerk.rows(), typed);
    clerk.click("txtRef");
    EXPECT_EQ(clerk.focus(), "txtRef");
    clerk.press(Qt::Key_J, Qt::AltModifier);
    ASSERT_EQ(clerk.window(), "cn_acerc");
    clerk.click("CMD_ACEPTAR");
    EXPECT_EQ(clerk.window(), "in_orden");
    EXPECT_EQ(clerk.rows(), typed);
    save_new();
    // The blank row at the end of the grid is not stored.
    EXPECT_EQ(stored<IN_TRANS>().size(), 1);
    EXPECT_EQ(item("CEM").cantidad, 3);
}

// The period is 2015 while the clock says 15/03/2016, so the date proposed falls outside it.
class EntryOfAnotherYear : public Warehouse {
protected:
    EntryOfAnotherYear() : Warehouse({{2015, 1, 1}, {2015, 12, 31}}) {}
};

TEST_F(EntryOfAnotherYear, TodayIsProposedButNotStoredOutsideTheYear) {
    open(entry_screen());
    clerk.click("cmd_new");
    EXPECT_EQ(clerk.text("txtFecha"), "15/03/2016");
    clerk.fill("txtNo_Fact", "4521");
    clerk.fill("txtTc", "6.96");
    clerk.fill("txtRef", "compra");
    clerk.pick("cmbnom_tmov", "COMPRA");
    clerk.click("Cmd_Prov");
    clerk.double_click_cell(0, 0);
    clerk.pick("cmbnom_empa", "MAMANI JUAN");
    clerk.pick("cmbnom_empe", "PEÑA MARÍA");
    clerk.click_cell(0, 0);
    clerk.type("CEM\n1\n10\n");
    save();
    clerk.expect_message("La fecha no corresponde al periodo   01/01/2015  -  31/12/2015",
                         "Fecha del la nota de Entrada", Icon::stop);
    EXPECT_TRUE(stored<IN_GLOSA>().empty());
    // Changing the date looks up its rate, and this one has none, so the rate typed before is lost
    // and has to be entered again after the date.
    clerk.fill("txtFecha", "15032015");
    clerk.press(Qt::Key_Tab);
    EXPECT_EQ(clerk.text("txtTc"), "0.00");
    clerk.fill("txtTc", "6.96");
    save_new();
    EXPECT_EQ(stored<IN_GLOSA>().at(0).fecha, Date(2015, 3, 15));
}

} // namespace
