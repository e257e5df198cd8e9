/*
 * Tests the opening of a year from the previous year's IN_ITEMS: stock is carried over as a single
 * entry document, at book or at current values, and the year's earlier movements are replaced. The
 * fixture writes a 2015 folder and a 2016 year with movements of its own; fill_in and generate
 * then take the clerk through the screen. The refusal tests snapshot the year with contents,
 * provoke a failure and require an identical snapshot afterwards. The last test calls the rule
 * directly, without the screen.
 */
#include "inventory/utilities/rules/initial_inventory.h"
#include "inventory/utilities/screens/initial_inventory_screen.h"
#include "tests/inventory/utilities/year_end_test.h"

namespace {

// The first question is asked under this title with a space added, the second under the title as
// it stands.
const QString title = "Inicialización del Inventario";
const QString again = "Ya fue inicializado el inventario desea inicializar nuevamente ";
const QString alert = "ALERTA !!! Si Inicializa, los movimientos quedaran en cero,  Desea Inicializar ? ";

// The 2015 items each stand for a case: A has stock and a current value, DEBE a negative quantity,
// AGOTADO no quantity but a leftover amount of 0.001, and GRUA an amount too wide for some fields
// and no current value. The 2016 records are there to be replaced.
class InitialInventory : public YearEndTest {
protected:
    InitialInventory() {
        QDir().mkpath(previous);
        dbf::create_table<IN_ITEMS>(
            previous, {{.cod_prod = "A",
                        .no_corre = 7,
                        .cantidad = 7,
                        .importe_bs = 87.005_d,
                        .costo_bs = 12.429286_d,
                        .pvta_bs = 20,
                        .actual_bs = 100},
                       {.cod_prod = "DEBE", .cantidad = -2, .importe_bs = -8, .costo_bs = 4, .actual_bs = 5},
                       {.cod_prod = "AGOTADO", .importe_bs = 0.001_d, .costo_bs = 3, .actual_bs = 5},
                       {.cod_prod = "GRUA",
                        .cantidad = 1,
                        .importe_bs = 12'345'678.96_d,
                        .costo_bs = 12'345'678.96_d}});
        add<IN_ITEMS>({{.cod_prod = "NUEVO"}});
        add<IN_GLOSA>({{.e_s = e_s_exit, .no_orden = 1, .no_corre = 40}});
        add<IN_TRANS>({{.cod_prod = "NUEVO", .e_s = e_s_exit, .no_orden = 1, .no_corre = 40}});
        // Counters away from their starting values, so the test can tell which are reset, which
        // advance and which stay.
        tables.write<IN_NTRAN>([](Write& write) { write.update(Stored<IN_NTRAN>{{40, 30, 10, 6}, 1}); });
        let_go();
    }

    // Has to be repeated before each generate that follows a closed screen, as the rate and the
    // movement type are entered anew.
    void fill_in() {
        open(initial_inventory_screen());
        clerk.fill("TxtTC", "6.96");
        clerk.pick("cmbnom_tmov", "INVENTARIO INICIAL");
    }

    // Stops after the two confirmations and leaves the outcome message unread, so the caller can
    // expect success or a refusal.
    void generate() {
        clerk.click("Command1");
        clerk.answer_yes(again, title + ' ');
        clerk.answer_yes(alert, title);
    }

    /// Has another program write a year's items: `rows` are Python tuples.
    static void write_items(const QString& year, const QString& fields, const QString& rows) {
        // %1 takes the field list and %2 the rows, which land inside a Python list; several tuples
        // are therefore separated by commas.
        python(QString(R"(
import sys, dbf
items = dbf.Table(sys.argv[1], '%1', dbf_type='db3').open(dbf.READ_WRITE)
for row in [%2]: items.append(row)
items.close()
)")
                   .arg(fields, rows),
               {year + "/IN_ITEMS.DBF"});
    }

