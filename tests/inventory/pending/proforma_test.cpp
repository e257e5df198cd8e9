/*
 * Drives the pro-forma screen from the typed client and lines to the saved records and the printed
 * report, and calls the stock rules and the totals in words directly. Most of the path is begin,
 * type_line and save, in that order; these answer just the confirmations, so a further question or
 * message is for the test to deal with before it goes on. Several tests change the clients, the
 * items or the counter while the screen is open, to see which value counts at the save.
 */
#include "base/file_names.h"
#include "common/data/amount_words.h"
#include "inventory/pending/rules/availability.h"
#include "inventory/pending/rules/proforma_lines.h"
#include "tests/inventory/pending/pending_test.h"

namespace {

class Proformas : public PendingTest {
protected:
    // Client 7 has a NIT and 3 has none, and 7 is the highest number, so the next client
    // registered gets 8.
    Proformas() {
        add<IN_CLIE>({{.no_clie = 7, .nom_clie = "Constructora Illimani", .nit = 4455},
                      {.no_clie = 3, .nom_clie = "OTRO"}});
    }

    // The window is opened once and then reused, so a test can make several pro-formas in a row. A
    // NIT found in the register raises a question, which is left for the caller to answer.
    void begin(const QString& client, const QString& nit) {
        if (!main_window()) open(proforma_screen());
        clerk.click("Cmd_new_Prof");
        clerk.answer_yes("NUEVA PROFORMA...    DESEA CONTINUAR ?", "Proforma");
        clerk.type(client + "\n" + nit + "\n");
    }

    // An empty price keeps the one the item offers, such as 55.55 for CEM. The keys follow the
    // order in which the boxes take them: code, price and quantity.
    void type_line(const QString& code, const QString& quantity, const QString& price = {}) {
        clerk.press(Qt::Key_F11);
        clerk.type(code + "\n" + price + "\n" + quantity + "\n");
    }

    void save() {
        clerk.click("Cmd_Save");
        clerk.answer_yes("DESEA GUARDAR LA PROFORMA?", "PROFORMAS");
    }

