/*
 * Drives the correction of stored inventory documents, both directly through modify_document and
 * through the entry and exit screens by way of a simulated clerk. A test typically posts
 * documents, loads one, changes it and saves it, then compares the document, the later exits and
 * the item's stock with figures worked out by hand. Order matters throughout: a corrected document
 * keeps its sequence number, and the lines of its items are replayed from there, so posting order
 * decides the expected costs. Refused saves are checked by comparing the raw bytes of the tables
 * before and after. PlainReplay repeats the costing in integers as an independent reference for
 * the random test.
 */
#include "common/data/costing.h"
#include "common/data/merge.h"
#include "common/ui/grid_view.h"
#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/saving.h"
#include "inventory/modification/rules/modification.h"
#include "inventory/modification/screens/modification_screen.h"
#include "tests/driver/inventory_test.h"

#include <QComboBox>
#include <random>

namespace {

// The constructor turns these into the catalogue, and the random test picks from a shuffled copy.
// A test that needs a further item adds it itself.
const QStringList codes{"A", "B", "C"};

// What a clerk would type on one line. A plain exit leaves the amount out, since its value comes
// from the item's average cost.
struct Typed {
    QString code;
    Decimal<2> quantity;
    Decimal<3> amount; ///< of an entry; the price of a sale
};

// A catalogue without stock and one party of each kind, plus shortcuts to post, load, correct and
// inspect documents.
class Modification : public InventoryTest {
protected:
    // The single supplier, client and person all get number 1, which is what the headers built by
    // post refer to. The names "ITEM A" and so on are quoted in the expected refusal texts.
    Modification() {
        for (const QString& code : codes)
            add<IN_ITEMS>({{.cod_prod = code, .nom_prod = "ITEM " + code, .nom_unid = "PIEZA"}});
        add<IN_PROV>({{1, "Importadora Andina"}});
        add<IN_CLIE>({{1, "Constructora Illimani"}});
        add<IN_PERSO>({{1, "MAMANI", "QUISPE", "JUAN"}});
    }

    // Builds a line as the screens would: cod_seek looks the code up, then subtotal works out the
    // figures. The expectation does not stop the helper, so after a failed lookup the line is
    // still returned and the test goes on.
    IN_TRANS line_of(Movement movement, const Typed& typed) {
        IN_TRANS line{.cod_prod = typed.code, .cantidad = typed.quantity};
        // The amount carries three decimals for the sake of sale prices, while an invoice amount
        // holds two, hence the rounding.
        if (movement == Movement::entry) line.imp_fac_bs = rounded<2>(typed.amount);
        if (movement == Movement::sale) line.pvta_bs = typed.amount;
        EXPECT_FALSE(cod_seek(tables, movement, line));
        // The zero rate is not what an invoice ends up with: 100 posted as an invoice is stored
        // with an IVA of 13, because saving works the line out again at the rate in the globals.
        subtotal(movement, line, 0);
        return line;
    }

    /// False when it is refused.
    bool post(Movement movement, const std::vector<Typed>& typed, const QString& concept_text = "MOVIMIENTO",
              const QString& f_r = {}) {
        // One header serves the three movements, so it names both a supplier and a client. The
        // order number 1 is a placeholder: saving gives the next free number of its kind, so a
        // second entry is found as document(1, 2).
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
        // A sale is posted as an invoice whatever the caller passes in f_r. The other movements
        // take the argument, which is empty by default.
        document.header.f_r = movement == Movement::sale ? f_r_invoice : f_r;
        for (const Typed& line : typed) document.lines.push_back(line_of(movement, line));
        // Documents are posted at 13 per cent whatever a test has written to CN_CODIG. That lets a
        // test raise the setting to 15 and still have older documents at 13 to correct.
        const Globals globals{.fecha_inie = {2016, 1, 1}, .fecha_fine = {2016, 12, 31}, .p_cf_ivae = 13};
        return !save_document(tables, globals, movement, document).refusal();
    }

    // Reads the document afresh, so a call after a save shows what was really stored and not what
    // the test passed in.
    Document document(Whole e_s, Whole number) { return load_document(tables, e_s, number, {}); }
    /// Saves the edit as a screen would that has just shown the stored document.
    Verdict modify(Document& edited, Decimal<2> p_cf_ivae = 13) {
        // The document as shown is loaded at this moment by the edited header's kind and number,
        // so it cannot be out of date. A test of a stale edit must call modify_document itself
        // with the copy it loaded earlier.
        return modify_document(tables, document(edited.header.e_s, edited.header.no_orden), edited,
                               p_cf_ivae);
    }
    // Gives a copy read at the time of the call. A test that needs the earlier stock must keep it
    // before saving.
    IN_ITEMS item(const QString& code) {
        return tables.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(code).value();
    }

    /// Changes the stored rows of one document as another program might have left them.
    void amend(Whole e_s, Whole number, const std::function<void(IN_GLOSA&)>& header,
               const std::function<void(IN_TRANS&)>& line) {
        // Writes past every check of a normal save, and leaves IN_ITEMS alone: a test that changes
        // figures here has to allow for stock that no longer follows from the lines. A caller with
        // nothing to change on one side passes an empty function.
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

    // Cost and value are given separately because neither follows from the amount. For A, 3.70
    // over 3 would be 1.233333, while the stored average is 1.234567, and 3 times that gives the
    // value 3.704.
    struct OpeningLine {
        QString code;
        Decimal<2> quantity, amount;
        Decimal<6> cost;
        Decimal<3> value;
    };

    /// This year's opening entry, a receipt, by default of A and B.
    void lay_down_opening_stock(const std::vector<OpeningLine>& stock = {
                                    {"A", 3, 3.70_d, 1.234567_d, 3.704_d},
                                    {"B", 7, 87.01_d, 12.429286_d, 87.005_d}}) {
        // The opening entry carries last year's averages, which its two-decimal amounts cannot give back.
        const IN_GLOSA opening{.e_s = e_s_entry,
                               .no_orden = 1,
                               .no_corre = 1,
                               .f_r = f_r_receipt,
                               .no_fact = 1,
                               .fecha = {2016, 1, 1},
                               .tc = 6.96_d,
                               .ref = "Inventario Inicial al  01/01/2016",
                               .no_fuente = 1,
                               .no_tmov = 1,
                               .no_prov = 1,
                               .no_empa = 1,
                               .no_empe = 1};
        // The entry is written straight to the tables, since a normal save would work the averages
        // out from the amounts. Its order and sequence numbers are fixed at 1, so this must run
        // before anything is posted.
        add<IN_GLOSA>({opening});
        for (const auto& one : stock) {
            IN_TRANS line{.cod_prod = one.code,
                          .nom_prod = "ITEM " + one.code,
                          .nom_unid = "PIEZA",
                          .cantidad = one.quantity,
                          .precio_bs = rounded<3>(one.cost),
                          .costo_bs = one.cost,
                          .importe_bs = one.value};
            // Copies the header's kind, numbers and concept to the line, without which the line
            // would not be found as part of the document.
            stamp(line, opening);
            // Must come after stamp, which would otherwise put the header's rate back. The opening
            // lines hold no rate, and a later test checks that a correction leaves them so.
            line.tc = 0;
            tables.write<IN_TRANS, IN_ITEMS>([&](Write& write) {
                // An amount too large for the cent is stored whole, with fewer decimals.
                write.set_fitting<&IN_TRANS::imp_fac_bs>(write.append(line), one.amount);
                // Dereferenced without a check, so the code must already be in the catalogue.
                auto item = *write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(one.code);
                // Sets the stock instead of adding to it. Two opening lines of one item would
                // leave just the second one's figures.
                std::tie(item.cantidad, item.costo_bs, item.importe_bs) =
                    std::tie(one.quantity, one.cost, one.value);
                write.update(item);
            });
        }
        // Brings the numbering up to date with the entry laid down by hand: the next entry posted
        // becomes number 2, and the first exit number 1.
        tables.write<IN_NTRAN>([](Write& write) { write.update(Stored<IN_NTRAN>{{1, 1, 0, 0}, 1}); });
    }

    // The three tables that hold documents and stock, as one string. Equal bytes before and after
    // a refused save show that not even a rewritten but identical record was left behind.
    QByteArray bytes() {
        return read_file(folder + "/IN_GLOSA.DBF") + read_file(folder + "/IN_TRANS.DBF") +
               read_file(folder + "/IN_ITEMS.DBF");
    }

    // Stops after the question, because what follows differs: the caller must expect either the
    // success message or the refusal.
    void save() {
        clerk.click("cmd_save");
        clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
    }

    /// The live records of a table as the file holds them, each the bytes of its fields but those left out,
    /// in sorted order: a rewritten document's records move to the end.
    QStringList records_but(const QString& table, const QStringList& left_out) {
        // Reads the DBF file itself rather than going through the table layer, so the comparison
        // also covers stored forms that a typed read might hide.
        const QByteArray file = read_file(dbf::table_path(folder, table));
        // Numbers in a DBF header are little-endian, so the loop starts from the last byte: 0x2C
        // 0x01 gives 1, then 1 * 256 + 44 = 300. The cast keeps a byte above 127 from turning
        // negative.
        const auto number = [&](qsizetype at, int size) {
            qint64 value = 0;
            for (int byte = size - 1; byte >= 0; --byte) value = value << 8 | quint8(file[at + byte]);
            return value;
        };
        std::vector<std::pair<int, bool>> fields; // width, and whether it is kept
        // Field descriptors are 32 bytes each, start after the 32-byte file header and end at a
        // carriage return. The width is the byte at offset 16 of a descriptor.
        for (qsizetype at = 32; file[at] != '\r'; at += 32) {
            // The name is padded with zero bytes to eleven, and going through constData cuts it at
            // the first of them. It is put in lower case, so callers must give the names to leave
            // out in lower case too.
            const QString name = QString::fromLatin1(file.mid(at, 11).constData()).toLower();
            fields.emplace_back(quint8(file[at + 16]), !left_out.contains(name));
        }
        QStringList records;
        // The header holds the record count at byte 4, the length of the header itself at 8 and
        // the length of a record at 10. Records are found by multiplying, so no separator is
        // looked for.
        const qint64 length = number(10, 2);
        for (qint64 record = 0, count = number(4, 4); record < count; ++record) {
            qsizetype at = number(8, 2) + record * length;
            // The first byte of a record is its deletion mark. The increment happens for live
            // records too, so that the position stands on the first field. Deleted ones must be
            // skipped, since a rewritten document can leave its old records in the file.
            if (file[at++] == '*') continue;
            QByteArray kept;
            for (const auto& [width, is_kept] : fields) {
                if (is_kept) kept += file.mid(at, width) + '|';
                // Moves on for the fields left out as well, or the ones after them would be cut
                // from the wrong place.
                at += width;
            }
            // Latin-1 maps each byte to one character, so no difference is lost whatever code page
            // the texts are in.
            records << QString::fromLatin1(kept);
        }
        std::ranges::sort(records);
        return records;
    }
};

/// The replay again, in plain integers: hundredths of a unit, thousandths of value, millionths of cost.
struct PlainReplay {
    // Stock after the lines replayed so far. At the end it is compared with the item's stored
    // quantity.
    qint64 quantity = 0;
    qint64 value = 0;
    // The average, which changes on an entry. An exit takes it as it is, unless it empties the
    // stock.
    qint64 cost = 0;
    // Set by the first exit that asks for more than there is. The replay stops there, so the other
    // figures are then those of the moment before and must not be compared.
    bool is_short = false;
    std::vector<std::pair<qint64, qint64>> exits; ///< cost and value

