/*
 * Posts and corrects random documents through the inventory rules, copies the resulting tables
 * aside, and then brings that copy back through the table import screen. What the stock and
 * document tables hold is read before and after, and the two readings must be equal row for row.
 * The copy has to be taken before the year is changed again, because the import must undo that
 * later change. The randomness is seeded, so the same number sequence is drawn on each run.
 */
#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/saving.h"
#include "inventory/modification/rules/modification.h"
#include "inventory/utilities/screens/table_import_screen.h"
#include "tests/driver/inventory_test.h"

#include <random>

namespace {

/// A year that has traded through the system's own rules, and the copy of its tables that a backup holds.
class OwnBackup : public InventoryTest {
protected:
    // Every party is number 1, which is the number that posted documents refer to, and items A and
    // B share a category while C has its own. The member initialisers run before this body, so the
    // codes are already filled.
    OwnBackup() {
        add<IN_CATE>({{1, "CONSTRUCCIÓN"}, {2, "PINTURA"}});
        for (const QString& code : codes)
            add<IN_ITEMS>({{.cod_prod = code,
                            .nom_prod = "ITEM " + code,
                            .nom_unid = "PIEZA",
                            .no_cate = code == "C" ? 2 : 1}});
        add<IN_PROV>({{1, "Importadora Andina"}});
        add<IN_CLIE>({{1, "Constructora Illimani"}});
        add<IN_PERSO>({{1, "MAMANI", "QUISPE", "JUAN"}});
    }

    /// False when the rules refuse it.
    bool post(Movement movement, Date date, const QString& code, Decimal<2> quantity, Decimal<3> amount) {
        Document document{{.e_s = kind_of(movement),
                           .no_orden = 1,
                           .no_fact = 7,
                           .fecha = date,
                           .tc = 6.96_d,
                           .ref = "MOVIMIENTO",
                           .no_fuente = 1,
                           .no_tmov = 1,
                           .no_prov = 1,
                           .no_clie = 1,
                           .no_empa = 1,
                           .no_empe = 1}};
        if (movement == Movement::sale) document.header.f_r = f_r_invoice;
        document.lines.push_back(line_of(movement, code, quantity, amount));
        // A refusal holds a value when the document was turned down, so the negation gives true
        // for a saved one.
        return !save_document(tables, globals, movement, document).refusal();
    }

    // Builds a line the way the movement is typed: an entry carries the invoice amount, rounded to
    // two decimals, a sale carries the selling price, and a plain exit carries a quantity only.
    // The item is looked up before the subtotal is worked out.
    IN_TRANS line_of(Movement movement, const QString& code, Decimal<2> quantity, Decimal<3> amount) {
        IN_TRANS line{.cod_prod = code, .cantidad = quantity};
        if (movement == Movement::entry) line.imp_fac_bs = rounded<2>(amount);
        if (movement == Movement::sale) line.pvta_bs = amount;
        EXPECT_FALSE(cod_seek(tables, movement, line));
        subtotal(movement, line, 0);
        return line;
    }

    /// What a backup archive of the year holds, unpacked.
    QString unpacked_backup() {
        // QFile::copy does not overwrite, so a second call in the same test would leave the first
        // copy in place.
        const QString source = drive.filePath("RESPALDO");
        QDir().mkpath(source);
        for (const QFileInfo& file : QDir(folder).entryInfoList({"*.DBF", "*.FPT", "*.CDX"}, QDir::Files))
            QFile::copy(file.filePath(), source + '/' + file.fileName());
        return source;
    }

    QString import_tables_from(const QString& source) {
        // The fixture's own hold on the tables is given up first, since the import replaces them.
        let_go();
        open(table_import_screen());
        clerk.fill("txtrutae_", source + '/');
        clerk.click("Command3");
        return clerk.take_message();
    }

