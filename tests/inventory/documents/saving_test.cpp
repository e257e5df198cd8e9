#include "inventory/documents/rules/line_typing.h"
#include "tests/inventory/documents/warehouse.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr Movement entry = Movement::entry, issue = Movement::exit, sale = Movement::sale;

class Saving : public Warehouse {
protected:
    static IN_TRANS bought(const QString& code, Decimal<2> quantity, Decimal<2> amount) {
        IN_TRANS line{.cod_prod = code, .cantidad = quantity, .imp_fac_bs = amount};
        subtotal(entry, line, 0);
        return line;
    }

    IN_TRANS taken(const QString& code, Decimal<2> quantity, Decimal<3> price = 0) {
        IN_TRANS line{
            .cod_prod = code, .cantidad = quantity, .costo_bs = item(code).costo_bs, .pvta_bs = price};
        subtotal(sale, line, 0);
        return line;
    }

    auto counters() {
        const IN_NTRAN last = stored<IN_NTRAN>().at(0);
        return std::tuple(last.no_corre, last.no_entrada, last.no_salida, last.no_venta);
    }
};

TEST_F(Saving, EntriesMoveTheAverageAndExitsLeaveIt) {
    ASSERT_EQ(store(entry, document(entry, {bought("CEM", 7, 100)})), "");
    const IN_TRANS line = stored<IN_TRANS>().at(0);
    EXPECT_EQ(std::tie(line.precio_bs, line.imp_iva_bs, line.costo_bs, line.importe_bs),
              std::tuple(14.286_d, 13, 12.428571_d, 87));
    EXPECT_EQ(stock("CEM"), Stock(7, 87, 12.428571_d));
    ASSERT_EQ(store(entry, document(entry, {bought("CEM", 3, 10)})), "");
    EXPECT_EQ(stock("CEM"), Stock(10, 95.7_d, 9.57_d));

    // The thousandth that three exits leave behind goes into the next average.
    set_stock("FE", 3, 0.333333_d);
    for (int n = 0; n < 3; ++n) ASSERT_EQ(store(issue, document(issue, {taken("FE", 1)})), "");
    EXPECT_EQ(stock("FE"), Stock(0, 0.001_d, 0.333333_d));
    Document receipt = document(entry, {bought("FE", 7000, 1000)});
    receipt.header.f_r = f_r_receipt;
    ASSERT_EQ(store(entry, receipt), "");
    EXPECT_EQ(stored<IN_TRANS>().back().importe_bs, 999.999_d);
    EXPECT_EQ(stock("FE"), Stock(7000, 1000, 0.142857_d));

    ASSERT_EQ(store(sale, document(sale, {taken("CEM", 2, 10.5_d)})), "");
    const IN_TRANS sold = stored<IN_TRANS>().back();
    EXPECT_EQ(std::tie(sold.imp_vta_bs, sold.imp_iva_bs, sold.importe_bs), std::tuple(21, 2.73_d, 19.14_d));
    EXPECT_EQ(std::tie(sold.no_corre, sold.no_orden, sold.no_venta), std::tuple(7, 4, 1));
    EXPECT_EQ(stock("CEM"), Stock(8, 76.56_d, 9.57_d));
    EXPECT_EQ(counters(), std::tuple(7, 3, 4, 1));
}

TEST_F(Saving, AnExemptSaleGoesBelowZeroAndTheNextEntryKeepsTheAverage) {
    set_stock("CEM", 1, 5);
    IN_TRANS exempt = taken("CEM", 4, 9);
    exempt.scontrol = 1;
    ASSERT_EQ(store(sale, document(sale, {exempt})), "");
    ASSERT_EQ(store(entry, document(entry, {bought("CEM", 2, 100)})), "");
    EXPECT_EQ(stock("CEM"), Stock(-1, 72, 5));
    ASSERT_EQ(store(entry, document(entry, {bought("CEM", 1, 10)})), "");
    EXPECT_EQ(stock("CEM"), Stock(0, 80.7_d, 5));
}