    // Rounds to the nearest whole, halves away from zero, in integers alone. Division truncates
    // towards zero, so half the divisor is added with the sign of the dividend: 7 over 2 gives (14
    // + 2) / 4 = 4, and -7 over 2 gives -4. The divisor must be positive.
    static qint64 nearest(qint64 top, qint64 bottom) {
        return (2 * top + (top < 0 ? -bottom : bottom)) / (2 * bottom);
    }

    // Expects the lines of a single item in the order they are to be replayed, which history_of
    // provides.
    explicit PlainReplay(const std::vector<IN_TRANS>& history) {
        for (const IN_TRANS& line : history) {
            const qint64 moved = line.cantidad.units();
            if (line.e_s == 1) {
                quantity += moved;
                value += line.importe_bs.units();
                // Thousandths over hundredths give tenths, so 100'000 brings the result to
                // millionths. A value of 100.000 over 7.00 pieces is 100'000 * 100'000 / 700, or
                // 14.285714. Worked out from the totals, the average does not gather the rounding
                // of earlier averages.
                cost = nearest(value * 100'000, quantity);
                continue;
            }
            // Taking exactly what there is, is allowed: only more than the stock is short.
            is_short = moved > quantity;
            if (is_short) return;
            // Hundredths times millionths are a hundred thousand times finer than thousandths. An
            // exit of 2.75 at 14.285714 gives 275 * 14'285'714 / 100'000, stored as 39.286.
            exits.emplace_back(cost, nearest(moved * cost, 100'000));
            quantity -= moved;
            // Rounded once from the exact remainder, not by taking off the rounded exit. With half
            // a piece worth 0.005 and an exit of 0.25 at 0.01, both the exit and the rest come to
            // 0.0025 and round to 0.003, so the two need not add up to the former value.
            value = nearest(value * 100'000 - moved * cost, 100'000);
            // An empty stock keeps no remainder from rounding. The next entry then sets the
            // average alone.
            if (quantity == 0) value = cost = 0;
        }
    }
};

// Takes its own copy of the lines, so the caller's list stays whole for the next item.
std::vector<IN_TRANS> history_of(const QString& code, std::vector<IN_TRANS> lines) {
    std::erase_if(lines, [&](const IN_TRANS& line) { return line.cod_prod != code; });
    // The sort must be stable: a corrected document's lines stand at the end of the table but
    // belong at their old sequence number, and lines of one number must keep their stored order.
    std::ranges::stable_sort(lines, {}, &IN_TRANS::no_corre);
    return lines;
}

// Compares the real replay with the plain one over many corrections of entries and exits, refused
// ones included.
TEST_F(Modification, RandomEditsAgreeWithAPlainReplay) {
    // The seed is fixed so that a failure can be run again with the same edits.
    std::mt19937 random(8);
    const auto typed_lines = [&] {
        QStringList chosen = codes;
        std::shuffle(chosen.begin(), chosen.end(), random);
        std::vector<Typed> lines;
        // One or two codes off the front of a shuffled list, so a document never holds an item
        // twice.
        for (const QString& code : chosen.mid(0, 1 + random() % 2)) {
            // Quantities run from 0.50 to 6.00 in halves and amounts from 1.00 to 1000.98. Small
            // quantities make shortages frequent, and odd amounts bring out the rounding.
            lines.push_back({code, Decimal<2>::from_units(50 * (1 + random() % 12)),
                             Decimal<2>::from_units(100 + random() % 99'999)});
        }
        return lines;
    };
    const auto all_lines = [&] {
        const auto rows = stored<IN_TRANS>();
        return std::vector<IN_TRANS>(rows.begin(), rows.end());
    };
    // About two in five are entries. An exit that finds no stock is refused, and the result is
    // ignored on purpose: what matters is a mixed history, not its length.
    for (int count = 0; count < 60; ++count)
        post(random() % 5 < 2 ? Movement::entry : Movement::exit, typed_lines());

    int refusals = 0;
    constexpr int edits = 150;
    for (int count = 0; count < edits; ++count) {
        const auto headers = stored<IN_GLOSA>();
        const IN_GLOSA header = headers[random() % headers.size()];
        const Document shown = document(header.e_s, header.no_orden);
        Document edited = shown;
        QSet<QString> affected;
        // Empties the edited document while going through the lines it had; the exchanged list
        // lives until the loop ends. Items that the edit removes must count as affected too, as
        // their later exits are costed again.
        for (const IN_TRANS& line : std::exchange(edited.lines, {})) affected << line.cod_prod;

        auto expected = all_lines();
        // The history as it should be after the save: the document's old lines go out by sequence
        // number and the new ones are added at the end. history_of later sorts them back to their
        // place.
        std::erase_if(expected, [&](const IN_TRANS& line) { return line.no_corre == header.no_corre; });
        for (const Typed& typed : typed_lines()) {
            // Built as an entry even when the header is an exit's, because stamp then gives it the
            // header's kind. Of an exit line the replay uses just the quantity.
            IN_TRANS line = line_of(Movement::entry, typed);
            stamp(line, header);
            edited.lines.push_back(line);
            expected.push_back(line);
            affected << line.cod_prod;
        }
        // The document is saved whole or not at all, so one short item among those affected is
        // enough to refuse it.
        const bool is_short = std::any_of(affected.begin(), affected.end(), [&](const QString& code) {
            return PlainReplay(history_of(code, expected)).is_short;
        });

        const QByteArray before = bytes();
        // Checks both directions: a shortage must be refused, and nothing but a shortage may be.
        // The document as shown is the one loaded in this round, so the refusal cannot come from a
        // stale copy.
        ASSERT_EQ(modify_document(tables, shown, edited, 13).has_value(), is_short) << count;
        if (is_short) {
            ++refusals;
            ASSERT_TRUE(bytes() == before);
            continue;
        }
        // Compares every exit of the item over the year, not just those of the edited document,
        // and then the stock that the last line leaves.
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
    // Guards the test itself. If nearly all edits were refused, or nearly none, one of the two
    // branches would hardly be tried: more than 10 must be refused and more than 30 saved.
    EXPECT_GT(refusals, 10);
    EXPECT_LT(refusals, edits - 30);
}

// A save compares the document as it was shown with what is stored now, and refuses if they
// differ.
TEST_F(Modification, AnEditOfADocumentChangedMeanwhileIsRefused) {
    post(Movement::entry, {{"A", 5, 50}});
    const Document shown = document(1, 1);
    Document theirs = shown;
    // The other user replaces the item altogether, so A loses its stock and B gains two pieces for
    // 8.
    theirs.lines = {line_of(Movement::entry, {"B", 2, 8})};
    ASSERT_FALSE(modify_document(tables, shown, theirs, 13));

    Document mine = shown;
    mine.lines[0].cantidad = 4;
    const QByteArray before = bytes();
    // Passes the copy loaded before the other save. modify would load a fresh one and see no
    // conflict.
    EXPECT_TRUE(is_overtaken(modify_document(tables, shown, mine, 13)));
    EXPECT_TRUE(bytes() == before);

    // Shown again, it is the other user's document that is edited.
    const Document again = document(1, 1);
    mine = again;
    mine.lines[0].cantidad = -4;
    // Shows that the edit is past the conflict check and is now judged by its own lines.
    EXPECT_THAT(modify_document(tables, again, mine, 13).value().text, HasText("negativos"));
    mine.lines[0].cantidad = 4; // its cost is still that of two
    ASSERT_FALSE(modify_document(tables, again, mine, 13));
    // The cost is worked out again from the amount: 8 over 4 pieces is 2, not the 4 that the line
    // still carried.
    EXPECT_EQ(item("B").costo_bs, 2);
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs, item("A").costo_bs), std::tuple(0, 0, 0));

    // Kind and order number still lead to a stored document, so what is refused here is the
    // sequence number alone.
    mine.header.no_corre = 99;
    EXPECT_EQ(modify(mine).value().text, "Error en el número de movimiento ");
}

// Changes an entry that a later exit depends on, first to too little and then to enough.
TEST_F(Modification, AChangedEntryRecostsLaterExitsUnlessTheyRunShort) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 2.75_d}});
    open(entry_modification_screen());
    // On this screen the button starts no new document; it answers that entries can be edited
    // instead.
    clerk.click("cmd_new");
    clerk.expect_message("En lugar de la opción, Borrado de movimiento, PUEDE EDITAR LA ENTRADA DE DATOS ",
                         "Entrada de datos a almacen", Icon::exclamation);

    clerk.click("cmd_edit");
    clerk.click_cell(0, 3);
    clerk.type("2.5");
    save();
    // The text gives whole numbers, so a wanted 2.75 and an existing 2.50 both read as 3.
    clerk.expect_message(
        "NO DEBE Borrar  el Ingreso Nro. --->1\n\nPorque el item  --->A  ITEM A\n"
        "en la Salida  Nro. 1   La Cantidad --->3\nNO ES SUFICIENTE , La cantidad existente es --->3",
        "Editar  Entradas ", Icon::information);
    clerk.click_cell(0, 3);
    // Seven pieces, Enter over the unchanged amount of 100, then a second row: item B, one piece
    // for 5.
    clerk.type("7\n\nb\n1\n5\n");
    clerk.photograph("in_ord_m_editing");
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 1", "Inventario", Icon::information);

    const IN_TRANS exit = document(2, 1).lines.at(0);
    // Seven pieces for 100 average 14.285714, and the exit of 2.75 made later now costs 39.286.
    // What stays is 4.25 pieces worth 60.714.
    EXPECT_EQ(std::tie(exit.costo_bs, exit.importe_bs), std::tuple(14.285714_d, 39.286_d));
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs, item("B").cantidad),
              std::tuple(4.25_d, 60.714_d, 1));
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("IN_ORDEN"), HasText("ITEM B"));
}

// With no document to show, the screen stands at number 0 with today's date. Editing is still
// possible, and it is the save that refuses, because no sequence number belongs to what was typed.
TEST_F(Modification, WithoutEntriesThereIsNothingToSave) {
    open(entry_modification_screen());
    EXPECT_EQ((QStringList{clerk.text("txtNo_orden"), clerk.text("txtFecha"), clerk.text("txtTc")}),
              (QStringList{"0", "15/03/2016", "0.00"}));
    EXPECT_EQ(clerk.rows(), Rows{});
    clerk.click("cmd_edit");
    clerk.click_cell(0, 0);
    clerk.type("A\n5\n50\n");
    save();
    clerk.expect_message("Error en el número de movimiento ", "Entrada de datos a almacen",
                         Icon::exclamation);
    EXPECT_TRUE(stored<IN_TRANS>().empty());
    EXPECT_EQ(item("A").cantidad, 0);
}

// A header can hold a type that its list does not have. The box then shows nothing, and a save
// asks for a choice instead of storing some other type in its place.
TEST_F(Modification, AStoredCodeThatNoListHoldsIsAskedFor) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::entry, {{"B", 1, 10}});
    amend(
        1, 1, [](IN_GLOSA& header) { header.no_tmov = 99; }, [](IN_TRANS&) {});
    open(entry_modification_screen());
    // The screen opens on the last entry, so one step back reaches the amended one.
    clerk.click("cmd_skip_");
    EXPECT_EQ(clerk.text("txtNo_orden"), "1");
    EXPECT_EQ(clerk.find<QComboBox>("cmbnom_tmov")->currentIndex(), -1);

    clerk.click("cmd_edit");
    save();
    clerk.expect_message("Seleccione Tipo de Ingreso ", "Entrada de datos a almacen", Icon::exclamation);
    EXPECT_EQ(clerk.focus(), "cmbnom_tmov");
    EXPECT_TRUE(clerk.enabled("cmd_save"));
    // Refused, so the unknown number is still stored as it was.
    EXPECT_EQ(document(1, 1).header.no_tmov, 99);
}

