#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/saving.h"
#include "inventory/modification/rules/modification.h"
#include "inventory/modification/screens/modification_screen.h"
#include "tests/driver/inventory_test.h"

#include <QComboBox>
#include <random>

namespace {

const QStringList codes{"A", "B", "C"};

struct Typed {
    QString code;
    Decimal<2> quantity;
    Decimal<2> amount; ///< of an entry; the price of a sale
};

class Modification : public InventoryTest {
protected:
    Modification() {
        for (const QString& code : codes)
            add<IN_ITEMS>({{.cod_prod = code, .nom_prod = "ITEM " + code, .nom_unid = "PIEZA"}});
        add<IN_PROV>({{1, "Importadora Andina"}});
        add<IN_CLIE>({{1, "Constructora Illimani"}});
        add<IN_PERSO>({{1, "MAMANI", "QUISPE", "JUAN"}});
    }

    IN_TRANS line_of(Movement movement, const Typed& typed) {
        IN_TRANS line{.cod_prod = typed.code, .cantidad = typed.quantity};
        if (movement == Movement::entry) line.imp_fac_bs = typed.amount;
        if (movement == Movement::sale) line.pvta_bs = typed.amount;
        EXPECT_FALSE(cod_seek(tables, movement, line));
        subtotal(movement, line, 0);
        return line;
    }

    /// False when it is refused.
    bool post(Movement movement, const std::vector<Typed>& typed, const QString& concept_text = "MOVIMIENTO",
              const QString& f_r = {}) {
        Document document{{.e_s = kind_of(movement),
                           .no_orden = 1,
                           .no_fact = 7,
                           .fecha = now.date(),
                           .tc = 6.96_d,
                           .ref = concept_text,
                           .no_fuente = 1,
                           .no_tmov = 1,
                           .no_prov = 1,
                           .no_clie = 1,
                           .no_empa = 1,
                           .no_empe = 1}};
        document.header.f_r = movement == Movement::sale ? f_r_invoice : f_r;
        for (const Typed& line : typed) document.lines.push_back(line_of(movement, line));
        const Globals globals{.fecha_inie = {2016, 1, 1}, .fecha_fine = {2016, 12, 31}, .p_cf_ivae = 13};
        return !save_document(tables, globals, movement, document).refusal();
    }

    Document document(Whole e_s, Whole number) { return load_document(tables, e_s, number, {}); }
    IN_ITEMS item(const QString& code) {
        return tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(code).value();
    }

    /// Changes the stored rows of one document as another program might have left them.
    void amend(Whole e_s, Whole number, const std::function<void(IN_GLOSA&)>& header,
               const std::function<void(IN_TRANS&)>& line) {
        tables.write<IN_GLOSA, IN_TRANS>([&](Write& write) {
            for (auto row :
                 write.table<IN_GLOSA>().find_all<&IN_GLOSA::e_s, &IN_GLOSA::no_orden>(e_s, number)) {
                header(row);
                write.update(row);
            }
            for (auto row :
                 write.table<IN_TRANS>().find_all<&IN_TRANS::e_s, &IN_TRANS::no_orden>(e_s, number)) {
                line(row);
                write.update(row);
            }
        });
    }

    QByteArray bytes() {
        return read_file(folder + "/IN_GLOSA.DBF") + read_file(folder + "/IN_TRANS.DBF") +
               read_file(folder + "/IN_ITEMS.DBF");
    }

    void save() {
        clerk.click("cmd_save");
        clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
    }
};

/// The replay again, in plain integers: hundredths of a unit, thousandths of value, millionths of cost.
struct PlainReplay {
    qint64 quantity = 0;
    qint64 value = 0;
    qint64 cost = 0;
    bool is_short = false;
    std::vector<std::pair<qint64, qint64>> exits; ///< cost and value

    static qint64 nearest(qint64 top, qint64 bottom) {
        return (2 * top + (top < 0 ? -bottom : bottom)) / (2 * bottom);
    }