TEST_F(Saving, EachSeriesGoesOnFromItsLastNumber) {
    struct Case {
        std::array<Whole, 4> last; ///< sequence, entry, exit, sale
        Movement kind;
        std::tuple<Whole, Whole, Whole> taken; ///< sequence, number, sale number
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, entry, {1, 1, 0}},
        {{0, 0, 0, 0}, issue, {1, 1, 0}},
        {{0, 0, 0, 0}, sale, {1, 1, 1}},
        {{41, 1, 0, 6}, entry, {42, 2, 0}}, // as the initial inventory leaves them
        {{9, 4, 5, 0}, sale, {10, 6, 1}},
        {{10, 4, 6, 1}, issue, {11, 7, 0}},
    };
    set_stock("CEM", 100, 1);
    for (const auto& [last, kind, taken] : cases) {
        tables.write<IN_NTRAN>([&](Write& write) {
            auto counters = write.table<IN_NTRAN>().first().value();
            std::tie(counters.no_corre, counters.no_entrada, counters.no_salida, counters.no_venta) =
                std::tuple_cat(last);
            write.update(counters);
        });
        ASSERT_EQ(
            store(kind, document(kind, {kind == entry ? bought("CEM", 1, 10) : this->taken("CEM", 1, 5)})),
            "");
        const IN_GLOSA header = stored<IN_GLOSA>().back();
        const IN_TRANS line = stored<IN_TRANS>().back();
        EXPECT_EQ(std::tie(header.no_corre, header.no_orden, header.no_venta), taken);
        EXPECT_EQ(std::tie(line.no_corre, line.no_orden, line.no_venta), taken);
    }
}

TEST_F(Saving, ATypedCodeFillsOnlyWhatTheLineLacks) {
    set_stock("CEM", 7.4_d, 12.428571_d, 20);
    struct Case {
        Movement kind;
        Decimal<2> quantity;
        Decimal<3> price;
        std::tuple<Decimal<2>, Decimal<3>, Decimal<6>> filled; ///< quantity, price, unit cost
    };
    const Case cases[] = {
        {issue, 0, 0, {7.4_d, 0, 12.428571_d}}, {issue, 2, 9, {2, 9, 12.428571_d}},
        {sale, 0, 0, {7.4_d, 20, 12.428571_d}}, {sale, -1, 15, {7.4_d, 15, 12.428571_d}},
        {sale, 3, 15, {3, 15, 12.428571_d}},    {entry, 0, 0, {0, 0, 0}},
    };
    for (const auto& [kind, quantity, price, filled] : cases) {
        IN_TRANS line{.cod_prod = " CEM ", .cantidad = quantity, .pvta_bs = price};
        ASSERT_FALSE(cod_seek(tables, kind, line));
        EXPECT_EQ(std::tuple(line.cantidad, line.pvta_bs, line.costo_bs), filled);
        EXPECT_EQ(std::tie(line.cod_prod, line.nom_unid), std::tuple("CEM", "BOLSA"));
    }

    // A code that is not there takes away what came from an item, and an exit leaves the price alone.
    for (const Movement kind : {issue, sale}) {
        IN_TRANS line{.cod_prod = "XX",
                      .nom_prod = "OTRO",
                      .cantidad = 3,
                      .costo_bs = 2,
                      .importe_bs = 6,
                      .pvta_bs = 5,
                      .imp_vta_bs = 15};
        EXPECT_EQ(cod_seek(tables, kind, line).value().text, "Código --> XX        Inexistente ");
        EXPECT_EQ(std::tuple(line.cod_prod, line.nom_prod, line.cantidad, line.costo_bs, line.importe_bs),
                  std::tuple("", "", 0, 0, 0));
        using Price = Decimal<3>;
        EXPECT_EQ(std::pair(line.pvta_bs, line.imp_vta_bs),
                  kind == sale ? std::pair(Price{}, Price{}) : std::pair(Price{5}, Price{15}));
    }
}

TEST_F(Saving, AnExitTakesNoMoreThanThereIsAndNothingWithoutValue) {
    set_stock("CEM", 7, 2);
    set_stock("FE", 5, 0);
    IN_TRANS exact{.cod_prod = "CEM", .cantidad = 7};
    EXPECT_FALSE(ver_cant(tables, issue, exact));
    // A value left from the item that the line had before is not the value that would be stored.
    IN_TRANS left_over{.cod_prod = "FE", .cantidad = 2, .costo_bs = 0, .importe_bs = 43.5_d};
    EXPECT_EQ(store(issue, document(issue, {left_over})), "Existe Importe  = 0 ");
    EXPECT_EQ(store(issue, document(issue, {taken("FE", 2)})), "Existe Importe  = 0 ");

    set_stock("CEM", 0, 2);
    IN_TRANS line = taken("CEM", 4);
    EXPECT_EQ(accept_figures(tables, issue, line, 0).value().text, "Saldo en Almacen  --> 0");
    EXPECT_EQ(line.cantidad, 0);
    EXPECT_EQ(store(issue, document(issue, {line})), "Existe Cantidad = 0 ");
    EXPECT_TRUE(stored<IN_GLOSA>().empty());
}