// Checks that a correction keeps the marks of a sale, its price and a concept of 135 characters.
TEST_F(Modification, AModifiedSaleIsStillASale) {
    const QString long_concept = QString("VENTA AL CONTADO ").repeated(8).trimmed();
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::sale, {{"A", 8, 20}}, long_concept);
    open(exit_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(0, 3);
    // Enter alone keeps the 8.00, although only 2 pieces are left in stock: they are the line's
    // own.
    clerk.type("\n");
    EXPECT_EQ(clerk.rows()[0][3], "8.00");
    clerk.click_cell(0, 3);
    clerk.type("11\n");
    // The limit is 10, the 2 in stock and the 8 that this line itself took out. The 11 is brought
    // down to that.
    clerk.expect_message("Saldo en Almacen  --> 10", "Cantidad Existente");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);

    const Document sale = document(2, 1);
    EXPECT_EQ(std::tie(sale.header.no_venta, sale.header.f_r, sale.header.ref),
              std::tuple(1, "F", long_concept));
    const IN_TRANS& line = sale.lines.at(0);
    // Ten pieces at 20 make 200, with 26 of IVA at 13 per cent.
    EXPECT_EQ(std::tie(line.no_venta, line.pvta_bs, line.imp_vta_bs, line.imp_iva_bs),
              std::tuple(1, 20, 200, 26));
    // The corrected sale takes the whole stock, so the item is left without an average.
    EXPECT_EQ(item("A").costo_bs, 0);

    // Neither a mistyped code nor the item's having run out costs the line its price or its value.
    EXPECT_EQ(clerk.focus(), "cmd_edit");
    clerk.click("cmd_edit");
    clerk.click_cell(0, 0);
    clerk.type("X\n");
    clerk.expect_message("Código --> X        Inexistente ", "Items");
    // The cursor is back on the code, so typing can go on at once with the right item and a
    // quantity.
    clerk.type("A\n9\n");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    // Nine pieces at 20. The catalogue has no price for A in this test, so the 20 can only come
    // from the stored sale.
    EXPECT_EQ(document(2, 1).lines.at(0).imp_vta_bs, 180);
}

/// Code, price, amount and IVA of each stored line of the sale, which must each be whole: the amount its
/// price times its quantity, the IVA the sale's 13 per cent of that amount, the value its cost times its
/// quantity.
using SaleLine = std::tuple<QString, Decimal<3>, Decimal<3>, Decimal<3>>;