    void save_one_line(bool without_nit = false) {
        type_line("FLETE", "1");
        save();
        if (without_nit) clerk.answer_yes("Esta seguro del NIT 0 ?", "PROFORMAS");
        clerk.expect_message("Datos Grabados", "PROFORMA", Icon::information);
    }
};

TEST_F(Proformas, AreSavedBroughtBackAndPrinted) {
    open(proforma_screen());
    clerk.click("Cmd_Print");
    clerk.answer_yes("DESEA IMPRIMIR LA PROFORMA 1 ?", "PROFORMAS");
    EXPECT_EQ(clerk.window(), "fc_p") << "there is nothing to print yet";
    begin("Empresa Minera Huanuni", "99001");
    EXPECT_EQ(clerk.text("txttasa"), "6.96");
    type_line("CEM", "2.5");
    type_line("FLETE", "12", "1500");
    // 2.5 x 55.55 is 138.875, rounded to 138.88; with 12 x 1500 the total is 18,138.88, the figure
    // in words below.
    EXPECT_EQ(clerk.column(7), (QStringList{"138.88", "18,000.00"}));
    EXPECT_EQ(clerk.text("TXTLITERAL_BS"), "Dieciocho Mil Ciento Treinta y Ocho  88/100 Bs.");
    clerk.photograph("fc_p_new");
    // The counter moves to 5 while the pro-forma is open, as if others had saved. The number is
    // taken at the save: 5 goes to this one and 6 stays for the next.
    set_counters(1, 5);
    save();
    clerk.expect_message("Datos Grabados", "PROFORMA", Icon::information);
    EXPECT_EQ(clerk.text("Txtno_p"), "5");
    EXPECT_EQ(stored<FC_CODIG>().front().no_p, 6);

    const IN_GLOSA_POC header = stored<IN_GLOSA_POC>().at(0);
    EXPECT_EQ(std::tuple(header.no_clie, header.nit, header.no_poc, header.dias_p),
              std::tuple(8, 99001, 1, 365));
    EXPECT_EQ(std::tuple(header.impfac_bs, header.impfacn_bs), std::tuple(18138.88_d, 18138.88_d));
    const auto lines = stored<IN_TRANS_POC>();
    // Value at cost, 2.5 x 42.5, not the 138.88 of the sale.
    EXPECT_EQ(lines.at(0).importe_bs, 106.25_d);
    const IN_TRANS_POC& line = lines.at(1);
    EXPECT_EQ(std::tuple(line.e_s, line.no_p, line.controlsin, line.scontrol, line.cod_fijo),
              std::tuple(2, 5, 1, 1, 1));

    begin("", "");
    clerk.click("Cmd_Buscar");
    clerk.answer_yes("BUSCAR PROFORMA, LOS DATOS ACTUALES NO SE GUARDARAN...    DESEA CONTINUAR ?",
                     "Proforma");
    clerk.click("Cmd_bp");
    clerk.double_click_cell(0, 0);
    clerk.click("cmd_ok");
    EXPECT_FALSE(clerk.enabled("Cmd_Save"));
    clerk.click("Cmd_Print");
    clerk.answer_yes("DESEA IMPRIMIR LA PROFORMA 5 ?", "PROFORMAS");
    EXPECT_THAT(clerk.take_report("FC_P").simplified(),
                testing::AllOf(HasText("EMPRESA MINERA HUANUNI"), HasText("99001"), HasText("1020304050"),
                               HasText("La Paz, 15 de Marzo de 2016"), HasText("88/100 Bolivianos")));
}

TEST_F(Proformas, AreReprintedAtTheRateTheyWereSavedWith) {
    // The only rate in the table is today's, 6.96, and this one is dated the day before. The box
    // therefore shows 0.00, while the report takes the 6.97 kept in the header.
    add<IN_GLOSA_POC>(
        {{.fecha = {2016, 3, 14}, .tc = 6.97_d, .no_p = 2, .no_poc = 1, .nom_clie = "DE PASO"}});
    add<IN_TRANS_POC>({{.cod_prod = "CEM", .cantidad = 1, .pvtasd_bs = 50, .pvta_bs = 50, .no_p = 2}});
    open(proforma_screen());
    clerk.click("Cmd_Buscar");
    clerk.answer_yes("BUSCAR PROFORMA, LOS DATOS ACTUALES NO SE GUARDARAN...    DESEA CONTINUAR ?",
                     "Proforma");
    clerk.click("Cmd_bp");
    clerk.double_click_cell(0, 0);
    clerk.click("cmd_ok");
    EXPECT_EQ(clerk.text("txttasa"), "0.00") << "there is no rate of that day";
    clerk.click("Cmd_Print");
    clerk.answer_yes("DESEA IMPRIMIR LA PROFORMA 2 ?", "PROFORMAS");
    EXPECT_THAT(clerk.take_report("FC_P").simplified(), HasText("Tipo de cambio 6.97"));
}

TEST_F(Proformas, KeepTheClientRegisterInStep) {
    const QString question = "Señores Constructora Illimani?...";
    begin("X", "4455");
    clerk.answer_yes(question, "Cliente");
    save_one_line();
    EXPECT_EQ(stored<IN_CLIE>().at(0).nom_clie, "Constructora Illimani");

    begin("ILLIMANI S.A.", "4455");
    // No keeps the typed name and writes it over the one of client 7, rather than adding a client.
    clerk.answer_no(question, "Cliente");
    save_one_line();

    begin("DE PASO", "");
    save_one_line(true);

    begin("", "");
    // The first row is client 3, who has no NIT. Typing 123 does not complete that record: it
    // makes a new client, 8.
    clerk.click("Cmd_bclie");
    clerk.double_click_cell(0, 0);
    clerk.type("123\n");
    save_one_line();

    std::vector<Whole> clients;
    for (const auto& header : stored<IN_GLOSA_POC>()) clients.push_back(header.no_clie);
    EXPECT_EQ(clients, (std::vector<Whole>{7, 7, 0, 8}));
    ASSERT_EQ(stored<IN_CLIE>().size(), 3);
    EXPECT_EQ(stored<IN_CLIE>()[0].nom_clie, "ILLIMANI S.A.");
    EXPECT_EQ(stored<IN_CLIE>()[2].nit, 123);
}

TEST_F(Proformas, TheClientIsChosenInItsLookUpByKeyboard) {
    begin("", "");
    clerk.click("Cmd_bclie");
    clerk.type("illimani\n");
    clerk.press(Qt::Key_Left);
    clerk.type("\n");
    EXPECT_EQ(clerk.window(), "fc_p");
    EXPECT_EQ((QStringList{clerk.text("txtrazon_s"), clerk.text("txtno_ruc"), clerk.text("TxtNO_CLIE"),
                           clerk.focus()}),
              (QStringList{"CONSTRUCTORA ILLIMANI", "4455", "7", "txtno_ruc"}));
}

TEST_F(Proformas, KeepTheClientNameThatAnotherUserChangedMeanwhile) {
    begin("X", "4455");
    clerk.answer_yes("Señores Constructora Illimani?...", "Cliente");
    tables.write<IN_CLIE>(
        [](Write& write) { write.set<&IN_CLIE::nom_clie>(1, "Constructora Illimani S.R.L."); });
    // The name shown came from the register and was not typed over, so there is no conflict: the
    // register keeps the other user's text, and the header the name that was on the screen.
    save_one_line();
    EXPECT_EQ(stored<IN_CLIE>().at(0).nom_clie, "Constructora Illimani S.R.L.");
    const IN_GLOSA_POC header = stored<IN_GLOSA_POC>().at(0);
    EXPECT_EQ(std::tie(header.no_clie, header.nom_clie), std::tuple(7, "CONSTRUCTORA ILLIMANI"));
}

TEST_F(Proformas, RefuseANameTypedOverOneThatAnotherUserChangedMeanwhile) {
    begin("Illimani Ltda", "4455");
    clerk.answer_no("Señores Constructora Illimani?...", "Cliente");
    tables.write<IN_CLIE>(
        [](Write& write) { write.set<&IN_CLIE::nom_clie>(1, "Constructora Illimani S.R.L."); });
    type_line("FLETE", "1");
    save();
    // The name read at the question no longer matches the stored one, so the whole save is
    // refused, header included, and the box takes the new name. The line typed before stays, which
    // is why the second save needs nothing but the name.
    clerk.expect_message("Otro usuario cambió «Señores» mientras usted lo editaba.\n"
                         "Ahora dice: CONSTRUCTORA ILLIMANI S.R.L.\n"
                         "No se grabó nada. Se muestra como está guardado: vuelva a hacer su cambio.",
                         "PROFORMAS", Icon::exclamation);
    EXPECT_TRUE(stored<IN_GLOSA_POC>().empty());
    EXPECT_EQ(stored<IN_CLIE>().at(0).nom_clie, "Constructora Illimani S.R.L.");
    EXPECT_EQ(clerk.text("txtrazon_s"), "CONSTRUCTORA ILLIMANI S.R.L.");

    clerk.fill("txtrazon_s", "Illimani Ltda");
    save();
    clerk.expect_message("Datos Grabados", "PROFORMA", Icon::information);
    EXPECT_EQ(stored<IN_CLIE>().at(0).nom_clie, "ILLIMANI LTDA");
    EXPECT_EQ(stored<IN_GLOSA_POC>().at(0).no_clie, 7);
}

TEST_F(Proformas, AskAtTheSaveAboutANitThatTheBoxWasLeftWithoutAsking) {
    open(proforma_screen());
    // Filling the box and pressing F11 skips the Enter that would raise the question about the
    // NIT, so it comes up at the save instead. An ASSERT in here leaves just the lambda, not the
    // test.
    const auto leave_nit_by_f11 = [&](const QString& client, const QString& chosen) {
        clerk.click("Cmd_new_Prof");
        clerk.answer_yes("NUEVA PROFORMA...    DESEA CONTINUAR ?", "Proforma");
        if (!chosen.isEmpty()) {
            clerk.click("Cmd_bclie");
            clerk.double_click_cell(0, 0);
            ASSERT_EQ(clerk.text("TxtNO_CLIE"), chosen);
        }
        clerk.fill("txtrazon_s", client);
        clerk.fill("txtno_ruc", "4455");
        type_line("FLETE", "1");
        save();
    };
    leave_nit_by_f11("ILLIMANI S.A.", "");
    clerk.answer_no("Señores Constructora Illimani?...", "Cliente");
    clerk.expect_message("Datos Grabados", "PROFORMA", Icon::information);
    EXPECT_EQ(clerk.text("TxtNO_CLIE"), "7");
    // Client 3 is chosen, but the NIT typed is that of client 7. Yes settles it for 7, name
    // included, and OTRO keeps its record.
    leave_nit_by_f11("OTRO", "3");
    clerk.answer_yes("Señores ILLIMANI S.A.?...", "Cliente");
    clerk.expect_message("Datos Grabados", "PROFORMA", Icon::information);

    ASSERT_EQ(stored<IN_CLIE>().size(), 2);
    EXPECT_EQ(std::tuple(stored<IN_CLIE>()[0].nom_clie, stored<IN_CLIE>()[1].nom_clie),
              std::tuple("ILLIMANI S.A.", "OTRO"));
    const auto headers = stored<IN_GLOSA_POC>();
    EXPECT_EQ(std::tuple(headers.at(0).no_clie, headers.at(1).no_clie, headers.at(1).nom_clie),
              std::tuple(7, 7, "ILLIMANI S.A."));
}

TEST_F(Proformas, AnAbandonedSearchForgetsTheClient) {
    add<IN_CLIE>({{.no_clie = 1, .nom_clie = "A SIN NIT"}});
    begin("", "");
    type_line("CEM", "1");
    clerk.click("Cmd_bclie");
    clerk.double_click_cell(0, 0);
    ASSERT_EQ(clerk.text("TxtNO_CLIE"), "1");
    clerk.click("Cmd_Buscar");
    clerk.answer_yes("BUSCAR PROFORMA, LOS DATOS ACTUALES NO SE GUARDARAN...    DESEA CONTINUAR ?",
                     "Proforma");
    clerk.click("cmd_salir");
    EXPECT_EQ(std::tuple(clerk.rows(), clerk.text("txtrazon_s"), clerk.text("Txtno_p")),
              std::tuple(Rows{}, "", "1"));
    EXPECT_TRUE(clerk.enabled("Cmd_Save"));
    clerk.fill("txtrazon_s", "DE PASO");
    save_one_line(true);
    // The client chosen before the search must be gone: a left-over 1 would show up here, or below
    // as a changed name.
    EXPECT_EQ(stored<IN_GLOSA_POC>().at(0).no_clie, 0);
    EXPECT_EQ(stored<IN_CLIE>().back().nom_clie, "A SIN NIT");
}

TEST_F(Proformas, RefuseBadLines) {
    add<IN_ITEMS>({{.cod_prod = "ORO", .nom_prod = "LINGOTE", .costo_bs = 1'000'000, .scontrol = 1}});
    begin("X", "1");
    type_line("CEM", "0.5");
    type_line("CEM", "0");
    type_line("CEM", "1", "0");
    clerk.expect_message("PRECIO DE VENTA: 0.00", "ERROR", Icon::stop);
    type_line("FLETE", "999999999", "999999999999");
    clerk.expect_message("El importe de una fila no puede ser mayor a 999,999,999.99", "ERROR", Icon::stop);
    // 200,000 at a cost of 1,000,000 is 200,000,000,000, over the limit, while at the price of 1
    // the sale comes to 200,000 and passes.
    type_line("ORO", "200000", "1"); // its value at cost is what does not fit
    clerk.expect_message("El importe de una fila no puede ser mayor a 99,999,999,999.99", "ERROR",
                         Icon::stop);
    EXPECT_EQ(clerk.rows(), Rows{});

    type_line("CEM", "6");
    // 6 + 4 just reaches the 10 in stock, so the complaint is about the repeated item. 6 + 5 goes
    // over, and then the stock is what is reported: it is checked before the repetition.
    type_line("CEM", "4");
    clerk.expect_message("Item ya registrado", "Inventarios", Icon::information);
    type_line("CEM", "5");
    clerk.expect_message("Las existencias del Ítem \"CEM\" son: 10.00\r  -CANTIDAD DISPONIBLE        10.00",
                         "Estado de Existencias", Icon::information);
    EXPECT_EQ(clerk.column(2), QStringList{"6.00"});

    clerk.click("CMD_DELETE");
    clerk.answer_yes("ESTA ELIMINANDO LA FILA DEL ITEM, CEM     DESEA CONTINUAR ?", "Facturación");
    save();
    clerk.expect_message("No existe el importe ", "PROFORMAS", Icon::stop);

    type_line("CEM", "1");
    clerk.fill("txttasa", "-7");
    save();
    clerk.expect_message("No existe el tipo de cambio ", "PROFORMAS", Icon::stop);
    EXPECT_EQ(clerk.focus(), "txttasa");

    clerk.fill("txttasa", "7");
    // Name and date are emptied together to show that the date is asked for first; the name comes
    // up only when the date is back.
    clerk.fill("txtrazon_s", "");
    clerk.fill("txtfe_fact", "");
    save();
    clerk.expect_message("No existe la fecha de la PROFORMA ", "PROFORMAS", Icon::stop);
    clerk.fill("txtfe_fact", "15032016");
    save();
    clerk.expect_message("No existe el nombre del cliente ", "PROFORMAS", Icon::stop);
    EXPECT_TRUE(stored<IN_GLOSA_POC>().empty());
}

TEST_F(Proformas, ALineWorthTheTopOfItsFieldAtCostIsTaken) {
    // 100.04 x 999,600,159.936 is 99,999,999,999.99744, a hair under 100,000,000,000, and a line
    // of that value must still be taken. The price of 1 keeps the sale amount far from its own
    // limit.
    add<IN_ITEMS>({{.cod_prod = "ORO", .nom_prod = "LINGOTE", .costo_bs = 999'600'159.936_d, .scontrol = 1}});
    begin("X", "1");
    type_line("ORO", "100.04", "1");
    EXPECT_EQ(clerk.column(2), QStringList{"100.04"});
}

TEST_F(Proformas, AreCheckedAgainAtTheSave) {
    begin("X", "1");
    // Of the 10 CLAVO 5 are reserved. The entry does not look at the reserve and takes 7; it
    // counts only at the save.
    type_line("CLAVO", "7");
    auto* control = clerk.find<OptionGroup>("opt_control");
    // Turning the control off lets 11 of CEM in against a stock of 10; it is on again before the
    // save, so the excess is caught there.
    control->choose(without_stock_control);
    type_line("CEM", "11");
    control->choose(with_stock_control);
    save();
    clerk.expect_message("El Código --->CEM No Tiene existencias suficientes", "Items", Icon::stop);
    save();
    EXPECT_THAT(clerk.take_message(), HasText("CANTIDAD RESERVADA"));
    clerk.expect_message("Existe Cantidad = 0 ", "Inventarios", Icon::stop);

    type_line("FLETE", "1");
    type_line("CLAVO", "1");
    delete_item("CLAVO");
    save();
    clerk.expect_message("El Código --->CLAVO No existe", "Items", Icon::stop);

    // A line of tomorrow under number 1 has two effects: today becomes too early a date, and once
    // the date is mended the number itself is found taken.
    add<IN_TRANS_POC>({{.no_p = 1, .fecha = now.date().addDays(1)}});
    save();
    clerk.expect_message("FECHA DE PROFORMA NO PERMITIDA", "ERROR", Icon::stop);
    EXPECT_FALSE(clerk.find<DateBox>("txtfe_fact")->date().isValid());
    // The eight digits fill the date box and the 7 goes on to the rate, needed since the table has
    // one for today only.
    clerk.type("16032016"
               "7\n");
    save();
    clerk.expect_message("ERROR!!! La PROFORMA Nro.  ---> 1  ya existe  ", "PROFORMAS", Icon::stop);
    begin("X", "1");
    save();
    clerk.expect_message("No existe el número de PROFORMA ", "PROFORMAS", Icon::stop);
    EXPECT_EQ(stored<FC_CODIG>().front().no_p, 1);
    EXPECT_EQ(stored<IN_CLIE>().size(), 2);
}

TEST_F(Proformas, AreDatedInTheYearAndOnlyThoseOfTheYearSetTheEarliestDate) {
    begin("X", "1");
    type_line("FLETE", "1");
    clerk.fill("txtfe_fact", "15032061");
    clerk.fill("txttasa", "6.97");
    save();
    clerk.expect_message("La fecha no corresponde al periodo   01/01/2016  -  31/12/2016",
                         "Fecha del la nota de Entrada", Icon::stop);
    // A date outside the year stays in its box to be corrected, unlike one that is merely too
    // early, which is cleared.
    EXPECT_EQ(std::pair(clerk.text("txtfe_fact"), clerk.focus()),
              std::pair(QString("15/03/2061"), QString("txtfe_fact")));
    EXPECT_TRUE(stored<IN_GLOSA_POC>().empty());

    // Pro-formas pass on into the next years, a mistyped one among them.
    add<IN_TRANS_POC>({{.no_p = 90, .fecha = {2061, 3, 15}}, {.no_p = 91, .fecha = {2017, 1, 2}}});
    clerk.fill("txtfe_fact", "15032016");
    save();
    clerk.expect_message("Datos Grabados", "PROFORMA", Icon::information);
    EXPECT_EQ(stored<IN_GLOSA_POC>().at(0).fecha, now.date());
}

TEST_F(Proformas, CountTheQueueThatAnotherProgramWritesAndTheReserve) {
    // Only rows 1 and 2 count for Q, 3 + 1 = 4: row 3 has facturado set and row 4 has no_alma 2.
    // QR has 4 in the queue.
    python(R"(
import dbf, sys
with dbf.Table(sys.argv[1], 'pedido N(6,0); facturado N(1,0); cantidad N(9,3); no_alma N(2,0); cod_prod C(30)') as queue:
    for row in [(1, 0, 3, 1, 'Q'), (2, 0, 1, 1, 'Q'), (3, 1, 50, 1, 'Q'), (4, 0, 50, 2, 'Q'), (5, 0, 4, 1, 'QR')]:
        queue.append(row)
)",
           {drive.filePath("queue.dbf")});
    write_file(path_in(folder, "IN_VEN.DBF"), read_file(drive.filePath("queue.dbf")));
    add<IN_ITEMS>({{.cod_prod = "Q", .cantidad = 10}, {.cod_prod = "QR", .cantidad = 10, .rcantidad = 1}});