TEST_F(Saving, ALineWhoseItemIsGoneIsClearedAndTheNextSaveDropsIt) {
    set_stock("CEM", 10, 2);
    for (const Movement kind : {entry, issue, sale}) {
        Document typed = document(kind, {kind == entry ? bought("CEM", 1, 10) : taken("CEM", 1, 5),
                                         {.cod_prod = "XX",
                                          .cantidad = 1,
                                          .imp_fac_bs = 1,
                                          .costo_bs = 1,
                                          .importe_bs = 1,
                                          .pvta_bs = 1,
                                          .imp_vta_bs = 1}});
        EXPECT_EQ(save_document(tables, year, kind, typed).refusal()->text, "El Código --->XX No existe");
        EXPECT_FALSE(save_document(tables, year, kind, typed).refusal());
        EXPECT_EQ(stored<IN_TRANS>().back().cod_prod, "CEM");
    }
    EXPECT_EQ(stored<IN_TRANS>().size(), 3);
}

TEST_F(Saving, ACorrectionWithoutOrderOrProformaLeavesThemAlone) {
    add<IN_GLOSA_POC>({{.no_oc = 3}, {.no_p = 4}});
    add<IN_TRANS_POC>({{.cod_prod = "CEM", .no_oc = 3}, {.cod_prod = "CEM", .no_p = 4}});
    set_stock("CEM", 10, 2);
    ASSERT_EQ(store(entry, document(entry, {bought("FE", 1, 10)})), "");
    ASSERT_EQ(store(sale, document(sale, {taken("CEM", 1, 5)})), "");
    for (const Movement kind : {entry, sale}) {
        const IN_GLOSA shown = load_document(tables, kind_of(kind), 1, {}).header;
        IN_GLOSA typed = shown;
        typed.no_fact = 901;
        ASSERT_FALSE(correct_header(tables, year, kind, shown, typed));
    }
    EXPECT_EQ(stored<IN_TRANS>().at(1).no_fact, 901);
    for (const auto& header : stored<IN_GLOSA_POC>()) EXPECT_EQ(header.no_fact, 0);
    for (const auto& line : stored<IN_TRANS_POC>()) EXPECT_EQ(line.no_fact, 0);
}

TEST_F(Saving, ValuesLeftFromAnEarlierQuantityAreWorkedOutAgain) {
    set_stock("CEM", 10, 2);
    IN_TRANS stale = taken("CEM", 1, 10);
    stale.cantidad = 3;
    ASSERT_EQ(store(sale, document(sale, {stale, {}})), "");
    ASSERT_EQ(stored<IN_TRANS>().size(), 1);
    EXPECT_EQ(stored<IN_TRANS>()[0].imp_vta_bs, 30);
    EXPECT_EQ(stock("CEM"), Stock(7, 14, 2));
}

