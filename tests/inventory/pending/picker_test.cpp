/*
 * Drives the two pickers of pending documents, orders and pro-formas, through their boxes and
 * lists, and calls directly the rules that mark a document as consumed. A test opens a picker from
 * a plain caller window, clicks and types in it, and reads in picked what was handed back. The
 * rules run inside one write over the header and line tables, and marks() reads the result from
 * either. Register names and stored names differ, so a test can tell which of them a screen shows.
 */
#include "inventory/pending/rules/consumption.h"
#include "inventory/pending/screens/pending_picker.h"
#include "tests/driver/inventory_test.h"

namespace {

class PendingDocuments : public InventoryTest {
protected:
    PendingDocuments() {
        add<IN_PROV>({{.no_prov = 1, .nom_prov = "Cementos del Sur"}});
        add<IN_CLIE>({{.no_clie = 1, .nom_clie = "Constructora Illimani", .nit = 4455667}});
        const Date day{2016, 2, 1};
        add<IN_GLOSA_POC>({
            {.fecha = day, .no_oc = 12345, .no_prov = 9, .nom_prov = "Maderas Ñuflo"},
            {.fecha = day, .no_oc = 1, .no_prov = 1, .nom_prov = "Cementos"},
            {.fecha = day, .no_oc = 2, .no_prov = 1, .nom_prov = "Sin filas"},
            {.fecha = day, .no_oc = 3, .no_prov = 1, .nom_prov = "Recibida", .no_fact = 7},
            {.fecha = day, .no_p = 1, .no_clie = 1, .nom_clie = "ILLIMANI", .nit = 4455667},
            {.fecha = day, .no_p = 10, .nom_clie = "SIN NIT", .no_fact = queued_mark},
        });
        // The two lines of order 1 stand apart, with one of a pro-forma between them, so they have
        // to be gathered by number and not by position. Order 2 gets none, which is what makes it
        // unacceptable.
        add<IN_TRANS_POC>({{.cod_prod = "A", .no_oc = 1},
                           {.cod_prod = "P", .no_p = 1},
                           {.cod_prod = "B", .no_oc = 1},
                           {.cod_prod = "C", .no_oc = 3},
                           {.cod_prod = "D", .no_oc = 12345},
                           {.cod_prod = "Q", .no_p = 10}});
    }

    // The call to pick ends only when the choice is made, after this function has returned, so the
    // lambda takes pick and caller by value and leaves the result in a member.
    void open_picker(std::optional<PendingDocument> (*pick)(const Context&)) {
        open([](Globals& globals, QWidget* window) { return new Screen(globals, window, {"caller"}); });
        auto* caller = dynamic_cast<Screen*>(clerk.front_window());
        clerk.act([=, this] { picked = pick(caller->context()); });
    }

    void search(int row) {
        clerk.click("Cmd_bp");
        clerk.double_click_cell(row, 0);
    }

    // Empty text means no refusal, not that something was marked: a document without an order or
    // pro-forma number gives it too.
    QString consume(const IN_GLOSA& document) {
        const Verdict verdict = tables.write<IN_GLOSA_POC, IN_TRANS_POC>(
            [&](Write& write) { return consume_pending(write, document); });
        return verdict ? verdict->text : QString();
    }

    /// Of each record that has any: no_fact, no_orden, no_corre, no_entrada, no_venta, no_salida.
    using Marks = std::vector<std::array<Whole, 6>>;
    template <class Row>
    Marks marks() {
        Marks found;
        for (const Row& row : stored<Row>()) {
            // Skips the records seeded with a bare no_fact, such as order 3 and pro-forma 10,
            // which no consumption has marked.
            if (row.no_corre == 0) continue;
            found.push_back(
                {row.no_fact, row.no_orden, row.no_corre, row.no_entrada, row.no_venta, row.no_salida});
        }
        return found;
    }