    // At the entry the queue is subtracted but not the reserve; at the save both are. So 6 of QR
    // pass at first, 10 - 4 = 6, and fail later, 10 - 4 - 1 = 5. The two moments also word and
    // space their messages differently, and the texts must match to the character.
    const struct {
        QString code;
        int quantity;
        QString at_entry, at_save;
    } cases[] = {
        {"Q", 6},
        {"FLETE", 1000},
        {"Q", 7,
         "Las Existencias del Ítem \"Q\" son: 10.00\r  -CANTIDAD EN COLA           4.00\r  -CANTIDAD DISPONIBLE        6.00",
         "Las existencias del item \"Q\" son: 10.00\r  -CANTIDAD EN COLA         4.00\r  -CANTIDAD DISPONIBLE      6.00"},
        {"CLAVO", 7, "",
         "Las existencias del item \"CLAVO\" son: 10.00\r  -CANTIDAD RESERVADA       5.00\r  -CANTIDAD DISPONIBLE      5.00"},
        {"QR", 6, "",
         "Las existencias del item \"QR\" son: 10.00\r  -CANTIDAD EN COLA         4.00\r  -CANTIDAD RESERVADA       1.00\r  -CANTIDAD DISPONIBLE      5.00"},
    };
    for (const auto& one : cases) {
        const IN_ITEMS item = *tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(one.code);
        EXPECT_EQ(check_available(tables, item, one.quantity, {}).value_or(Refusal{}).text, one.at_entry);
        PendingLines lines{{.cod_prod = one.code, .cantidad = one.quantity, .scontrol = item.scontrol}};
        const auto messages = cant_cola_reser(tables, lines);
        EXPECT_EQ(messages.empty() ? "" : messages.front().text, one.at_save);
        // A refusal also sets the quantity of the line to 0, in the caller's own list.
        EXPECT_EQ(lines.front().cantidad, messages.empty() ? one.quantity : 0);
    }
}