// A corrected line finds its price by its item, not by its row. Only an item that the sale did not
// hold takes the price of the catalogue.
TEST_F(Modification, ACorrectedSaleSellsEachItemAtItsOwnPriceWhereverItsRowStands) {
    add<IN_ITEMS>({{.cod_prod = "D", .nom_prod = "ITEM D", .nom_unid = "PIEZA"}});
    // Nothing is undone between the cases, so the stock must last for all their sales. C costs
    // 0.0001 a piece, which makes three of them worth 0.000 at cost while they still sell for 30.
    post(Movement::entry, {{"A", 100, 2000}, {"B", 100, 1000}, {"C", 50'000, 5}, {"D", 10, 10}});
    const auto delete_row = [&](int row) {
        clerk.click_cell(row, 0, "Grid1", Qt::RightButton);
        clerk.choose("Borra Registro");
        clerk.answer_yes("Desea Borrar el Registro ?", "Inventarios");
    };
    // The new row comes up with the cursor in its code cell, so the cases type straight after it.
    const auto add_row = [&] {
        clerk.click_cell(0, 0, "Grid1", Qt::RightButton);
        clerk.choose("Adiciona Registro");
    };
    const auto type_at = [&](int row, int column, const QString& keys) {
        clerk.click_cell(row, column);
        clerk.type(keys);
    };
    const auto priced = [&](const QString& code, Decimal<2> price) {
        tables.write<IN_ITEMS>([&](Write& write) {
            auto found = write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>(code).value();
            found.pvta_bs = price;
            write.update(found);
        });
    };
    // Differs from the 20 at which A is sold, so a line wrongly priced from the catalogue would
    // show. B has no catalogue price, and C needs one to be added to a sale.
    priced("A", 25);
    priced("C", 30);
    // A 8 at 20 and B 5 at 7: 195 in all, with an IVA of 25.35.
    const std::vector<Typed> a_and_b{{"A", 8, 20}, {"B", 5, 7}};
    const SaleLine a_as_sold{"A", 20, 160, 20.8_d};
    const SaleLine b_as_sold{"B", 7, 35, 4.55_d};
    // Each case posts its own sale, edits it on the screen and gives the lines expected in stored
    // order. A refusal takes the place of the lines.
    const struct {
        const char* what;
        std::vector<Typed> sale;
        std::function<void()> edit;
        std::vector<SaleLine> stored; ///< none when the save is refused
        QString refusal;
    } cases[] = {
        {"rows swapped",
         a_and_b,
         [&] {
             // Overtypes both rows, so each item ends on the row where the other was sold.
             type_at(0, 0, "B\n5\n");
             type_at(1, 0, "A\n8\n");
         },
         {b_as_sold, a_as_sold}},
        {"A deleted and typed again",
         a_and_b,
         [&] {
             // A goes to the end as a new row, yet the sale once held it: 20 applies, not the
             // catalogue's 25.
             delete_row(0);
             add_row();
             clerk.type("A\n8\n");
         },
         {b_as_sold, a_as_sold}},
        {"B, which has no catalogue price, deleted and typed again",
         a_and_b,
         [&] {
             // Typed again without the notice for a new item, as the sale's own price of 7 is
             // still known.
             delete_row(1);
             add_row();
             clerk.type("B\n5\n");
         },
         {a_as_sold, b_as_sold}},
        {"an item changed and back",
         a_and_b,
         [&] {
             // Passing through B must not leave B's price on the row.
             type_at(0, 0, "B\n");
             type_at(0, 0, "A\n");
         },
         {a_as_sold, b_as_sold}},
        {"A's quantity changed", a_and_b, [&] { type_at(0, 3, "6\n"); }, {{"A", 20, 120, 15.6_d}, b_as_sold}},
        {"A removed and B's line changed to A",
         a_and_b,
         [&] {
             // The row keeps B's quantity of 5 and takes the price at which A was sold, although
             // A's own row is gone: 5 at 20 is 100, with 13 of IVA.
             delete_row(0);
             type_at(0, 0, "A\n");
         },
         {{"A", 20, 100, 13}}},
        {"a new item, at its catalogue price",
         a_and_b,
         [&] {
             add_row();
             clerk.type("C\n");
             clerk.expect_message(
                 "El item C es nuevo en esta venta: se vende a su precio de catálogo, 30.00 Bs.", "Items",
                 Icon::information);
             clerk.type("2\n");
         },
         {a_as_sold, b_as_sold, {"C", 30, 60, 7.8_d}}},
        {"a new item without a catalogue price",
         a_and_b,
         [&] {
             // The item is turned down twice, when its code is typed and again on saving, where
             // the same text stops the whole document.
             add_row();
             clerk.type("D\n");
             clerk.expect_message(
                 "El item D no tiene precio de venta en el catálogo: no se puede agregar a esta venta.",
                 "Items");
             clerk.type("2\n");
         },
         {},
         "El item D no tiene precio de venta en el catálogo: no se puede agregar a esta venta."},
        {"a line worth nothing at cost, judged by its sale amount",
         {{"C", 2, 10}, {"B", 1, 20}},
         [&] { type_at(0, 3, "3\n"); },
         {{"C", 10, 30, 3.9_d}, {"B", 20, 20, 2.6_d}}},
        {"a sale amount at the top of its field",
         {{"C", 100, 999'600'159.936_d}},
         [&] { type_at(0, 3, "100.04\n"); },
         {{"C", 999'600'159.936_d, 99'999'999'999.997_d, 13'000'000'000}}},
    };
    // The last case fills the field: 100.04 at 999,600,159.936 is 99,999,999,999.99744, stored as
    // .997, and its IVA rounds up to 13,000,000,000.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        ASSERT_TRUE(post(Movement::sale, one.sale));
        // The sale just posted is the last header, and its number is needed for the message and to
        // load it again.
        const Whole number = stored<IN_GLOSA>().back().no_orden;
        open(exit_modification_screen());
        clerk.click("cmd_edit");
        one.edit();
        // Taken after the typing and before the save, so a write made by the editing alone is not
        // what this comparison looks for.
        const QByteArray before = bytes();
        save();
        if (!one.refusal.isEmpty()) {
            clerk.expect_message(one.refusal, "Items");
            EXPECT_TRUE(bytes() == before);
            clerk.click("cmd_exit");
            continue;
        }
        clerk.expect_message("Fue Modificado la SALIDA No. ----> " + QString::number(number), "Inventario",
                             Icon::information);
        std::vector<SaleLine> stored_lines;
        for (const IN_TRANS& line : document(2, number).lines) {
            // Beside the expected figures, each line must agree with itself: amount, IVA and value
            // are worked out again from price, quantity and cost.
            EXPECT_EQ(line.imp_vta_bs, value_at(line.pvta_bs, line.cantidad)) << line.cod_prod.toStdString();
            EXPECT_EQ(line.imp_iva_bs, iva_of(line.imp_vta_bs, 13)) << line.cod_prod.toStdString();
            EXPECT_EQ(line.importe_bs, value_at(line.costo_bs, line.cantidad)) << line.cod_prod.toStdString();
            stored_lines.emplace_back(line.cod_prod, line.pvta_bs, line.imp_vta_bs, line.imp_iva_bs);
        }
        EXPECT_EQ(stored_lines, one.stored);
        clerk.click("cmd_exit");
    }
}

// A code that does not exist puts the stored line back on its row, and the save that follows
// changes nothing. Tried on an entry, an exit and a sale.
TEST_F(Modification, AMistypedCodeGivesTheRowBackItsStoredLine) {
    post(Movement::entry, {{"A", 100, 1000}, {"B", 100, 500}});
    const struct {
        Movement movement;
        std::vector<Typed> lines;
    } cases[] = {
        {Movement::entry, {{"A", 3, 30}, {"B", 2, 10}}},
        {Movement::exit, {{"A", 3}, {"B", 2}}},
        {Movement::sale, {{"A", 3, 25}, {"B", 2, 20}}},
    };
    for (const auto& one : cases) {
        // Reads 10 for the entry, 20 for the exit and 21 for the sale, since an exit and a sale
        // share their kind.
        SCOPED_TRACE(kind_of(one.movement) * 10 + (one.movement == Movement::sale));
        ASSERT_TRUE(post(one.movement, one.lines));
        const Whole e_s = kind_of(one.movement);
        const Whole number = stored<IN_GLOSA>().back().no_orden;
        const Document stored_then = document(e_s, number);
        // Taken after posting, so it already counts this document's own movement.
        const Decimal<2> b_stock = item("B").cantidad;
        open(one.movement == Movement::entry ? entry_modification_screen() : exit_modification_screen());
        if (one.movement != Movement::entry) {
            clerk.click("cmd_go");
            clerk.fill("Spn1_go", QString::number(number) + "\n");
        }
        clerk.click("cmd_edit");
        const QStringList row = clerk.rows()[1];
        clerk.click_cell(1, 0);
        clerk.type("ZZ\n");
        clerk.expect_message("Código --> ZZ        Inexistente ", "Items");
        EXPECT_EQ(clerk.rows()[1], row);
        EXPECT_EQ(clerk.focus(), "Grid1");
        save();
        clerk.expect_message(QString(one.movement == Movement::entry
                                         ? "Fue Modificado la ENTRADA No. ----> "
                                         : "Fue Modificado la SALIDA No. ----> ") +
                                 QString::number(number),
                             "Inventario", Icon::information);
        // Hides the fixture's clock of the same name for the rest of this round.
        const Document now = document(e_s, number);
        ASSERT_EQ(now.lines.size(), 2);
        for (std::size_t at = 0; at < now.lines.size(); ++at) {
            EXPECT_EQ(std::tie(now.lines[at].cod_prod, now.lines[at].cantidad, now.lines[at].imp_vta_bs),
                      std::tie(stored_then.lines[at].cod_prod, stored_then.lines[at].cantidad,
                               stored_then.lines[at].imp_vta_bs));
        }
        // The wrong code must neither return the line's pieces to stock nor take them a second
        // time.
        EXPECT_EQ(item("B").cantidad, b_stock);
        clerk.click("cmd_exit");
    }
}

// A third decimal is refused and the figure stays as it was. Neither that digit nor the Enter
// after it may reach the next row.
TEST_F(Modification, ADigitTypedPastAFullFigureGoesNowhere) {
    post(Movement::entry, {{"A", 10, 100}, {"B", 4, 50}});
    open(entry_modification_screen());
    clerk.click("cmd_edit");
    const QStringList second = clerk.rows()[1];
    clerk.click_cell(0, 4);
    // The last 5 is the digit too many; the cell is full at 100.00.
    clerk.type("100.005");
    clerk.expect_message("Este campo admite hasta 2 cifras después del punto.", "Dato no válido",
                         Icon::exclamation);
    // The Enter pressed out of habit after a full figure still goes no further.
    clerk.type("\n");
    EXPECT_EQ(clerk.rows()[1], second);
    // Within its row a full quantity moves on to the amount, as it does when the lines are typed new.
    clerk.click_cell(0, 3);
    // Keeps 10.55, cut and not rounded, and the Enter moves within the same row.
    clerk.type("10.555\n");
    clerk.click_cell(0, 4);
    clerk.type("100\n");
    EXPECT_EQ(clerk.rows()[0].mid(3, 2), (QStringList{"10.55", "100.00"}));
    EXPECT_EQ(clerk.rows()[1], second);
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 1", "Inventario", Icon::information);
    const auto lines = document(1, 1).lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(std::tie(lines[0].cantidad, lines[0].imp_fac_bs), std::tuple(10.55_d, 100));
    EXPECT_EQ(std::tie(lines[1].cod_prod, lines[1].cantidad, lines[1].imp_fac_bs), std::tuple("B", 4, 50));
}

// The rate belongs to the stored document. A later change of the setting reaches a correction only
// where all lines are costed anew.
TEST_F(Modification, ACorrectedSaleKeepsTheRateItWasInvoicedAt) {
    post(Movement::entry, {{"A", 100, 1000}, {"B", 100, 500}, {"C", 100, 500}});
    post(Movement::sale, {{"A", 8, 20}, {"B", 5, 7}});
    tables.write<IN_ITEMS>([](Write& write) {
        auto c = write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("C").value();
        c.pvta_bs = 30;
        write.update(c);
    });
    // Raised after posting, so the stored lines are at 13 and the setting at 15, and the two can
    // be told apart.
    tables.write<CN_CODIG>([](Write& write) { write.set<&CN_CODIG::p_cf_iva>(1, 15); });
    open(exit_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(0, 3);
    clerk.type("6\n");
    clerk.click_cell(0, 0, "Grid1", Qt::RightButton);
    clerk.choose("Adiciona Registro");
    clerk.type("C\n");
    clerk.expect_message("El item C es nuevo en esta venta: se vende a su precio de catálogo, 30.00 Bs.",
                         "Items", Icon::information);
    clerk.type("2\n");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    const auto lines = document(2, 1).lines;
    ASSERT_EQ(lines.size(), 3);
    // Six at 20, five at 7 and two at 30. The third is new to the sale but still takes the sale's
    // 13 per cent, 7.800 instead of 9.000.
    EXPECT_EQ((std::vector{lines[0].imp_vta_bs, lines[1].imp_vta_bs, lines[2].imp_vta_bs}),
              (std::vector<Decimal<3>>{120, 35, 60}));
    for (const IN_TRANS& line : lines)
        EXPECT_EQ(line.imp_iva_bs, iva_of(line.imp_vta_bs, 13)) << line.cod_prod.toStdString();
    clerk.click("cmd_exit");

    // An invoice's changed line takes the credit of the lines that keep theirs; every line takes the present
    // one once the document number has costed them all again.
    post(Movement::entry, {{"A", 7, 100}, {"B", 10, 100}}, "COMPRA", f_r_invoice);
    open(entry_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(1, 4);
    clerk.type("200\n");
    // Of 200, 26 is credit at 13 per cent. The remaining 174 over 10 pieces gives 17.4, while the
    // unit price is taken from the full 200.
    EXPECT_EQ(clerk.rows()[1].mid(5), (QStringList{"20.000", "17.400000", "174.000"}));
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 2", "Inventario", Icon::information);
    EXPECT_EQ(document(1, 2).lines.at(1).imp_iva_bs, 26);
    EXPECT_EQ(document(1, 2).lines.at(0).imp_iva_bs, 13);
    clerk.click("cmd_edit");
    // Passing through zero takes the credit off all lines, and leaving the box with 8 gives it
    // back at the present 15. After that no line is left that keeps the old rate.
    clerk.fill("txtNo_Fact", "0\t");
    clerk.fill("txtNo_Fact", "8\t");
    clerk.click_cell(1, 4);
    clerk.type("100\n");
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 2", "Inventario", Icon::information);
    // The first line was not touched, but the number had it costed again: 15 of 100 instead of 13.
    EXPECT_EQ(document(1, 2).lines.at(0).imp_iva_bs, 15);
    EXPECT_EQ(document(1, 2).lines.at(1).imp_iva_bs, 15);
}

// A cent's IVA reads as several rates: 0.001 on 0.010 is 10 % as well as 13 %.
TEST_F(Modification, ASmallSaleKeepsTheRateOfTheSettingThatItAgreesWith) {
    post(Movement::entry, {{"A", 100, 1000}});
    post(Movement::sale, {{"A", 1, 0.01_d}});
    ASSERT_EQ(document(2, 1).lines.at(0).imp_iva_bs, 0.001_d);
    open(exit_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(0, 3);
    clerk.type("2\n");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    const IN_TRANS line = document(2, 1).lines.at(0);
    // Two pieces make 0.02, and 13 per cent of that is 0.0026, stored as 0.003. Read as 10 per
    // cent the sale would give 0.002.
    EXPECT_EQ(std::tie(line.imp_vta_bs, line.imp_iva_bs), std::tuple(0.02_d, 0.003_d));
}

// The checks for a new entry hold for a corrected one, and the cursor goes to the row at fault
// with the files untouched.
TEST_F(Modification, ACorrectedEntryIsRefusedAtTheRowAsTypedNewBeforeAnythingIsWritten) {
    // An opening line worth more than an invoice amount holds to the cent, which carries last year's average.
    lay_down_opening_stock({{"A", 1000, 2'000'000'000, 99'999'990, 99'999'990'000}});
    // A cent for fifty thousand pieces is worth nothing, and so is the other line once it is corrected so.
    post(Movement::entry, {{"A", 50'000, 0.01_d}, {"B", 10, 100}});
    // The opening amount of 2,000,000,000 over 1 or 1.5 pieces passes the limit of a unit cost. In
    // the third case 99,999,990,000 of stock and another 9,999,999.99 pass the limit of a stock
    // value. In the last, 0.01 over 50,000 pieces rounds to a cost of zero on both lines.
    const struct {
        const char* what;
        Whole entry;
        int row;
        QString keys;
        QString refusal;
        int refused_at; ///< the row current after the refusal
    } cases[] = {
        {"a unit cost beyond its field", 1, 0, "1\n",
         "El costo unitario de una fila no puede ser mayor a 999,999,999.99", 0},
        {"the same, with decimals", 1, 0, "1.5\n",
         "El costo unitario de una fila no puede ser mayor a 999,999,999.99", 0},
        {"a stock value beyond its field", 2, 0, "50000\n9999999.99\n",
         "El saldo valorado de una fila no puede ser mayor a 99,999,999,999.99", 0},
        {"a document worth nothing in all", 2, 1, "50000\n0.01\n", "Registre items (datos vacios)", 0},
    };
    const auto current_row = [&] { return clerk.find<GridView>("Grid1")->current_row(); };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        open(entry_modification_screen());
        // The screen opens on the last entry, number 2. The assertion after this makes sure that
        // the case edits the right one.
        if (one.entry == 1) clerk.click("cmd_bof");
        ASSERT_EQ(clerk.text("txtNo_orden"), QString::number(one.entry));
        clerk.click("cmd_edit");
        clerk.click_cell(one.row, 3);
        clerk.type(one.keys);
        const QByteArray before = bytes();
        save();
        // Texts about a figure that is too large begin this way and come with their own title and
        // icon. The empty document has the ordinary ones.
        const bool too_large = one.refusal.startsWith("El ");
        clerk.expect_message(one.refusal, too_large ? "ERROR" : "Inventarios",
                             too_large ? Icon::stop : Icon::none);
        EXPECT_TRUE(bytes() == before);
        EXPECT_EQ(std::pair(clerk.focus(), current_row()), std::pair(QString("Grid1"), one.refused_at));
        clerk.click("cmd_exit");
    }
}

// The figure that overflows is on a later exit, not on the edited entry, so the refusal has to say
// where.
TEST_F(Modification, AFigureBeyondItsFieldInALaterDocumentNamesThatDocument) {
    // A stock worth as much as its field holds, all of which a later exit takes.
    lay_down_opening_stock({{"A", 1000, 2'000'000'000, 99'999'990, 99'999'990'000}});
    post(Movement::entry, {{"A", 1, 0.01_d}, {"B", 10, 100}});
    post(Movement::exit, {{"A", 1001}});
    const QByteArray before = bytes();
    // Changes a copy of the second entry in memory. As it is meant for refused changes, it checks
    // that the files are still as before.
    const auto refusal_of = [&](const std::function<void(IN_TRANS&)>& change) {
        Document edited = document(1, 2);
        change(edited.lines[0]);
        const Verdict verdict = modify(edited);
        EXPECT_TRUE(bytes() == before);
        return verdict.value_or(Refusal{});
    };
    // Dearer now, the piece costs the later exit more than its value holds.
    const Refusal later = refusal_of([](IN_TRANS& line) { line.imp_fac_bs = 9'999'999.99_d; });
    // The piece now costs 9,999,999.99, which brings the stock to 100,009,989,999.99. The exit of
    // all 1001 pieces would have to carry that value, above the limit of its field.
    EXPECT_EQ(later.text, "El importe de una fila no puede ser mayor a 99,999,999,999.99\n"
                          "Así quedaría el item A en la salida Nro. 1, que este cambio costea de nuevo.");
    // Minus one, because no row of the edited document holds the figure.
    EXPECT_EQ(later.line, -1);
}

// Figures of a size that the fields or the arithmetic cannot hold must end in a refusal that gives
// the row, not in a wrong number.
TEST_F(Modification, AFigureBeyondTheReachOfItsFieldIsRefusedAtItsRow) {
    post(Movement::entry, {{"A", 10, 100}, {"B", 10, 100}});
    post(Movement::sale, {{"A", 2, 20}});
    tables.write<IN_ITEMS>([](Write& write) {
        auto b = write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("B").value();
        b.pvta_bs = 999'999'999'999.99_d;
        write.update(b);
    });
    const QByteArray before = bytes();
    const struct {
        const char* what;
        std::function<void(Document&)> change;
        QString refusal;
        int line;
    } cases[] = {
        {"a quantity past its field", [](Document& sale) { sale.lines[0].cantidad = 10'000'000'000_d; },
         "La cantidad de una fila no puede ser mayor a 999,999,999.99", 0},
        {"a catalogue price past the arithmetic",
         [](Document& sale) {
             // The line is new to the sale, so it takes the catalogue price set above. That price
             // is beyond the limit before it is multiplied by the quantity.
             sale.lines.push_back(IN_TRANS{.cod_prod = "B", .cantidad = 999'999'999.99_d, .costo_bs = 10});
         },
         "El precio unitario de una fila no puede ser mayor a 99,999,999,999.99", 1},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        // Loaded again for each case, so that the changes do not add up.
        Document edited = document(2, 1);
        one.change(edited);
        const Refusal refusal = modify(edited).value_or(Refusal{});
        EXPECT_EQ(std::pair(refusal.text, refusal.line), std::pair(one.refusal, one.line));
        EXPECT_TRUE(bytes() == before);
    }
}

// A line whose figures are unchanged keeps them to the last decimal, even when the rate passed in
// is another.
TEST_F(Modification, OnlyTheLinesThatChangeAreCostedAgain) {
    post(Movement::entry, {{"A", 7, 100}, {"B", 1, 10}}, "COMPRA", f_r_invoice);
    Document edited = document(1, 1);
    edited.lines[1].cantidad = 2; // its other figures are still those of one
    // Passes 15, while the stored invoice is at 13.
    ASSERT_FALSE(modify(edited, 15));

    // The credit has since gone up, but only the changed line is worked out again, at the rate of the line
    // that keeps its figures: one invoice holds one rate.
    const auto lines = document(1, 1).lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(std::tie(lines[0].precio_bs, lines[0].imp_iva_bs, lines[0].costo_bs, lines[0].importe_bs),
              std::tuple(14.286_d, 13, 12.428571_d, 87));
    // Ten over 2 pieces is a price of 5; less 1.3 of IVA it is 8.7, or 4.35 a piece. At 15 per
    // cent the value would have been 8.5.
    EXPECT_EQ(std::tie(lines[1].precio_bs, lines[1].imp_iva_bs, lines[1].costo_bs, lines[1].importe_bs),
              std::tuple(5, 1.3_d, 4.35_d, 8.7_d));
    EXPECT_EQ(std::tuple(item("B").cantidad, item("B").importe_bs, item("B").costo_bs),
              std::tuple(2, 8.7_d, 4.35_d));
}

// A correction rewrites the records, so fields without a box on the screen have to be carried over
// from the stored ones.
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
        // A real change on each line, so that the lines are worked out and replayed and not merely
        // copied.
        edited.lines[0].cantidad = e_s == 1 ? 9 : 1;
        ASSERT_FALSE(modify(edited)) << e_s;
    }

    const Document entry = document(1, 1);
    const IN_TRANS& bought = entry.lines.at(0);
    EXPECT_EQ(std::tie(entry.header.no_oc, bought.no_oc, bought.scontrol, bought.cod_fijo),
              std::tuple(4, 4, 1, 1));
    const Document sale = document(2, 1);
    const IN_TRANS& sold = sale.lines.at(0);
    EXPECT_EQ(std::tie(sale.header.no_p, sale.header.no_fuente, sale.header.no_venta, sale.header.f_r),
              std::tuple(6, 3, 1, "F"));
    // The financing source was amended in the header alone. It reaches the line because a save
    // stamps the lines with their header.
    EXPECT_EQ(
        std::tie(sold.no_p, sold.no_fuente, sold.no_venta, sold.scontrol, sold.cod_fijo, sold.imp_vta_bs),
        std::tuple(6, 3, 1, 1, 1, 20));
}

// When two documents share a sequence number, the order of the records decides which comes first.
TEST_F(Modification, LinesOfOneSequenceNumberReplayInStoredOrder) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 4}});
    post(Movement::entry, {{"A", 10, 50}});
    // A second entry under the exit's sequence number, stored after it.
    amend(
        1, 2, [](IN_GLOSA& header) { header.no_corre = 2; }, [](IN_TRANS& line) { line.no_corre = 2; });

    Document edited = document(1, 1);
    edited.lines[0].imp_fac_bs = 80;
    ASSERT_FALSE(modify(edited));
    const IN_TRANS exit = document(2, 1).lines.at(0);
    // The exit comes first, so it takes 4 at 8 from the first entry. The remaining 48 and the 50
    // of the second make 98 over 16. Replayed the other way round, the exit would cost 6.5 a
    // piece.
    EXPECT_EQ(std::tie(exit.costo_bs, exit.importe_bs), std::tuple(8, 32));
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs, item("A").costo_bs),
              std::tuple(16, 98, 6.125_d));
}