    /// What the reports read of the stock and the documents.
    QStringList year_as_read() {
        // Amounts are written as their raw units, so a difference in the last decimal shows. Rows
        // stay in stored order, and a changed order therefore counts as a difference too.
        QStringList rows;
        for (const IN_ITEMS& item : stored<IN_ITEMS>()) {
            rows << QString("%1|%2|%3|%4|%5")
                        .arg(item.cod_prod, QString::number(item.cantidad.units()),
                             QString::number(item.importe_bs.units()), QString::number(item.costo_bs.units()),
                             QString::number(item.no_cate));
        }
        for (const IN_GLOSA& header : stored<IN_GLOSA>()) {
            rows << QString("%1|%2|%3|%4")
                        .arg(QString::number(header.e_s), QString::number(header.no_orden),
                             QString::number(header.no_corre), date_text(header.fecha));
        }
        for (const IN_TRANS& line : stored<IN_TRANS>()) {
            rows << QString("%1|%2|%3|%4|%5|%6")
                        .arg(line.cod_prod, QString::number(line.e_s), QString::number(line.no_orden),
                             QString::number(line.cantidad.units()), QString::number(line.importe_bs.units()),
                             date_text(line.fecha));
        }
        return rows;
    }

    const QStringList codes{"A", "B", "C"};
    const Globals globals{.fecha_inie = {2016, 1, 1}, .fecha_fine = {2016, 12, 31}, .p_cf_ivae = 13};
};

// Entries, exits and sales on days in any order, so that some exits go before the entry that covers them,
// and then documents corrected again and again, which costs their later exits anew.
TEST_F(OwnBackup, IsTakenWholeAfterEveryKindOfDocumentOverdraftsAndModifications) {
    std::mt19937 random(32);
    // 2016 is a leap year: the remainder runs from 0 to 365, that is from 1 January to 31
    // December.
    const auto any_day = [&] { return Date(2016, 1, 1).addDays(random() % 366); };
    const auto any_code = [&] { return codes[random() % codes.size()]; };
    // Quarters of a unit, from 25 units (0.25) to 25 x 40 = 1000 units (10.00).
    const auto any_quantity = [&] { return Decimal<2>::from_units(25 * (1 + random() % 40)); };
    int exits = 0;
    for (int count = 0; count < 90; ++count) {
        // Entry stands twice among the four, so about half of the attempts bring stock in for the
        // others to draw on.
        const auto movement =
            std::array{Movement::entry, Movement::entry, Movement::exit, Movement::sale}[random() % 4];
        const bool posted = post(movement, any_day(), any_code(), any_quantity(),
                                 Decimal<3>::from_units(1000 + random() % 999'999));
        exits += posted && movement != Movement::entry ? 1 : 0;
    }
    // Posts may be refused, so this makes sure that enough exits got through for the test to mean
    // something.
    ASSERT_GT(exits, 15);

    int modified = 0;
    for (int count = 0; count < 40; ++count) {
        // Read anew on each pass, because the previous modification may have changed the headers.
        const auto headers = stored<IN_GLOSA>();
        const IN_GLOSA header = headers[random() % headers.size()];
        const Document shown = load_document(tables, header.e_s, header.no_orden, {});
        Document edited = shown;
        for (IN_TRANS& line : edited.lines) {
            // Only entries get new quantities and amounts; other documents are handed to
            // modify_document with their lines as loaded.
            if (header.e_s != e_s_entry) continue;
            line = line_of(Movement::entry, line.cod_prod, any_quantity(),
                           Decimal<3>::from_units(1000 + random() % 999'999));
            stamp(line, header);
        }
        modified += modify_document(tables, shown, edited, 13) ? 0 : 1;
    }
    ASSERT_GT(modified, 5);

    // The order matters: copy, read, then change. Item NUEVO is in neither the copy nor the first
    // reading, so it must be gone after the import.
    const QString source = unpacked_backup();
    const QStringList before = year_as_read();
    add<IN_ITEMS>({{.cod_prod = "NUEVO", .no_cate = 1}}); // what the year did after the backup
    EXPECT_EQ(import_tables_from(source), "COPIA CONCLUIDA ");
    EXPECT_EQ(year_as_read(), before);
}

} // namespace