TEST_F(Proformas, FollowTheClientOfTheNitAndOfTheRegister) {
    // Two clients now share NIT 4455, and the question names the one whose record comes first.
    // With 9 taken, the next new number is 10.
    add<IN_CLIE>({{.no_clie = 9, .nom_clie = "SEGUNDO DEL NIT", .nit = 4455}});
    begin("X", "4455");
    clerk.answer_yes("Señores Constructora Illimani?...", "Cliente");
    EXPECT_EQ(clerk.text("TxtNO_CLIE"), "7");
    // The number shown stays 7, yet a NIT that nobody has makes a new client at the save instead
    // of changing that of client 7.
    clerk.fill("txtno_ruc", "777\t");
    EXPECT_EQ(std::pair(clerk.text("TxtNO_CLIE"), clerk.text("txtrazon_s")),
              std::pair(QString("7"), QString("CONSTRUCTORA ILLIMANI")));
    save_one_line();
    ASSERT_EQ(stored<IN_CLIE>().size(), 4);
    EXPECT_EQ(std::tie(stored<IN_CLIE>()[3].no_clie, stored<IN_CLIE>()[3].nit), std::tuple(10, 777));
    EXPECT_EQ(std::tie(stored<IN_GLOSA_POC>()[0].no_clie, stored<IN_GLOSA_POC>()[0].nit),
              std::tuple(10, 777));
    EXPECT_EQ(stored<IN_CLIE>()[0].nit, 4455);

    // Brought back, it shows the client as the register has it now, and lends its date to the next one.
    tables.write<IN_CLIE>(
        [](Write& write) { write.set<&IN_CLIE::nom_clie, &IN_CLIE::nit>(4, "ILLIMANI SUR", 778); });
    // Raises the earliest date allowed to 20/03/2016, so that the lent 15/03 is refused; the 20th
    // itself is accepted.
    add<IN_TRANS_POC>({{.cod_prod = "X", .no_p = 50, .fecha = now.date().addDays(5)}});
    clerk.click("Cmd_Buscar");
    clerk.answer_yes("BUSCAR PROFORMA, LOS DATOS ACTUALES NO SE GUARDARAN...    DESEA CONTINUAR ?",
                     "Proforma");
    clerk.click("Cmd_bp");
    clerk.double_click_cell(0, 0);
    clerk.click("cmd_ok");
    EXPECT_EQ(std::pair(clerk.text("txtrazon_s"), clerk.text("txtno_ruc")),
              std::pair(QString("ILLIMANI SUR"), QString("778")));
    begin("DE PASO", "1");
    EXPECT_EQ(clerk.text("txtfe_fact"), "15/03/2016");
    type_line("FLETE", "1");
    save();
    clerk.expect_message("FECHA DE PROFORMA NO PERMITIDA", "ERROR", Icon::stop);
    clerk.type("20032016"
               "7\n");
    save();
    clerk.expect_message("Datos Grabados", "PROFORMA", Icon::information);
    EXPECT_EQ(stored<IN_GLOSA_POC>().at(1).fecha, now.date().addDays(5));
}