    explicit PlainReplay(const std::vector<IN_TRANS>& history) {
        for (const IN_TRANS& line : history) {
            const qint64 moved = line.cantidad.units();
            if (line.e_s == 1) {
                quantity += moved;
                value += line.importe_bs.units();
                cost = nearest(value * 100'000, quantity);
                continue;
            }
            is_short = moved > quantity;
            if (is_short) return;
            exits.emplace_back(cost, nearest(moved * cost, 100'000));
            quantity -= moved;
            value = nearest(value * 100'000 - moved * cost, 100'000);
            if (quantity == 0) value = cost = 0;
        }
    }
};

std::vector<IN_TRANS> history_of(const QString& code, std::vector<IN_TRANS> lines) {
    std::erase_if(lines, [&](const IN_TRANS& line) { return line.cod_prod != code; });
    std::ranges::stable_sort(lines, {}, &IN_TRANS::no_corre);
    return lines;
}

TEST_F(Modification, RandomEditsAgreeWithAPlainReplay) {
    std::mt19937 random(8);
    const auto typed_lines = [&] {
        QStringList chosen = codes;
        std::shuffle(chosen.begin(), chosen.end(), random);
        std::vector<Typed> lines;
        for (const QString& code : chosen.mid(0, 1 + random() % 2)) {
            lines.push_back({code, Decimal<2>::from_units(50 * (1 + random() % 12)),
                             Decimal<2>::from_units(100 + random() % 99'999)});
        }
        return lines;
    };
    const auto all_lines = [&] {
        const auto rows = stored<IN_TRANS>();
        return std::vector<IN_TRANS>(rows.begin(), rows.end());
    };
    for (int count = 0; count < 60; ++count)
        post(random() % 5 < 2 ? Movement::entry : Movement::exit, typed_lines());

    int refusals = 0;
    constexpr int edits = 150;
    for (int count = 0; count < edits; ++count) {
        const auto headers = stored<IN_GLOSA>();
        const IN_GLOSA header = headers[random() % headers.size()];
        Document edited = document(header.e_s, header.no_orden);
        QSet<QString> affected;
        for (const IN_TRANS& line : std::exchange(edited.lines, {})) affected << line.cod_prod;

        auto expected = all_lines();
        std::erase_if(expected, [&](const IN_TRANS& line) { return line.no_corre == header.no_corre; });
        for (const Typed& typed : typed_lines()) {
            IN_TRANS line = line_of(Movement::entry, typed);
            stamp(line, header);
            edited.lines.push_back(line);
            expected.push_back(line);
            affected << line.cod_prod;
        }
        const bool is_short = std::any_of(affected.begin(), affected.end(), [&](const QString& code) {
            return PlainReplay(history_of(code, expected)).is_short;
        });

        const QByteArray before = bytes();
        ASSERT_EQ(modify_document(tables, edited, 13).has_value(), is_short) << count;
        if (is_short) {
            ++refusals;
            ASSERT_TRUE(bytes() == before);
            continue;
        }
        for (const QString& code : affected) {
            const PlainReplay plain(history_of(code, expected));
            std::vector<std::pair<qint64, qint64>> exits;
            for (const IN_TRANS& line : history_of(code, all_lines())) {
                if (line.e_s == e_s_exit) exits.emplace_back(line.costo_bs.units(), line.importe_bs.units());
            }
            ASSERT_EQ(exits, plain.exits) << count;
            ASSERT_EQ(std::tuple(item(code).cantidad.units(), item(code).importe_bs.units(),
                                 item(code).costo_bs.units()),
                      std::tuple(plain.quantity, plain.value, plain.cost));
        }
    }
    EXPECT_GT(refusals, 10);
    EXPECT_LT(refusals, edits - 30);
}

TEST_F(Modification, TheStoredDocumentOfTheMomentDecidesWhatIsReplayed) {
    post(Movement::entry, {{"A", 5, 50}});
    Document mine = document(1, 1);
    Document theirs = document(1, 1);
    theirs.lines = {line_of(Movement::entry, {"B", 2, 8})};
    ASSERT_FALSE(modify_document(tables, theirs, 13));

    mine.lines[0].cantidad = -4;
    EXPECT_THAT(modify_document(tables, mine, 13).value().text, HasText("negativos"));
    mine.lines[0].cantidad = 4; // its cost is still that of five
    ASSERT_FALSE(modify_document(tables, mine, 13));
    EXPECT_EQ(item("A").costo_bs, 12.5_d);
    EXPECT_EQ(std::tuple(item("B").cantidad, item("B").importe_bs, item("B").costo_bs), std::tuple(0, 0, 0));

    mine.header.no_corre = 99;
    EXPECT_EQ(modify_document(tables, mine, 13).value().text, "Error en el número de movimiento ");
}

TEST_F(Modification, AChangedEntryRecostsLaterExitsUnlessTheyRunShort) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 2.75_d}});
    open(entry_modification_screen());
    clerk.click("cmd_new");
    EXPECT_THAT(clerk.take_message(), HasText("PUEDE EDITAR LA ENTRADA"));

    clerk.click("cmd_edit");
    clerk.click_cell(0, 3);
    clerk.type("2.5");
    save();
    clerk.expect_message(
        "NO DEBE Borrar  el Ingreso Nro. --->1\n\nPorque el item  --->A  ITEM A\n"
        "en la Salida  Nro. 1   La Cantidad --->3\nNO ES SUFICIENTE , La cantidad existente es --->3",
        "Editar  Entradas ", Icon::information);
    clerk.click_cell(0, 3);
    clerk.type("7\n\nb\n1\n5\n");
    clerk.photograph("in_ord_m_editing");
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 1", "Inventario", Icon::information);

    const IN_TRANS exit = document(2, 1).lines.at(0);
    EXPECT_EQ(std::tie(exit.costo_bs, exit.importe_bs), std::tuple(14.285714_d, 39.286_d));
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs, item("B").cantidad),
              std::tuple(4.25_d, 60.714_d, 1));
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("IN_ORDEN"), HasText("ITEM B"));
}