// An amount above the usual size of its field is accepted where it is already stored, but not when
// typed on a changed line.
TEST_F(Modification, AnAmountStoredWithFewerDecimalsIsKeptButNotTyped) {
    post(Movement::entry, {{"A", 10, 100}, {"B", 1, 1}});
    tables.write<IN_TRANS>([](Write& write) { write.set_fitting<&IN_TRANS::imp_fac_bs>(1, 12'345'678.9_d); });
    Document edited = document(1, 1);
    edited.lines[1].imp_fac_bs = 10'000'000;
    // The refusal points to the second line. The large amount on the first does not stop the save.
    EXPECT_EQ(modify(edited).value().line, 1);
    edited.lines[1].imp_fac_bs = 2;
    ASSERT_FALSE(modify(edited));
    EXPECT_EQ(document(1, 1).lines.at(0).imp_fac_bs, 12'345'678.9_d);
}

// Sixty wide letters in each surname would stretch a box that grows with its content. The window
// must stay within 1350.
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

// An exit marked as a group's has no single receiver. It can be viewed and printed, but "Editar"
// turns it away before anything is enabled.
TEST_F(Modification, AGroupExitIsShownButNotEdited) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 3}});
    amend(
        2, 1, [](IN_GLOSA& header) { header.no_empe = group_mark; }, [](IN_TRANS&) {});
    open(exit_modification_screen());
    EXPECT_EQ(clerk.find<QComboBox>("cmbnom_empe")->placeholderText(), "SALIDA GRUPAL");
    clerk.click("cmd_print");
    EXPECT_THAT(clerk.take_report("IN_PEDID"), HasText("SALIDA GRUPAL"));
    // On the exit screen too this button just gives a message. The two stored lines are still
    // there afterwards.
    clerk.click("cmd_new");
    clerk.expect_message("En lugar de la opción, Borrado de movimiento, PUEDE EDITAR LA SALIDA DE DATOS ",
                         "Salida de datos del almacen", Icon::exclamation);
    EXPECT_EQ(stored<IN_TRANS>().size(), 2);
    clerk.click("cmd_edit");
    clerk.expect_message("No puede editar, por que es salida grupal", "Salida grupal", Icon::stop);
    EXPECT_FALSE(clerk.enabled("cmd_save"));
}

// Follows the figures of an exit while its rows are edited: item, quantity, average and value.
TEST_F(Modification, EditedExitLinesTakeTheStockAndCostOfTheirItem) {
    post(Movement::entry, {{"A", 10, 100}, {"B", 2.5_d, 10}});
    post(Movement::exit, {{"A", 8}});
    open(exit_modification_screen());
    clerk.click("cmd_edit");

    // Another item on the line keeps the quantity and takes that item's average.
    clerk.click_cell(0, 0);
    // B averages 4, so the kept quantity of 8 shows 32.000, although there are not that many in
    // stock yet to be checked.
    clerk.type("B\n");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"8.00", "4.000000", "32.000"}));
    clerk.type("\n");
    // Checked when the quantity is left: it comes down to the 2.50 that exist, which the message
    // gives as 3.
    clerk.expect_message("Saldo en Almacen  --> 3", "Cantidad Existente");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"2.50", "4.000000", "10.000"}));

    // A new line proposes the whole stock at the present average; an item without stock proposes nothing.
    clerk.click_cell(1, 0);
    clerk.type("A\n");
    // Proposes the 2 pieces in stock now. The 8 that the stored exit took from A come back only
    // with the save.
    EXPECT_EQ(clerk.rows()[1].mid(3), (QStringList{"2.00", "10.000000", "20.000"}));
    clerk.type("\n");
    EXPECT_EQ(clerk.rows()[1].mid(3), (QStringList{"2.00", "10.000000", "20.000"}));
    clerk.click_cell(2, 0);
    clerk.type("C\n\n");
    EXPECT_EQ(clerk.rows()[2].mid(3), (QStringList{"0.00", "0.000000", "0.000"}));
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "30.000");
    save();
    // The row of C is still there with a quantity of zero, and one such row refuses the document.
    clerk.expect_message("Existe Cantidad = 0 ", "Inventarios");
    EXPECT_EQ(document(2, 1).lines.at(0).cantidad, 8);

    clerk.click_cell(2, 0, "Grid1", Qt::RightButton);
    clerk.choose("Borra Registro");
    clerk.answer_yes("Desea Borrar el Registro ?", "Inventarios");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    const auto lines = document(2, 1).lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(std::tie(lines[0].cod_prod, lines[0].cantidad, lines[0].importe_bs),
              std::tuple("B", 2.5_d, 10));
    EXPECT_EQ(std::tie(lines[1].cod_prod, lines[1].cantidad, lines[1].importe_bs), std::tuple("A", 2, 20));
    // The old exit of 8 is gone and 2 were taken instead, so 8 remain. B was emptied, and its
    // value and average went to zero with it.
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs, item("A").costo_bs),
              std::tuple(8, 80, 10));
    EXPECT_EQ(std::tuple(item("B").cantidad, item("B").importe_bs, item("B").costo_bs), std::tuple(0, 0, 0));
}