TEST_F(Proformas, ShowTheLongestNamesOfClientAndItemWhole) {
    add<IN_ITEMS>({{.cod_prod = "LARGO", .nom_prod = QString(100, u'N'), .pvta_bs = 1, .scontrol = 1}});
    // Record 2 is client 3, the first row of the look-up and without a NIT, hence the extra
    // question at the save.
    tables.write<IN_CLIE>([](Write& write) { write.set<&IN_CLIE::nom_clie>(2, QString(75, u'N')); });
    begin("", "");
    clerk.click("Cmd_bclie");
    clerk.double_click_cell(0, 0);
    clerk.press(Qt::Key_F11);
    clerk.type("LARGO\n");
    EXPECT_TRUE(clerk.shows_whole("NOM_PRODB"));
    clerk.photograph("fc_p_longest");
    clerk.type("\n1\n");
    save();
    clerk.answer_yes("Esta seguro del NIT 0 ?", "PROFORMAS");
    clerk.expect_message("Datos Grabados", "PROFORMA", Icon::information);
    ASSERT_EQ(stored<IN_GLOSA_POC>().at(0).nom_clie, QString(75, u'N'));
    EXPECT_TRUE(clerk.shows_whole("txtrazon_s"));
}

// The texts are compared to the character: below one boliviano the figure stands as "0." instead
// of a word, and the printed form then has two spaces before Bolivianos.
TEST(ProformaTotals, AreWrittenInWords) {
    const struct {
        Decimal<2> total;
        QString screen, print;
    } cases[] = {
        {100, "Cien  00/100 Bs.", "Son: Cien  00/100 Bolivianos"},
        {0.50_d, "0. 50/100 Bs.", "Son: 0. 50/100  Bolivianos"},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(total_in_words(one.total), one.screen);
        EXPECT_EQ(literal_bse(one.total), one.print);
    }
}

} // namespace