    std::optional<PendingDocument> picked;
};

TEST_F(PendingDocuments, OnlyAPendingOrderWithLinesCanBeAccepted) {
    open_picker(pick_order);
    EXPECT_FALSE(clerk.enabled("cmd_ok"));
    clerk.click("Cmd_bp");
    EXPECT_EQ(clerk.column(0), (QStringList{"1", "2", "3", "12,345"}));
    clerk.fill("TxtNo_OCE", "3");
    EXPECT_EQ(clerk.column(0), (QStringList{"3", "12,345"}));
    // Provider 9 is not in the register, so the name stored in the order is shown.
    clerk.fill("TxtNom_Prov", "ñuf\n\n");
    EXPECT_EQ(clerk.text("TxtNom_prov"), "MADERAS ÑUFLO");

    // Row 1 is order 2, without lines. The box of the number looked for changes to 2, while that
    // of the order shown keeps 12345.
    search(1);
    clerk.expect_message("Orden de Compra no Encontrada", "Error", Icon::stop);
    EXPECT_EQ(clerk.text("TxtNo_OCe"), "2");
    EXPECT_EQ(clerk.text("TxtNo_OC"), "12345");
    EXPECT_FALSE(clerk.enabled("cmd_ok"));

    // A no_fact of 7 is enough to refuse order 3, though its other marks are 0. The name comes
    // from the register, not from the "Recibida" stored in the order.
    search(2);
    clerk.expect_message("Orden de Compra ya Ingresada", "Error", Icon::stop);
    EXPECT_EQ(clerk.text("TxtNom_prov"), "CEMENTOS DEL SUR");
    EXPECT_FALSE(clerk.enabled("cmd_ok"));

    search(0);
    clerk.type("\n");
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->header.no_oc, 1);
    ASSERT_EQ(picked->lines.size(), 2);
    EXPECT_EQ(picked->lines[1].cod_prod, "B");
}

TEST_F(PendingDocuments, AProformaIsFoundWithoutNitAndAcceptedWhateverItsState) {
    ASSERT_EQ(
        consume({.e_s = e_s_exit, .no_orden = 4, .no_corre = 9, .no_fact = 5, .no_p = 1, .no_venta = 2}), "");
    open_picker(pick_proforma);
    clerk.click("Cmd_bp");
    EXPECT_EQ(clerk.column(4), (QStringList{"x", ""}));
    // Pro-forma 10 has no NIT, and a 0 does not find it; the next box finds it by the 0 in its
    // number.
    clerk.fill("TxtNo_RucE", "0");
    EXPECT_EQ(clerk.rows(), Rows{});
    clerk.fill("TxtNo_PE", "0\n\n");
    clerk.expect_message("Proforma en Cola de Pedidos", "Proformas", Icon::stop);
    EXPECT_TRUE(clerk.enabled("cmd_ok"));

    search(0);
    clerk.expect_message("Proforma ya Facturada", "Proformas", Icon::information);
    EXPECT_TRUE(clerk.enabled("cmd_ok"));
    EXPECT_EQ(clerk.text("txtrazon_s"), "CONSTRUCTORA ILLIMANI");
    EXPECT_EQ(clerk.text("txtno_ruc"), "4455667");
    clerk.photograph("fc_bpp_loaded");
    clerk.click("cmd_salir");
    EXPECT_FALSE(picked);
}

TEST_F(PendingDocuments, AreConsumedOnceAndFollowACorrectedDocumentNumber) {
    // Neither no_oc nor no_p is given, so there is nothing to consume: no refusal and no mark.
    EXPECT_EQ(consume({.e_s = e_s_entry, .no_orden = 1, .no_corre = 1, .no_fact = 1}), "");
    EXPECT_EQ(marks<IN_TRANS_POC>(), Marks{});

    IN_GLOSA entry{.e_s = e_s_entry, .no_orden = 2, .no_corre = 3, .no_fact = 500, .no_oc = 1};
    // Pro-forma 10 carries queued_mark in no_fact, and that does not stop the sale from consuming
    // it.
    const IN_GLOSA sale{
        .e_s = e_s_exit, .no_orden = 4, .no_corre = 5, .no_fact = 600, .no_p = 10, .no_venta = 6};
    EXPECT_EQ(consume(entry), "");
    EXPECT_EQ(consume(sale), "");
    EXPECT_EQ(consume(entry), "Orden de Compra ya Ingresada");
    EXPECT_EQ(consume(sale), "Proforma ya Facturada");

    entry.no_fact = 501;
    tables.write<IN_GLOSA_POC, IN_TRANS_POC>([&](Write& write) { correct_pending_marks(write, entry); });
    // no_entrada and no_salida repeat the no_orden of the movement, 2 for the entry and 4 for the
    // sale. Only the entry was corrected, so the sale keeps its 600.
    const Marks::value_type received{501, 2, 3, 2, 0, 0}, sold{600, 4, 5, 0, 6, 4};
    EXPECT_EQ(marks<IN_GLOSA_POC>(), (Marks{received, sold}));
    EXPECT_EQ(marks<IN_TRANS_POC>(), (Marks{received, received, sold}));
}