// What is checked before a save is the figure that will be stored, not one left over on the line.
TEST_F(Modification, ALineIsWorkedOutAgainWhenItsCodeChangesAndStoredAsItWasChecked) {
    tables.write<CN_CODIG>([](Write& write) { write.set<&CN_CODIG::p_cf_iva>(1, 15); });
    // A thousand pieces for a cent: three and a half of them are worth nothing.
    post(Movement::entry, {{"A", 10, 100}, {"C", 1000, 0.01_d}});
    post(Movement::exit, {{"A", 3.5_d}});
    const QByteArray before = bytes();
    const QByteArray items = read_file(folder + "/IN_ITEMS.DBF");
    // The value left from the line's former item is not the value that would be stored.
    Document left_over = document(2, 1);
    // The line still carries A's value of 35, but 3.5 pieces of C at 0.00001 are worth 0.000035,
    // which is stored as zero.
    left_over.lines[0].cod_prod = "C";
    left_over.lines[0].costo_bs = 0.00001_d;
    EXPECT_EQ(modify(left_over).value_or(Refusal{}).text, "Existe Importe  = 0 ");
    EXPECT_TRUE(bytes() == before);

    open(exit_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(0, 0);
    clerk.type("C");
    // Leaves the cell with the mouse, without Enter. The code must be taken up all the same.
    clerk.click("txtRef");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"3.50", "0.000010", "0.000"}));
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "0.000");
    save();
    clerk.expect_message("Existe Importe  = 0 ", "Inventarios");
    EXPECT_TRUE(bytes() == before);

    // Put back as it was, the line is as it was stored, and nothing is replayed.
    clerk.click_cell(0, 0);
    clerk.type("A\n");
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"3.50", "10.000000", "35.000"}));
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "35.000");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    // The stock file is the same byte for byte, as the line is again the stored one.
    EXPECT_TRUE(read_file(folder + "/IN_ITEMS.DBF") == items);
    clerk.click("cmd_exit");

    // The exit is costed at the average of its own place, where those pieces were worth nothing.
    post(Movement::entry, {{"C", 10, 100}});
    const QByteArray later = bytes();
    open(exit_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(0, 3);
    // Enter over the quantity of A's row, which leads on to a new row: item C, 3.5 pieces.
    clerk.type("\nC\n3.5\n");
    // The present average counts both entries of C: 100.01 over 1010 pieces is 0.099020.
    EXPECT_EQ(clerk.rows()[1].mid(3), (QStringList{"3.50", "0.099020", "0.347"}));
    save();
    clerk.expect_message("Existe Importe  = 0 ", "Inventarios");
    // After the refusal the row shows the cost that the save arrived at, that of the exit's place
    // before the second entry of C.
    EXPECT_EQ(clerk.rows()[1].mid(3), (QStringList{"3.50", "0.000010", "0.000"}));
    EXPECT_TRUE(bytes() == later);
    clerk.click("cmd_exit");

    // An entry line on another item is costed at the present credit, and a line left without an item counts
    // for nothing.
    post(Movement::entry, {{"A", 7, 100}}, "COMPRA", f_r_invoice);
    open(entry_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(0, 0);
    clerk.type("B\n");
    // B takes over the quantity and the amount at the present 15 per cent: 85 over 7 pieces.
    EXPECT_EQ(clerk.rows()[0].mid(5), (QStringList{"14.286", "12.142857", "85.000"}));
    // Enter over quantity and amount, then a new row of 7 pieces of C for 50.
    clerk.type("\n\nC\n7\n50\n");
    EXPECT_EQ(clerk.text("txtTImp_Fac_bs"), "150.00");
    clerk.click_cell(1, 0);
    clerk.type("X\n");
    clerk.expect_message("Código --> X        Inexistente ", "Items");
    // The second row was new, so it has no stored line to go back to. It is left without an item,
    // and its 50 drops out of the totals.
    EXPECT_EQ((QStringList{clerk.text("txtTImp_Fac_bs"), clerk.text("txtTimporte_bs"),
                           clerk.text("txtTimp_iva_bs")}),
              (QStringList{"100.00", "85.000", "15.000"}));
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 3", "Inventario", Icon::information);
    const auto lines = document(1, 3).lines;
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(std::tie(lines[0].cod_prod, lines[0].imp_iva_bs, lines[0].importe_bs), std::tuple("B", 15, 85));
}

// Credit depends on whether the invoice has a document number, and the screen works the lines out
// again when the number box is left.
TEST_F(Modification, TheDocumentNumberDecidesTheCreditOfTheEditedLines) {
    // Its code begins with CEM, which is typed below to show that a beginning does not count as
    // the code.
    add<IN_ITEMS>({{.cod_prod = "CEMENTO", .nom_prod = "CEMENTO"}});
    post(Movement::entry, {{"A", 7, 100}}, "COMPRA", f_r_invoice);
    tables.write<CN_CODIG>([](Write& write) { write.set<&CN_CODIG::p_cf_iva>(1, 15); });
    // Gives the IVA total together with whether its box is drawn in grey.
    const auto iva_total = [this] {
        const bool grey = clerk.find("txtTimp_iva_bs")->styleSheet().contains("192,192,192");
        return std::pair(clerk.text("txtTimp_iva_bs"), grey);
    };
    open(entry_modification_screen());
    EXPECT_EQ(clerk.rows()[0].mid(5), (QStringList{"14.286", "12.428571", "87.000"}));
    EXPECT_EQ(iva_total(), std::pair(QString("13.000"), true));
    clerk.click("cmd_edit");
    EXPECT_EQ(clerk.focus(), "txtNo_Fact");

    // Without a document number an edited line has no credit, until the box is left with one.
    clerk.fill("txtNo_Fact", "0\t");
    clerk.click_cell(0, 4);
    clerk.type("100\n");
    // Without credit the whole 100 is the value, and the cost is 100 over 7.
    EXPECT_EQ(clerk.rows()[0].mid(5), (QStringList{"14.286", "14.285714", "100.000"}));
    save();
    clerk.expect_message("Ingrese el número de Documento ", "Entrada de datos a almacen", Icon::exclamation);
    EXPECT_EQ(clerk.focus(), "txtNo_Fact");
    clerk.fill("txtNo_Fact", "8\t");
    // With a number again, 15 is taken off: 85 over 7 pieces.
    EXPECT_EQ(clerk.rows()[0].mid(5), (QStringList{"14.286", "12.142857", "85.000"}));
    EXPECT_EQ(iva_total(), std::pair(QString("15.000"), true));

    clerk.click("cmd_save");
    clerk.answer_no("Está seguro de Grabar ?", "Inventarios");
    // "No" stores nothing, and the edit stays open to be saved later.
    clerk.expect_notice("NO FUE GRABADO EN MOVIMIENTO ...Presione un Tecla");
    EXPECT_TRUE(clerk.enabled("cmd_save"));
    EXPECT_EQ(document(1, 1).header.no_fact, 7);
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 1", "Inventario", Icon::information);
    const IN_TRANS line = document(1, 1).lines.at(0);
    // The new number is on the line too, not just in the header.
    EXPECT_EQ(std::tie(line.no_fact, line.imp_iva_bs, line.costo_bs, line.importe_bs),
              std::tuple(8, 15, 12.142857_d, 85));
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs), std::tuple(7, 85));

    // A code is typed in capitals and must be whole; leaving stores nothing of what was typed.
    const QByteArray before = bytes();
    clerk.click("cmd_edit");
    clerk.click_cell(0, 0);
    clerk.type("cem\n");
    clerk.expect_message("Código --> CEM        Inexistente ", "Items");
    clerk.type("b\n3\n");
    EXPECT_EQ(clerk.rows()[0].mid(0, 4), (QStringList{"B", "ITEM B", "PIEZA", "3.00"}));
    clerk.press(Qt::Key_Escape);
    clerk.answer_yes("Desea Salir ", "Entrada de Items (Producto)");
    EXPECT_EQ(clerk.window(), "main");
    EXPECT_TRUE(bytes() == before);
}

// The opening averages cannot be worked out again from their amounts, so a correction of the text
// must not touch a single figure.
TEST_F(Modification, ACorrectedConceptLeavesTheOpeningStockAndItsExitsAsTheyWere) {
    lay_down_opening_stock();
    post(Movement::exit, {{"A", 1}, {"B", 2}});
    const QByteArray items = read_file(folder + "/IN_ITEMS.DBF");
    // Taken once and used for both documents: the concept is left out, and nothing else may differ
    // after either save.
    const auto headers = records_but("IN_GLOSA", {"ref"});
    // Every rewrite stamps its lines with the header's concept; the opening lines keep having no rate.
    const auto lines = records_but("IN_TRANS", {"ref"});

    const struct {
        ScreenMaker screen;
        Whole e_s;
        QString saved;
    } twins[] = {{entry_modification_screen(), 1, "Fue Modificado la ENTRADA No. ----> 1"},
                 {exit_modification_screen(), 2, "Fue Modificado la SALIDA No. ----> 1"}};
    for (const auto& twin : twins) {
        open(twin.screen);
        const Rows shown = clerk.rows();
        clerk.click("cmd_edit");
        clerk.fill("txtRef", "movimiento corregido");
        // Passing through a line's figures is not changing them.
        clerk.click_cell(0, 3);
        // Enters and leaves quantity and amount without typing. Costing the line on the way would
        // already replace its average.
        clerk.type("\t\t");
        clerk.click_cell(1, 4);
        clerk.click("txtRef");
        EXPECT_EQ(clerk.rows(), shown);
        save();
        clerk.expect_message(twin.saved, "Inventario", Icon::information);
        clerk.click("cmd_exit");

        EXPECT_TRUE(read_file(folder + "/IN_ITEMS.DBF") == items) << twin.e_s;
        EXPECT_EQ(records_but("IN_GLOSA", {"ref"}), headers);
        EXPECT_EQ(records_but("IN_TRANS", {"ref"}), lines);
        const Document corrected = document(twin.e_s, 1);
        EXPECT_EQ(corrected.header.ref, "MOVIMIENTO CORREGIDO");
        EXPECT_THAT(corrected.lines, testing::Each(testing::Field(&IN_TRANS::ref, "MOVIMIENTO CORREGIDO")));
    }
    // Worked out from the amount, it would now be 1.233333.
    EXPECT_EQ(document(1, 1).lines.at(0).costo_bs, 1.234567_d);
}

// The change of number that has an invoice costed again must leave a receipt alone.
TEST_F(Modification, AReceiptWhoseNumberPassesThroughZeroKeepsItsFigures) {
    lay_down_opening_stock();
    post(Movement::exit, {{"A", 1}, {"B", 2}});
    const QByteArray items = read_file(folder + "/IN_ITEMS.DBF");
    const auto lines = records_but("IN_TRANS", {"ref"});

    open(entry_modification_screen());
    const Rows shown = clerk.rows();
    clerk.click("cmd_edit");
    clerk.fill("txtNo_Fact", "0\t");
    clerk.fill("txtNo_Fact", "1\t");
    // A receipt takes no credit, with a number or without.
    EXPECT_EQ(clerk.rows(), shown);
    // The opening values as laid down, 3.704 and 87.005.
    EXPECT_EQ(clerk.text("txtTimporte_bs"), "90.709");
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 1", "Inventario", Icon::information);
    EXPECT_TRUE(read_file(folder + "/IN_ITEMS.DBF") == items);
    EXPECT_EQ(records_but("IN_TRANS", {"ref"}), lines);
    const IN_TRANS line = document(1, 1).lines.at(0);
    EXPECT_EQ(std::tie(line.costo_bs, line.importe_bs), std::tuple(1.234567_d, 3.704_d));
}

// A line of no value is refused when it is typed, but not when a change elsewhere brought it
// there.
TEST_F(Modification, ALineThatAnotherDocumentLeftWorthNothingDoesNotKeepItsOwnFromBeingCorrected) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 0.01_d}});
    open(entry_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(0, 4);
    // Ten pieces for a cent cost 0.001 each, so the later exit of 0.01 pieces falls to zero. The
    // entry is saved nevertheless.
    clerk.type("0.01\n");
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 1", "Inventario", Icon::information);
    clerk.click("cmd_exit");

    // A cent of a piece at a thousandth is worth nothing, and the exit says so.
    open(exit_modification_screen());
    EXPECT_EQ(clerk.rows()[0].mid(3), (QStringList{"0.01", "0.001000", "0.000"}));
    clerk.click("cmd_edit");
    clerk.fill("txtRef", "consumo corregido");
    save();
    // Just the concept changed, so the worthless line is not judged.
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    EXPECT_EQ(document(2, 1).header.ref, "CONSUMO CORREGIDO");
    EXPECT_EQ(document(2, 1).lines.at(0).importe_bs, 0);

    // A line that the clerk changes is judged as typed.
    clerk.click("cmd_edit");
    clerk.click_cell(0, 3);
    clerk.type("0.02\n");
    save();
    // The quantity was changed, so the line is judged: 0.02 at 0.001 still rounds to zero. Five
    // pieces give 0.005 and pass.
    clerk.expect_message("Existe Importe  = 0 ", "Inventarios");
    clerk.click_cell(0, 3);
    clerk.type("5\n");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    EXPECT_EQ(document(2, 1).lines.at(0).importe_bs, 0.005_d);
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs), std::tuple(5, 0.005_d));
    clerk.click("cmd_exit");

    // The twin: an opening line of an item that had stock but no value.
    post(Movement::entry, {{"B", 4, 40}});
    amend(
        1, 2, [](IN_GLOSA&) {},
        [](IN_TRANS& line) {
            // Sets the figures straight in the table, since an entry worth nothing could not be
            // posted this way.
            line.imp_fac_bs = 0, line.precio_bs = 0, line.costo_bs = 0, line.importe_bs = 0;
        });
    open(entry_modification_screen());
    clerk.click("cmd_edit");
    clerk.fill("txtRef", "inventario corregido");
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 2", "Inventario", Icon::information);
    EXPECT_EQ(document(1, 2).header.ref, "INVENTARIO CORREGIDO");
}