// The faults are in the order of the checks. They are added from the last to the first, so each must be
// the one reported although all the later ones are there too.
TEST_F(Saving, EachKindRefusesInItsOrderAndWritesNothing) {
    struct Fault {
        std::vector<Movement> kinds;
        QString text;
        std::function<void(IN_GLOSA&, std::vector<IN_TRANS>&)> cause;
    };
    using H = IN_GLOSA&;
    using L = std::vector<IN_TRANS>&;
    const auto line = [](const QString& code, Decimal<2> quantity = 1, Decimal<2> amount = 10) {
        return IN_TRANS{.cod_prod = code,
                        .cantidad = quantity,
                        .imp_fac_bs = amount,
                        .costo_bs = 1,
                        .importe_bs = amount,
                        .pvta_bs = amount,
                        .imp_vta_bs = amount};
    };
    const std::vector all{entry, issue, sale}, outgoing{issue, sale};
    const QString lacking = "El Código --->FE No Tiene existencias suficientes";
    const QString negative = "No se admiten cantidades, importes ni precios negativos.";
    const Fault faults[] = {
        {all, "Existe Cantidad = 0 ", [&](H, L l) { l.push_back(line("CEM", 0)); }},
        {all, negative, [&](H, L l) { l.back() = line("CEM", -1); }},
        {{entry, sale}, negative, [&](H, L l) { l.push_back(line("CEM", 1, -5)); }},
        {{sale}, lacking, [&](H, L l) { l.push_back(line("FE")); }},
        {all, "Existe Importe  = 0 ",
         [&](H, L l) {
             l.push_back(line("CEM", 1, 0));
             l.back().costo_bs = 0;
         }},
        {all, "Ingrese el número de Documento ", [](H h, L) { h.no_fact = 0; }},
        {all, "El codigo  --->CEM   está duplicado ",
         [&](H, L l) {
             l.insert(l.end(), {line("CEM"), line(" CEM ")});
         }},
        {all, "El Código --->cem No existe", [&](H, L l) { l.push_back(line("cem")); }},
        {all, "Registre items (datos vacios)", [](H, L l) { l = {{}}; }},
        {all, "Error en el número de movimiento ", [](H h, L) { h.no_orden = 0; }},
        {all, "Ingrese la Fecha ", [](H h, L) { h.fecha = {}; }},
        {all, "Ingrese el tipo de cambio ", [](H h, L) { h.tc = 0; }},
        {all, "Ingrese el tipo de cambio mayor a cero", [](H h, L) { h.tc = -1; }},
        {{entry}, "Seleccione fuente de financiamiento ", [](H h, L) { h.no_fuente = 0; }},
        {{entry}, "Seleccione tipo de ingreso ", [](H h, L) { h.no_tmov = 0; }},
        {outgoing, "Seleccione Tipo de Salida ", [](H h, L) { h.no_tmov = 0; }},
        {{entry}, "Seleccione Proveedor ", [](H h, L) { h.no_prov = 0; }},
        {outgoing, "Seleccione Cliente ", [](H h, L) { h.no_clie = 9; }},
        {all, "Ingrese la referencia ", [](H h, L) { h.ref = {}; }},
        {all, "Seleccione nombre del que autorizó ", [](H h, L) { h.no_empa = 0; }},
        {all, "Seleccione nombre del que recepcionó ", [](H h, L) { h.no_empe = 0; }},
        {all, "La fecha no corresponde al periodo   01/01/2016  -  31/12/2016",
         [](H h, L) {
             h.fecha = {2017, 1, 1};
         }},
        {{issue}, "Una salida solo admite proyectos con número hasta 99.", [](H h, L) { h.no_fuente = 100; }},
        {{issue}, lacking, [&](H, L l) { l.push_back(line("FE")); }},
    };
    set_stock("CEM", 5, 1);
    for (const Movement kind : all) {
        Document typed = document(kind, {line("CEM")});
        for (auto fault = std::rbegin(faults); fault != std::rend(faults); ++fault) {
            if (std::ranges::count(fault->kinds, kind) == 0) continue;
            fault->cause(typed.header, typed.lines);
            EXPECT_EQ(store(kind, typed), fault->text) << "kind " << static_cast<int>(kind);
        }
    }
    // A receipt note is asked for its number only among the header's checks.
    Document receipt = document(entry, {});
    receipt.header.f_r = f_r_receipt;
    receipt.header.no_fact = 0;
    EXPECT_EQ(store(entry, receipt), "Registre items (datos vacios)");
    receipt.lines = {bought("CEM", 1, 10)};
    EXPECT_EQ(store(entry, receipt), "Ingrese el número de Documento ");
    EXPECT_EQ(counters(), std::tuple(0, 0, 0, 0));
    EXPECT_EQ(stored<IN_GLOSA>().size() + stored<IN_TRANS>().size(), 0);
    EXPECT_EQ(stock("CEM"), Stock(5, 5, 1));
}