TEST_F(Modification, WithoutEntriesThereIsNothingToSave) {
    open(entry_modification_screen());
    EXPECT_EQ(clerk.text("txtNo_orden"), "0");
    clerk.click("cmd_edit");
    clerk.click_cell(0, 0);
    clerk.type("A\n5\n50\n");
    save();
    clerk.expect_message("Error en el número de movimiento ", "Entrada de datos a almacen",
                         Icon::exclamation);
    EXPECT_TRUE(stored<IN_TRANS>().empty());
    EXPECT_EQ(item("A").cantidad, 0);
}

TEST_F(Modification, AStoredCodeThatNoListHoldsIsAskedFor) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::entry, {{"B", 1, 10}});
    amend(
        1, 1, [](IN_GLOSA& header) { header.no_tmov = 99; }, [](IN_TRANS&) {});
    open(entry_modification_screen());
    clerk.click("cmd_skip_");
    EXPECT_EQ(clerk.text("txtNo_orden"), "1");
    EXPECT_EQ(clerk.find<QComboBox>("cmbnom_tmov")->currentIndex(), -1);

    clerk.click("cmd_edit");
    save();
    clerk.expect_message("Seleccione Tipo de Ingreso ", "Entrada de datos a almacen", Icon::exclamation);
    EXPECT_EQ(clerk.focus(), "cmbnom_tmov");
    EXPECT_TRUE(clerk.enabled("cmd_save"));
    EXPECT_EQ(document(1, 1).header.no_tmov, 99);
}

TEST_F(Modification, AModifiedSaleIsStillASale) {
    const QString long_concept = QString("VENTA AL CONTADO ").repeated(8).trimmed();
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::sale, {{"A", 8, 20}}, long_concept);
    open(exit_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(0, 3);
    clerk.type("\n");
    EXPECT_EQ(clerk.rows()[0][3], "8.00");
    clerk.click_cell(0, 3);
    clerk.type("11\n");
    clerk.expect_message("Saldo en Almacen  --> 10", "Cantidad Existente");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);

    const Document sale = document(2, 1);
    EXPECT_EQ(std::tie(sale.header.no_venta, sale.header.f_r, sale.header.ref),
              std::tuple(1, "F", long_concept));
    const IN_TRANS& line = sale.lines.at(0);
    EXPECT_EQ(std::tie(line.no_venta, line.pvta_bs, line.imp_vta_bs, line.imp_iva_bs),
              std::tuple(1, 20, 200, 26));
    EXPECT_EQ(item("A").costo_bs, 0);

    // Neither a mistyped code nor the item's having run out costs the line its price or its value.
    EXPECT_EQ(clerk.focus(), "cmd_edit");
    clerk.click("cmd_edit");
    clerk.click_cell(0, 0);
    clerk.type("X\n");
    clerk.expect_message("Código --> X        Inexistente ", "Items");
    clerk.type("A\n9\n");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    EXPECT_EQ(document(2, 1).lines.at(0).imp_vta_bs, 180);
}

TEST_F(Modification, OnlyTheLinesThatChangeAreCostedAgain) {
    post(Movement::entry, {{"A", 7, 100}, {"B", 1, 10}}, "COMPRA", f_r_invoice);
    Document edited = document(1, 1);
    edited.lines[1].cantidad = 2; // its other figures are still those of one
    ASSERT_FALSE(modify_document(tables, edited, 15));

    // The credit has since gone up, but only the changed line is worked out at the new rate.
    const auto lines = document(1, 1).lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(std::tie(lines[0].precio_bs, lines[0].imp_iva_bs, lines[0].costo_bs, lines[0].importe_bs),
              std::tuple(14.286_d, 13, 12.428571_d, 87));
    EXPECT_EQ(std::tie(lines[1].precio_bs, lines[1].imp_iva_bs, lines[1].costo_bs, lines[1].importe_bs),
              std::tuple(5, 1.5_d, 4.25_d, 8.5_d));
    EXPECT_EQ(std::tuple(item("B").cantidad, item("B").importe_bs, item("B").costo_bs),
              std::tuple(2, 8.5_d, 4.25_d));
}