// Both screens, each with a change that another user saves between "Editar" and "Guardar". In the
// second the other user corrects just the header.
TEST_F(Modification, AStaleScreenDoesNotUndoWhatAnotherUserSavedMeanwhile) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 4}});
    const Globals year{.fecha_inie = {2016, 1, 1}, .fecha_fine = {2016, 12, 31}, .p_cf_ivae = 13};
    // The order matters: the first case doubles the entry to 200, and that is why the exit of 4
    // shows 80.000 in the second.
    const struct {
        ScreenMaker screen;
        Whole e_s;
        std::function<void()> theirs; ///< saved by another user while the screen is being edited
        QString amount_cell;          ///< what the line then shows in its last column
    } twins[] = {
        {entry_modification_screen(), 1,
         [&] {
             const Document shown = document(1, 1);
             Document theirs = shown;
             theirs.lines[0].imp_fac_bs = 200;
             ASSERT_FALSE(modify_document(tables, shown, theirs, 13));
         },
         "200.000"},
        {exit_modification_screen(), 2,
         [&] {
             const IN_GLOSA shown = document(2, 1).header;
             IN_GLOSA theirs = shown;
             theirs.no_fact = 8;
             theirs.ref = "DEVOLUCION";
             ASSERT_FALSE(correct_header(tables, year, Movement::exit, shown, theirs));
         },
         "80.000"},
    };
    for (const auto& twin : twins) {
        open(twin.screen);
        clerk.click("cmd_edit");
        twin.theirs();
        // Taken after the other user's save, so the refused one must leave that work exactly as it
        // is.
        const QByteArray theirs = bytes();
        const Document stored = document(twin.e_s, 1);
        clerk.fill("txtRef", "concepto corregido");
        save();
        clerk.expect_message("Otro usuario modificó este documento mientras usted lo editaba.\n"
                             "No se grabó nada. Se muestra de nuevo como está guardado: vuelva a editarlo.",
                             "Inventarios", Icon::exclamation);
        EXPECT_TRUE(bytes() == theirs) << twin.e_s;

        // The screen shows what is stored, and the edit begins again from there.
        EXPECT_TRUE(clerk.enabled("cmd_edit"));
        EXPECT_FALSE(clerk.enabled("cmd_save"));
        // The concept typed here is gone from the box, replaced by the stored one.
        EXPECT_EQ(std::tuple(clerk.text("txtNo_Fact"), clerk.text("txtRef"), clerk.rows().at(0).back()),
                  std::tuple(QString::number(stored.header.no_fact), stored.header.ref, twin.amount_cell));
        clerk.click("cmd_edit");
        clerk.fill("txtRef", "concepto corregido");
        save();
        clerk.expect_message(QString(twin.e_s == 1 ? "Fue Modificado la ENTRADA No. ----> 1"
                                                   : "Fue Modificado la SALIDA No. ----> 1"),
                             "Inventario", Icon::information);
        const Document corrected = document(twin.e_s, 1);
        // The second attempt changes the concept alone. The number and the amount that the other
        // user stored survive it.
        EXPECT_EQ(
            std::tuple(corrected.header.no_fact, corrected.header.ref, corrected.lines.at(0).importe_bs),
            std::tuple(stored.header.no_fact, "CONCEPTO CORREGIDO", stored.lines.at(0).importe_bs));
        clerk.click("cmd_exit");
    }
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs), std::tuple(6, 120));
}

// The stored document is read again at "Editar", and from then on a change to it is a conflict.
// This includes costs that another document's correction has changed.
TEST_F(Modification, EditarBeginsFromWhatIsStoredNowAndARecostingNamesTheDocumentThatCausedIt) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 4}});
    const auto their_amount = [this](Decimal<2> amount) {
        const Document shown = document(1, 1);
        Document theirs = shown;
        theirs.lines[0].imp_fac_bs = amount;
        ASSERT_FALSE(modify_document(tables, shown, theirs, 13));
    };

    // Changed after it was shown but before "Editar": the edit is of the stored document, and is saved.
    open(entry_modification_screen());
    // Comes before "Editar", so it is no conflict: the edit starts from 150 and can be saved.
    their_amount(150);
    clerk.click("cmd_edit");
    EXPECT_EQ(clerk.rows().at(0).back(), "150.000");
    clerk.fill("txtRef", "concepto corregido");
    save();
    clerk.expect_message("Fue Modificado la ENTRADA No. ----> 1", "Inventario", Icon::information);
    EXPECT_EQ(std::pair(document(1, 1).header.ref, document(1, 1).lines.at(0).imp_fac_bs),
              std::pair(QString("CONCEPTO CORREGIDO"), 150.00_d));
    clerk.click("cmd_exit");

    // The exit itself is untouched, but the modification of the entry costs its line again meanwhile.
    open(exit_modification_screen());
    clerk.click("cmd_edit");
    EXPECT_EQ(clerk.rows().at(0).back(), "60.000");
    clerk.fill("txtRef", "devolucion");
    // Changes the entry, not the exit on the screen. The exit's 4 pieces go from 15 to 20 each,
    // from 60 to 80.
    their_amount(200);
    const QByteArray theirs = bytes();
    save();
    // Names the entry, since nobody edited the exit itself.
    clerk.expect_message("Mientras usted lo editaba, otro usuario modificó la entrada Nro. 1, y con ello "
                         "cambiaron los costos de las líneas de este documento.\n"
                         "No se grabó nada. Se muestra de nuevo como está guardado: vuelva a editarlo.",
                         "Inventarios", Icon::exclamation);
    EXPECT_TRUE(bytes() == theirs);
    EXPECT_EQ(clerk.rows().at(0).back(), "80.000");
}

// When the cause of a new cost cannot be told, the message must not blame a document that was
// modified earlier.
TEST_F(Modification, ARecostingIsNotLaidOnADocumentModifiedBeforeTheEditBegan) {
    post(Movement::entry, {{"A", 10, 100}, {"B", 1, 10}});
    post(Movement::entry, {{"A", 5, 50}});
    post(Movement::exit, {{"A", 4}});
    Document second = document(1, 2);
    second.lines[0].imp_fac_bs = 60;
    // Saved before the exit is opened for editing, so its effect is already in the costs on the
    // screen.
    ASSERT_FALSE(modify(second));

    open(exit_modification_screen());
    clerk.click("cmd_edit");
    clerk.fill("txtRef", "devolucion");
    // The first entry loses its line of the exit's item, which costs the exit again: no line of the item
    // tells which document did it, and the second entry, modified before the edit began, did not.
    Document first = document(1, 1);
    // B stays, so the entry still has a line. Without the 10 pieces for 100, the exit's average
    // goes from 160 over 15 to 60 over 5.
    std::erase_if(first.lines, [](const IN_TRANS& line) { return line.cod_prod.trimmed() == "A"; });
    ASSERT_FALSE(modify(first));
    save();
    clerk.expect_message(
        "Mientras usted lo editaba, otro usuario modificó otro documento anterior de sus items, "
        "y con ello cambiaron los costos de las líneas de este documento.\n"
        "No se grabó nada. Se muestra de nuevo como está guardado: vuelva a editarlo.",
        "Inventarios", Icon::exclamation);
}

// Four invoices alike, saved after the rate went from 13 to 15. Changing one number for another
// keeps the old credit; coming to or from zero applies the present one.
TEST_F(Modification, AnOldInvoiceKeepsItsCreditUntilItsNumberMovesToOrFromZero) {
    const QStringList kept{"14.286", "12.428571", "87.000"};
    const QStringList as_now{"14.286", "12.142857", "85.000"};
    // The stored number, the numbers typed one after the other, and the price, cost and value that
    // the line must end with. The first case leaves the box alone.
    const struct {
        Whole stored_number;
        QStringList typed_numbers;
        QStringList figures;
    } cases[] = {
        {7, {}, kept},
        {7, {"8"}, kept},
        {7, {"0", "7"}, as_now},
        {0, {"8"}, as_now},
    };
    for (const auto& one : cases) {
        post(Movement::entry, {{"A", 7, 100}}, "COMPRA", f_r_invoice);
        const Whole number = stored<IN_GLOSA>().back().no_orden;
        // Changes the number without costing the line, so the last invoice has number zero but
        // still the figures of 13 per cent.
        amend(
            1, number, [&](IN_GLOSA& header) { header.no_fact = one.stored_number; },
            [&](IN_TRANS& line) { line.no_fact = one.stored_number; });
    }
    tables.write<CN_CODIG>([](Write& write) { write.set<&CN_CODIG::p_cf_iva>(1, 15); });
    open(entry_modification_screen());
    // Relies on the entries having been posted in the order of the cases, so that the first case
    // is entry 1.
    for (int number = 1; const auto& one : cases) {
        const QString where = QString::number(number);
        clerk.click("cmd_go");
        clerk.fill("Spn1_go", where + "\n");
        clerk.click("cmd_edit");
        for (const QString& typed : one.typed_numbers) clerk.fill("txtNo_Fact", typed + "\t");
        clerk.fill("txtRef", "COMPRA CORREGIDA");
        EXPECT_EQ(clerk.rows()[0].mid(5), one.figures) << number;
        save();
        clerk.expect_message("Fue Modificado la ENTRADA No. ----> " + where, "Inventario", Icon::information);
        const IN_TRANS line = document(1, number).lines.at(0);
        EXPECT_EQ((QStringList{Number{line.precio_bs}.text(), Number{line.costo_bs}.text(),
                               Number{line.importe_bs}.text()}),
                  one.figures)
            << number;
        // The credit must agree with the figures: 13 of 100 where they were kept, 15 where they
        // were worked out again.
        EXPECT_EQ(line.imp_iva_bs, one.figures == kept ? 13 : 15) << number;
        ++number;
    }
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs), std::tuple(28, 87 + 87 + 85 + 85));
}