    // The screen is never given this path. It finds the previous year beside the open one, by the
    // year's number.
    const QString previous = drive.filePath("PEL-VURV/01-EMPRE/2015");
};

TEST_F(InitialInventory, TheYearOpensAtBookValuesAndThenAgainAtCurrentOnes) {
    fill_in();
    generate();
    clerk.expect_message("Fué Generado EL INVENTARIO ", "Inventario Inicial", Icon::exclamation);
    EXPECT_EQ(clerk.window(), "main");
    // NUEVO is gone, since the item list comes from 2015. DEBE and AGOTADO stay as items but open
    // with zero quantity, amount and cost.
    EXPECT_EQ(records("IN_ITEMS", "cod_prod no_corre cantidad importe_bs costo_bs"),
              (QStringList{"A|7|7.00|87.005|12.429286", "DEBE|0|0.00|0.000|0.000000",
                           "AGOTADO|0|0.00|0.000|0.000000", "GRUA|0|1.00|12345678.960|12345678.960000"}));
    EXPECT_EQ(
        records("IN_GLOSA",
                "e_s no_orden no_corre f_r no_fact fecha tc no_tmov no_prov no_empa no_empe no_fuente ref"),
        QStringList{"1|1|1|R|1|2016-01-01|6.96|2|1|1|1|1|Inventario Inicial al  01/01/2016"});
    // Only items with stock get a row. imp_fac_bs rounds 87.005 to 87.01, and for GRUA gives up a
    // decimal to fit: 12345678.96 becomes 12345679.0.
    EXPECT_EQ(records("IN_TRANS", "cod_prod cantidad importe_bs imp_fac_bs precio_bs pvta_bs"),
              (QStringList{"A|7.00|87.005|87.01|12.429|20.000",
                           "GRUA|1.00|12345678.960|12345679.0|12345678.960|0.000"}));
    EXPECT_THAT(records("IN_TRANS", "e_s no_orden no_corre f_r no_fact fecha tc no_fuente ref"),
                testing::Each("1|1|1|R|1|2016-01-01|0.00|1|Inventario Inicial al  01/01/2016"));
    // no_corre goes on from 40 to 41, entries restart at the one document just made, exits return
    // to 0 and the sales counter keeps its 6.
    EXPECT_EQ(records("IN_NTRAN", "no_corre no_entrada no_salida no_venta"), QStringList{"41|1|0|6"});

    fill_in();
    // Switches to current values. A's 100 is for the whole quantity, so its unit cost becomes 100
    // / 7 = 14.285714. GRUA has no current value and keeps its book value, which is the 1 that the
    // second message counts.
    clerk.click("Chk_val_corr");
    generate();
    clerk.take_message();
    EXPECT_THAT(clerk.take_message(), HasText("conservan su valor en libros: 1"));
    const QStringList current{"A|100.000|14.285714", "GRUA|12345678.960|12345678.960000"};
    EXPECT_EQ(records("IN_TRANS", "cod_prod importe_bs costo_bs"), current);
    EXPECT_THAT(
        records("IN_ITEMS", "cod_prod importe_bs costo_bs"),
        testing::ElementsAre(current[0], "DEBE|0.000|0.000000", "AGOTADO|0.000|0.000000", current[1]));
    // The second run replaces the first instead of adding to it: still one entry, while no_corre
    // advances again.
    EXPECT_EQ(records("IN_NTRAN", "no_corre no_entrada"), QStringList{"42|1"});
}

TEST_F(InitialInventory, RefusalsAndADamagedPreviousYearChangeNothing) {
    start();
    log_in();
    // Taken after start and log_in, so that whatever those do to the files is not counted as a
    // change.
    const auto before = contents();
    // Holds a table that the screen needs: it reports the file and returns to the main window.
    // let_go must follow before the screen can open.
    tables.open<IN_GLOSA>();
    open(initial_inventory_screen());
    EXPECT_THAT(clerk.take_message(), HasText("IN_GLOSA.DBF"));
    EXPECT_EQ(clerk.window(), "main");
    let_go();
    open(initial_inventory_screen());
    EXPECT_EQ(clerk.text("TxtFe_Entrada"), "01/01/2016");
    // The checks run in a fixed order: movement type, then a missing rate, then a rate that is not
    // above zero. Each message shows that the earlier checks have passed.
    clerk.click("Command1");
    clerk.expect_message("Seleccione Tipo de Ingreso : Inventario Inicial", "Inventario Inicial",
                         Icon::exclamation);
    EXPECT_EQ(clerk.focus(), "cmbnom_tmov");
    clerk.pick("cmbnom_tmov", "COMPRA");
    clerk.click("Command1");
    clerk.expect_message("No existe el tipo de cambio ", "Tipo de Cambio", Icon::exclamation);
    clerk.fill("TxtTC", "-7");
    clerk.click("Command1");
    clerk.expect_message("El tipo de cambio debe ser mayor a cero(0) ", "Tipo de Cambio", Icon::exclamation);

    clerk.fill("TxtTC", "7");
    clerk.click("Command1");
    clerk.answer_no(again, title + ' ');
    clerk.click("Command1");
    clerk.answer_yes(again, title + ' ');
    clerk.answer_no(alert, title);

    const QString items = previous + "/IN_ITEMS.DBF";
    // Cut short by 100 bytes, the file still exists, so both questions are asked before the damage
    // is reported.
    write_file(items, read_file(items).chopped(100));
    generate();
    EXPECT_THAT(clerk.take_message(), HasText("IN_ITEMS.DBF"));

    QFile::remove(items);
    // generate cannot be used here: with the file missing, the error comes after the first
    // question and the second is not asked.
    clerk.click("Command1");
    clerk.answer_yes(again, title + ' ');
    clerk.expect_message("ERROR!!! No Existe La Gestión.. 2015", title, Icon::exclamation);
    clerk.click("Command2");
    EXPECT_TRUE(contents() == before);
}

TEST_F(InitialInventory, ACopyOfTheTreeOpensFromItsOwnPreviousYear) {
    const QString copy = drive.filePath("PEL-VURV COPIA");
    output_of("cp", {"-a", drive.filePath("PEL-VURV"), copy});
    write_items(copy + "/01-EMPRE/2015",
                "cod_prod C(20); nom_prod C(100); cantidad N(12,2); importe_bs N(15,3)",
                "('DE LA COPIA', 'Tubo', 3, 30)");
    // From here on the open year is the copy's, so its previous year must be the copy's 2015 and
    // not the one in `previous`.
    folder = copy + "/01-EMPRE/2016";
    let_go();

    for (const char* original : {"with another 2015", "without a 2015"}) {
        fill_in();
        generate();
        clerk.expect_message("Fué Generado EL INVENTARIO ", "Inventario Inicial", Icon::exclamation);
        EXPECT_EQ(records("IN_ITEMS", "cod_prod cantidad importe_bs"), QStringList{"DE LA COPIA|3.00|30.000"})
            << original;
        // Removes the original 2015 after the first pass, so the second shows that the copy does
        // not depend on it.
        QDir(previous).removeRecursively();
    }
}

TEST_F(InitialInventory, APreviousYearThatCannotComeInWholeChangesNothing) {
    const auto lowered_count = [this] {
        QByteArray items = read_file(previous + "/IN_ITEMS.DBF");
        // In a DBF header the record count starts at byte 4, low byte first. With two rows the
        // header now claims one, which disagrees with the file's length.
        --items[4];
        write_file(previous + "/IN_ITEMS.DBF", items);
    };
    struct Case {
        const char* rows;
        std::function<void()> change;
        QStringList told;
        const char* fields = "cod_prod C(30); cantidad N(12,2)";
    };
    // In turn: a third decimal that would be lost (100.000 passes, 100.005 does not); codes too
    // long for the field, which cut to 20 characters would both read TUBO GALVANIZADO 1/2; codes
    // that differ only in trailing blanks and so count as the same; and a header with a wrong
    // count.
    const Case cases[] = {
        {"('TUBO', 100.000), ('CODO', 100.005)",
         [] {},
         {"registro 2 ", "El valor 100.005 no cabe en el campo cantidad", "IN_ITEMS"},
         "cod_prod C(30); cantidad N(12,3)"},
        {"('TUBO  34', 1), ('TUBO GALVANIZADO 1/2 PULG 0001', 2), ('TUBO GALVANIZADO 1/2 PULG 0002', 3)",
         [] {},
         {"registro 2 ", "no cabe en el campo cod_prod", "IN_ITEMS"}},
        {"('TUBO', 1), ('CODO', 2), ('TUBO  ', 3)", [] {}, {"IN_ITEMS.DBF", "dos veces el código TUBO"}},
        {"('TUBO', 1), ('CODO', 2)", lowered_count, {"IN_ITEMS.DBF", "está dañado"}},
    };
    start();
    log_in();
    const auto before = contents();
    for (const auto& [rows, change, told, fields] : cases) {
        SCOPED_TRACE(rows);
        QFile::remove(previous + "/IN_ITEMS.DBF");
        write_items(previous, fields, rows);
        // Must follow write_items, because it alters the bytes of the file just written.
        change();
        fill_in();
        generate();
        const QString message = clerk.take_message();
        for (const QString& text : told) EXPECT_THAT(message, HasText(text));
        EXPECT_EQ(clerk.window(), "in_inic");
        clerk.click("Command2");
        EXPECT_TRUE(contents() == before);
    }
}

TEST_F(InitialInventory, AFigureThatTheOpeningCannotHoldIsRefusedNamingTheItem) {
    // Each row breaks a different limit: an amount of 20,000,000,000; a unit cost of
    // 90,000,000,000 / 0.01 when current values are used, though the book cost of 900,000,000
    // would fit; and a sale amount of 300,000,000,000.
    const struct {
        const char* rows;
        bool at_current_values;
        const char* told;
    } cases[] = {
        {"('CARO', 100, 20000000000.000, 200000000.0, 0, 0)", false,
         "El importe de una fila no puede ser mayor a 9,999,999,999."},
        {"('CARO', 0.01, 9000000.000, 900000000.0, 90000000000.0, 0)", true,
         "El costo unitario de una fila no puede ser mayor a 999,999,999.99."},
        {"('CARO', 300000, 9000000.000, 30.0, 0, 300000000000.00)", false,
         "El importe de venta de una fila no puede ser mayor a 99,999,999,999.99."},
    };
    start();
    log_in();
    const auto before = contents();
    for (const auto& [rows, at_current_values, told] : cases) {
        SCOPED_TRACE(rows);
        QFile::remove(previous + "/IN_ITEMS.DBF");
        write_items(
            previous,
            "cod_prod C(20); cantidad N(12,2); importe_bs N(15,3); costo_bs N(16,6); actual_bs N(15,3); "
            "imp_vta_bs N(18,2)",
            rows);
        fill_in();
        if (at_current_values) clerk.click("Chk_val_corr");
        generate();
        EXPECT_EQ(clerk.take_message(), "No se puede importar el item CARO de " +
                                            QDir::toNativeSeparators(previous + "/IN_ITEMS.DBF") + ".\n" +
                                            told);
        EXPECT_EQ(clerk.window(), "in_inic");
        // Closes the screen that the refusal left open, so the next case starts from a fresh one.
        clerk.click("Command2");
        EXPECT_TRUE(contents() == before);
    }
}

TEST_F(InitialInventory, AStopLeavesTheYearAsItWasOrOpened) {
    // Opens its own Tables inside the callback, so a stopped run leaves no open state in the
    // fixture's `tables`. The 2 is the movement type number that the first test finds in no_tmov.
    expect_all_or_nothing([&] {
        Tables own(folder);
        initialise_inventory(own, previous, {{2016, 1, 1}, 6.96_d, 2});
    });
}

} // namespace