TEST_F(Saving, ACorrectionRewritesOnlyWhatMayChange) {
    set_stock("CEM", 5, 2);
    ASSERT_EQ(store(entry, document(entry, {bought("FE", 1, 10)})), "");
    ASSERT_EQ(store(issue, document(issue, {taken("CEM", 2)})), "");
    const IN_GLOSA shown = stored<IN_GLOSA>().at(1);
    IN_GLOSA typed = shown;
    typed.fecha = {2015, 12, 31};
    EXPECT_THAT(correct_header(tables, year, issue, shown, typed).value().text,
                HasText("no corresponde al periodo"));

    typed.fecha = {2016, 1, 2};
    typed.ref = QString(200, 'R');
    typed.no_fuente = 7;
    typed.no_corre = 99;
    ASSERT_FALSE(correct_header(tables, year, issue, shown, typed));
    const Document corrected = load_document(tables, e_s_exit, 1, {});
    EXPECT_EQ(std::tie(corrected.header.ref, corrected.header.no_fuente, corrected.header.no_corre),
              std::tuple(typed.ref, 1, 2));
    EXPECT_EQ(
        std::tie(corrected.lines.at(0).ref, corrected.lines.at(0).fecha, corrected.lines.at(0).no_fuente),
        std::tuple(QString(75, 'R'), typed.fecha, 1));
    EXPECT_EQ(load_document(tables, e_s_entry, 1, {}).lines.at(0).fecha, now.date());
    EXPECT_EQ(stock("CEM"), Stock(3, 6, 2));
}

TEST_F(Saving, ACorrectedLineKeepsItsOwnRateUnlessTheHeadersMoves) {
    // The initial inventory's lines carry no rate; only its header does.
    ASSERT_EQ(store(entry, document(entry, {bought("FE", 1, 10)})), "");
    tables.write<IN_TRANS>([](Write& write) {
        auto line = write.table<IN_TRANS>().all().front();
        line.tc = 0;
        write.update(line);
    });
    const IN_GLOSA shown = load_document(tables, e_s_entry, 1, {}).header;
    IN_GLOSA typed = shown;
    typed.ref = "CORREGIDO";
    ASSERT_FALSE(correct_header(tables, year, entry, shown, typed));
    EXPECT_EQ(std::tie(stored<IN_TRANS>().at(0).ref, stored<IN_TRANS>().at(0).tc),
              std::tuple(QString("CORREGIDO"), Decimal<2>{}));

    const IN_GLOSA corrected = load_document(tables, e_s_entry, 1, {}).header;
    typed.tc = 6.97_d;
    ASSERT_FALSE(correct_header(tables, year, entry, corrected, typed));
    EXPECT_EQ(stored<IN_TRANS>().at(0).tc, 6.97_d);
}

TEST_F(Saving, SeveralProcessesShareTheNumbersAndTheLastUnits) {
    constexpr int tries = 12;
    set_stock("CEM", 30, 2);
    const std::pair<Movement, IN_TRANS> clerks[] = {
        {entry, bought("FE", 1, 10)}, {entry, bought("FE", 2, 20)}, {issue, taken("CEM", 1)},
        {issue, taken("CEM", 1)},     {sale, taken("CEM", 1, 5)},   {sale, taken("CEM", 1, 5)}};
    let_go();
    std::vector<pid_t> children;
    for (const auto& [kind, line] : clerks) {
        children.push_back(fork());
        if (children.back() != 0) continue;
        try {
            tables = Tables(folder, [] { usleep(500); });
            for (int n = 0; n < tries; ++n) store(kind, document(kind, {line}));
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    for (const pid_t child : children) {
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }

    Whole sequence = 0, entries = 0, exits = 0, sales = 0;
    for (const IN_GLOSA& header : stored<IN_GLOSA>()) {
        EXPECT_EQ(header.no_corre, ++sequence);
        EXPECT_EQ(header.no_orden, header.e_s == e_s_entry ? ++entries : ++exits);
        EXPECT_EQ(header.no_venta, header.e_s == e_s_exit && header.f_r == f_r_invoice ? ++sales : 0);
        EXPECT_EQ(load_document(tables, header.e_s, header.no_orden, {}).lines.size(), 1);
    }
    EXPECT_EQ(counters(), std::tuple(sequence, 2 * tries, 30, sales));
    EXPECT_EQ(exits, 30);
    EXPECT_EQ(stock("CEM"), Stock(0, 0, 2));
    EXPECT_EQ(stock("FE"), Stock(36, 313.2_d, 8.7_d));
}

} // namespace