TEST_F(Modification, WhatTheScreensDoNotShowIsKept) {
    post(Movement::entry, {{"A", 10, 100}});
    amend(
        1, 1, [](IN_GLOSA& header) { header.no_oc = 4; },
        [](IN_TRANS& line) { line.no_oc = 4, line.scontrol = 1, line.cod_fijo = 1; });
    post(Movement::sale, {{"A", 2, 20}});
    amend(
        2, 1, [](IN_GLOSA& header) { header.no_p = 6, header.no_fuente = 3; },
        [](IN_TRANS& line) { line.no_p = 6, line.scontrol = 1, line.cod_fijo = 1; });
    for (const Whole e_s : {1, 2}) {
        Document edited = document(e_s, 1);
        edited.lines[0].cantidad = e_s == 1 ? 9 : 1;
        ASSERT_FALSE(modify_document(tables, edited, 13)) << e_s;
    }

    const Document entry = document(1, 1);
    const IN_TRANS& bought = entry.lines.at(0);
    EXPECT_EQ(std::tie(entry.header.no_oc, bought.no_oc, bought.scontrol, bought.cod_fijo),
              std::tuple(4, 4, 1, 1));
    const Document sale = document(2, 1);
    const IN_TRANS& sold = sale.lines.at(0);
    EXPECT_EQ(std::tie(sale.header.no_p, sale.header.no_fuente, sale.header.no_venta, sale.header.f_r),
              std::tuple(6, 3, 1, "F"));
    EXPECT_EQ(
        std::tie(sold.no_p, sold.no_fuente, sold.no_venta, sold.scontrol, sold.cod_fijo, sold.imp_vta_bs),
        std::tuple(6, 3, 1, 1, 1, 20));
}

TEST_F(Modification, LinesOfOneSequenceNumberReplayInStoredOrder) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 4}});
    post(Movement::entry, {{"A", 10, 50}});
    // A second entry under the exit's sequence number, stored after it.
    amend(
        1, 2, [](IN_GLOSA& header) { header.no_corre = 2; }, [](IN_TRANS& line) { line.no_corre = 2; });

    Document edited = document(1, 1);
    edited.header.ref = "COMPRA INICIAL";
    ASSERT_FALSE(modify_document(tables, edited, 13));
    const IN_TRANS exit = document(2, 1).lines.at(0);
    EXPECT_EQ(std::tie(exit.costo_bs, exit.importe_bs), std::tuple(10, 40));
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs, item("A").costo_bs),
              std::tuple(16, 110, 6.875_d));
}

TEST_F(Modification, AnAmountStoredWithFewerDecimalsIsKeptButNotTyped) {
    post(Movement::entry, {{"A", 10, 100}, {"B", 1, 1}});
    tables.write<IN_TRANS>([](Write& write) { write.set_fitting<&IN_TRANS::imp_fac_bs>(1, 12'345'678.9_d); });
    Document edited = document(1, 1);
    edited.lines[1].imp_fac_bs = 10'000'000;
    EXPECT_EQ(modify_document(tables, edited, 13).value().line, 1);
    edited.lines[1].imp_fac_bs = 2;
    ASSERT_FALSE(modify_document(tables, edited, 13));
    EXPECT_EQ(document(1, 1).lines.at(0).imp_fac_bs, 12'345'678.9_d);
}

TEST_F(Modification, TheLongestSurnamesOfTheReceiverKeepTheScreenOnTheScreen) {
    const QString paternal(60, u'Ñ');
    const QString maternal(60, u'W');
    add<IN_PERSO>({{2, paternal, maternal, "ANA"}});
    post(Movement::entry, {{"A", 10, 100}});
    amend(
        1, 1, [](IN_GLOSA& header) { header.no_empe = 2; }, [](IN_TRANS&) {});
    open(entry_modification_screen());
    EXPECT_THAT(clerk.find<QComboBox>("cmbnom_empe")->placeholderText().toStdString(),
                testing::StartsWith(paternal.toStdString()));
    EXPECT_LE(clerk.front_window()->width(), 1350);
}

TEST_F(Modification, AGroupExitIsShownButNotEdited) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 3}});
    amend(
        2, 1, [](IN_GLOSA& header) { header.no_empe = group_mark; }, [](IN_TRANS&) {});
    open(exit_modification_screen());
    EXPECT_EQ(clerk.find<QComboBox>("cmbnom_empe")->placeholderText(), "SALIDA GRUPAL");
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("IN_PEDID"), HasText("SALIDA GRUPAL"));
    clerk.click("cmd_edit");
    clerk.expect_message("No puede editar, por que es salida grupal", "Salida grupal", Icon::stop);
    EXPECT_FALSE(clerk.enabled("cmd_save"));
}

} // namespace