TEST_F(PendingDocuments, TheOrderListIsFilteredByOneBoxAtATime) {
    add<IN_GLOSA_POC>(
        {{.no_oc = 21, .nom_prov = "Cementos", .no_fact = 8, .no_orden = 2, .no_corre = 2, .no_entrada = 2}});
    add<IN_TRANS_POC>({{.cod_prod = "E", .no_oc = 21}});
    open_picker(pick_order);
    search(0);
    EXPECT_TRUE(clerk.enabled("cmd_ok"));

    clerk.click("Cmd_bp");
    EXPECT_EQ(clerk.column(3), (QStringList{"", "", "", "x", ""})) << "only a fully marked order is received";
    clerk.fill("TxtNo_OCE", "1");
    EXPECT_EQ(clerk.column(0), (QStringList{"1", "21", "12,345"}));
    // Had the 1 still counted, order 2 would not be listed: filling a box drops the filter of the
    // other one.
    clerk.fill("TxtNom_Prov", "sin");
    EXPECT_EQ(clerk.column(0), QStringList{"2"});
    clerk.fill("TxtNom_Prov", "ninguno\n\n");
    EXPECT_EQ(clerk.window(), "in_oc_buscar");
    clerk.click("Cmd_salir");

    // Neither the empty choice nor leaving the list disturbed the order loaded before.
    EXPECT_EQ(std::pair(clerk.text("TxtNo_OCe"), clerk.text("TxtNo_OC")),
              std::pair(QString("1"), QString("1")));
    EXPECT_TRUE(clerk.enabled("cmd_ok"));
    clerk.click("cmd_ok");
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->header.no_oc, 1);
    EXPECT_EQ(picked->lines.size(), 2);
}

TEST_F(PendingDocuments, AProformaWhoseClientIsGoneShowsItsStoredName) {
    add<IN_GLOSA_POC>(
        {{.fecha = {2016, 2, 3}, .no_p = 5, .no_clie = 7, .nom_clie = "Ferretería Sucre", .nit = 123}});
    add<IN_TRANS_POC>({{.cod_prod = "R", .no_p = 5}});
    open_picker(pick_proforma);
    clerk.click("Cmd_bp");
    clerk.fill("TxtNo_PE", "5\n\n");
    // The stored name stands in for the missing client, but the stored NIT of 123 does not: the
    // box shows 0.
    EXPECT_EQ(std::pair(clerk.text("txtrazon_s"), clerk.text("txtno_ruc")),
              std::pair(QString("FERRETERÍA SUCRE"), QString("0")));
    EXPECT_EQ(clerk.text("txtfe_fact"), "03/02/2016");
    clerk.click("cmd_ok");
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->lines.at(0).cod_prod, "R");
}

TEST_F(PendingDocuments, ShowTheLongestNamesOfTheRegistersWhole) {
    tables.write<IN_PROV, IN_CLIE>([](Write& write) {
        write.set<&IN_PROV::nom_prov>(1, QString(50, u'N'));
        write.set<&IN_CLIE::nom_clie>(1, QString(75, u'N'));
    });
    open_picker(pick_order);
    search(0);
    EXPECT_TRUE(clerk.shows_whole("TxtNom_prov"));
    clerk.click("cmd_salir");
    auto* caller = dynamic_cast<Screen*>(clerk.front_window());
    clerk.act([=, this] { picked = pick_proforma(caller->context()); });
    search(0);
    EXPECT_TRUE(clerk.shows_whole("txtrazon_s"));
    clerk.photograph("fc_bpp_longest");
}

} // namespace