// A shortage is judged with the stock of that moment, not with what the year brings in all.
TEST_F(Modification, TheReplayJudgesEachExitAtItsOwnPlace) {
    post(Movement::entry, {{"A", 10, 100}, {"B", 5, 50}});
    post(Movement::exit, {{"A", 4}, {"B", 5}});
    post(Movement::entry, {{"A", 5, 60}});
    post(Movement::exit, {{"A", 3}});
    // The text of a refusal for lack of stock. The quantities are given whole, as the message
    // shows them.
    const auto shortage = [](const QString& item, Whole exit, Whole wanted, Whole in_stock) {
        return QString("NO DEBE Borrar  el Ingreso Nro. --->1\n\nPorque el item  --->%1  ITEM %1\n"
                       "en la Salida  Nro. %2   La Cantidad --->%3\n"
                       "NO ES SUFICIENTE , La cantidad existente es --->%4")
            .arg(item)
            .arg(exit)
            .arg(wanted)
            .arg(in_stock);
    };

    // Fifteen came in over the year, but only ten were there when the first exit was made.
    const QByteArray before = bytes();
    Document exit = document(2, 1);
    exit.lines[0].cantidad = 12;
    EXPECT_EQ(modify(exit).value().text, shortage("A", 1, 12, 10));

    // Of two items short, those the document still holds come before those it lost.
    Document entry = document(1, 1);
    // A is gone from the entry and B is down to one piece, so the first exit lacks both. The
    // refusal names B.
    entry.lines = {line_of(Movement::entry, {"B", 1, 10})};
    const Refusal refusal = modify(entry).value();
    EXPECT_EQ(std::tie(refusal.text, refusal.title), std::tuple(shortage("B", 1, 5, 1), "Editar  Entradas "));

    // A line whose item is gone is refused and kept as typed: only Borra Registro takes a line away.
    entry = document(1, 1);
    // The code is in no catalogue. The edited document must come back with the row still in it.
    entry.lines.push_back({.cod_prod = "Z", .cantidad = 1, .imp_fac_bs = 10});
    EXPECT_EQ(modify(entry).value().text, "El Código --->Z No existe");
    EXPECT_TRUE(bytes() == before);
    EXPECT_EQ(std::tie(entry.lines[2].cod_prod, entry.lines[2].cantidad), std::tuple("Z", 1));
    entry.lines.pop_back();

    // Taking the whole stock empties the item, and the next entry alone sets the average.
    exit.lines[0].cantidad = 10;
    ASSERT_FALSE(modify(exit));
    EXPECT_EQ(std::tie(document(2, 1).lines[0].costo_bs, document(2, 1).lines[0].importe_bs),
              std::tuple(10, 100));
    // The exit takes all 10 with their 100. The next 5 for 60 start afresh at 12, and the last
    // exit of 3 leaves 2 worth 24.
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs, item("A").costo_bs),
              std::tuple(2, 24, 12));

    // The modified document now comes after the others.
    ASSERT_FALSE(modify(entry));
    // The records were written again at the end of the table, but the sequence number is the old
    // one, so its place in the replay is unchanged.
    EXPECT_EQ(stored<IN_GLOSA>().back().no_corre, 1);
    EXPECT_EQ(stored<IN_TRANS>().back().cod_prod, "B");
    EXPECT_EQ(stored<IN_TRANS>().back().no_corre, 1);

    // A stored rate or date that these screens cannot correct stops the save.
    amend(
        1, 2, [](IN_GLOSA& header) { header.tc = 0; }, [](IN_TRANS&) {});
    amend(
        2, 2, [](IN_GLOSA& header) { header.fecha = {}; }, [](IN_TRANS&) {});
    Document no_rate = document(1, 2);
    EXPECT_EQ(modify(no_rate).value().text, "Ingrese el tipo de cambio ");
    Document no_date = document(2, 2);
    EXPECT_EQ(modify(no_date).value().text, "Ingrese la Fecha ");
}

// The replay has to use the stock found once the tables are free, not that of the moment when the
// clerk pressed the button.
TEST_F(Modification, ASaveWaitsForAnotherUsersExitAndJudgesItToo) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 4}});
    open(entry_modification_screen());
    clerk.click("cmd_edit");
    clerk.click_cell(0, 3);
    clerk.type("6\n");
    clerk.click("cmd_save");
    // The tables stay locked while this function runs. "Sí" is answered inside it, so the save
    // meets the lock and has to wait.
    tables.write<IN_GLOSA, IN_TRANS, IN_ITEMS>([&](Write& write) {
        clerk.answer_yes("Está seguro de Grabar ?", "Inventarios");
        EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");
        const IN_GLOSA header{.e_s = 2, .no_orden = 2, .no_corre = 3, .fecha = now.date(), .tc = 6.96_d};
        write.append(header);
        // The other user's exit takes 3 of the 6 pieces left. It is written record by record, with
        // the item brought to 3 pieces worth 30.
        IN_TRANS line{.cod_prod = "A", .nom_prod = "ITEM A", .cantidad = 3, .costo_bs = 10, .importe_bs = 30};
        stamp(line, header);
        write.append(line);
        auto item = *write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("A");
        item.cantidad = 3;
        item.importe_bs = 30;
        write.update(item);
    });
    // The lock ended with the function above. The save now goes on by itself, and the notice
    // disappears.
    clerk.wait_until([&] { return clerk.notice() != "Registro ucupado por otro usuario... "; });
    // With the entry cut to 6, the first exit leaves 2, and the exit that arrived during the wait
    // asks for 3.
    clerk.expect_message(
        "NO DEBE Borrar  el Ingreso Nro. --->1\n\nPorque el item  --->A  ITEM A\n"
        "en la Salida  Nro. 2   La Cantidad --->3\nNO ES SUFICIENTE , La cantidad existente es --->2",
        "Editar  Entradas ", Icon::information);
    EXPECT_EQ(stored<IN_TRANS>().size(), 3);
    EXPECT_EQ(document(1, 1).lines.at(0).cantidad, 10);
    // The stock is as the other user left it, and the edit stays open.
    EXPECT_EQ(std::tuple(item("A").cantidad, item("A").importe_bs), std::tuple(3, 30));
    EXPECT_TRUE(clerk.enabled("cmd_save"));
}

// An item can vanish between the opening of the look-up and the choice of its row.
TEST_F(Modification, AnItemRemovedWhileItWasLookedUpGivesTheRowBackItsStoredLine) {
    post(Movement::entry, {{"A", 10, 100}, {"B", 4, 40}});
    post(Movement::exit, {{"A", 2}});
    open(exit_modification_screen());
    clerk.click("cmd_edit");
    const QStringList stored_row = clerk.rows()[0];
    clerk.click_cell(0, 0);
    clerk.press(Qt::Key_F2);
    EXPECT_EQ(clerk.window(), "in_bcta");
    // The look-up is already open and still lists B, so the row can be chosen although the item is
    // gone.
    tables.write<IN_ITEMS>(
        [](Write& write) { write.remove(*write.table<IN_ITEMS>().find<&IN_ITEMS::cod_prod>("B")); });
    clerk.double_click_cell(1, 0, "Grid2");
    clerk.expect_message("Código inexistente", "Items");
    EXPECT_EQ(clerk.rows()[0], stored_row);
    EXPECT_EQ(clerk.focus(), "Grid1");
    clerk.type("A\n3\n");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    // The exit now takes 3 of the 10 instead of 2.
    EXPECT_EQ(item("A").cantidad, 7);
}

// An unknown code may stay in a cell without having been checked. The save must then refuse, and
// must not drop the line.
TEST_F(Modification, ACodeLeftUnknownOnAStoredRowRefusesEverySaveAndKeepsTheLine) {
    post(Movement::entry, {{"A", 10, 100}, {"B", 4, 40}});
    post(Movement::exit, {{"A", 2}, {"B", 1}});
    open(exit_modification_screen());
    clerk.click("cmd_edit");
    // A search given up leaves the half-typed code in its cell.
    const QStringList stored_row = clerk.rows()[1];
    clerk.click_cell(1, 0);
    clerk.type("Z");
    clerk.press(Qt::Key_F2);
    ASSERT_EQ(clerk.window(), "in_bcta");
    // Leaves the look-up without choosing, so the Z has not been checked yet.
    clerk.click("cmd_salir");
    save();
    // This refusal comes from the save itself, after the question, and its text differs from that
    // of the check on leaving the cell.
    clerk.expect_message("El Código --->Z No existe", "Items");
    EXPECT_EQ(clerk.rows()[1].front(), "Z");
    // Leaving the code for Grabar again checks it, and the row has its stored line back.
    clerk.click("cmd_save");
    clerk.expect_message("Código --> Z        Inexistente ", "Items");
    EXPECT_EQ(clerk.rows()[1].mid(1), stored_row.mid(1));
    EXPECT_EQ(clerk.rows()[1].front(), "B");
    save();
    clerk.expect_message("Fue Modificado la SALIDA No. ----> 1", "Inventario", Icon::information);
    const auto lines = document(2, 1).lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(std::tie(lines[1].cod_prod, lines[1].cantidad), std::tuple("B", 1));
    // Still the one piece of the original exit, out of 4.
    EXPECT_EQ(item("B").cantidad, 3);
}

// With several boxes empty, the refusal names the first in the order of the screen and gives the
// field to go to.
TEST_F(Modification, TheHeaderIsCheckedInTheOrderOfItsBoxes) {
    post(Movement::entry, {{"A", 10, 100}});
    post(Movement::exit, {{"A", 2}});
    using Change = std::function<void(IN_GLOSA&)>;
    // Most entry cases empty a box and the one after it, so that a wrong order would give the
    // other text. The first exit case also shows that an exit does not ask for the financing
    // source.
    const struct {
        Whole e_s;
        Change change;
        QString text, field;
    } cases[] = {
        {1, [](IN_GLOSA& h) { h.no_fact = 0, h.no_fuente = 0; }, "Ingrese el número de Documento ",
         "txtNo_Fact"},
        {1, [](IN_GLOSA& h) { h.no_fuente = 0, h.no_tmov = 0; }, "Seleccione fuente de financiamiento ",
         "cmbfuente"},
        {1, [](IN_GLOSA& h) { h.no_tmov = 0, h.no_prov = 0; }, "Seleccione Tipo de Ingreso ", "cmbnom_tmov"},
        {1, [](IN_GLOSA& h) { h.no_prov = 0, h.ref = {}; }, "Seleccione Proveedor ", "cmbnom_prov"},
        {1, [](IN_GLOSA& h) { h.ref = {}, h.no_empa = 0; }, "Ingrese la referencia ", "txtRef"},
        {1, [](IN_GLOSA& h) { h.no_empa = 0, h.no_empe = 0; }, "Seleccione nombre del que autorizó ",
         "cmbnom_empa"},
        {1, [](IN_GLOSA& h) { h.no_empe = 0; }, "Seleccione nombre del que recepcionó ", "cmbnom_empe"},
        {2, [](IN_GLOSA& h) { h.no_fuente = 0, h.no_tmov = 0; }, "Seleccione Tipo de Salida ", "cmbnom_tmov"},
        {2, [](IN_GLOSA& h) { h.no_clie = 0; }, "Seleccione Cliente ", "cmbnom_prov"},
        {2, [](IN_GLOSA& h) { h.no_empa = 0; }, "Seleccione nombre del que autorizó ", "cmbnom_empa"},
        {2, [](IN_GLOSA& h) { h.no_empe = 0; }, "Seleccione nombre del que recepcionó ", "cmbnom_empe"},
    };
    const QByteArray before = bytes();
    for (const auto& one : cases) {
        // Loaded again each time, so that a case does not inherit the boxes emptied by the one
        // before.
        Document edited = document(one.e_s, 1);
        one.change(edited.header);
        const Refusal refusal = modify(edited).value_or(Refusal{});
        EXPECT_EQ(std::tuple(refusal.text, refusal.field, refusal.icon),
                  std::tuple(one.text, one.field, Icon::exclamation));
        // The title follows the kind of document, while the field names are shared: the client of
        // an exit is chosen in cmbnom_prov too.
        EXPECT_EQ(refusal.title, one.e_s == 1 ? "Entrada de datos a almacen" : "Salida de datos de almacen");
    }
    EXPECT_TRUE(bytes() == before);
}

} // namespace
