/*
 * Checks which lines each listing takes, in what order and with what sums, and how the daily
 * listing is laid out as a workbook. A listing joins two sources: movements from a snapshot taken
 * earlier, and items, parties and document headers from the tables as they are when it is made.
 * Tests therefore control what is seen by appending before or after the snapshot is renewed. The
 * outline() overloads turn a result, or its refusal, into one short string, so most expectations
 * are a single comparison of document and item pairs.
 */
#include "inventory/reports/layouts/daily_listing.h"
#include "inventory/reports/rules/listings.h"
#include "tests/inventory/reports/small_year.h"

namespace {

using small_year::march;
using small_year::whole;

/// "document:item" for each row, or the refusal.
QString outline(const Outcome<Listing>& listing) {
    // A refusal becomes title, bar and text, so a wrong title fails the same comparison as a wrong
    // message.
    if (const auto refusal = listing.refusal()) return refusal->title + "|" + refusal->text;
    QStringList rows;
    for (std::size_t index = 0; index < listing->size; ++index) {
        const ListedLine line = listing->row(index);
        rows << QString("%1:%2")
                    .arg(line.no_orden)
                    .arg(line.cod_prod == small_year::acid ? "acid" : line.cod_prod);
    }
    return rows.join(' ');
}

QString outline(const Outcome<PartyListing>& listing) {
    // The refusal is wrapped again as a Listing outcome so that both overloads write it in the
    // same form.
    if (const auto refusal = listing.refusal()) return outline(Outcome<Listing>(*refusal));
    return listing->TITULOX + "|" + outline(listing->lines);
}

// The helpers pass the live tables together with the stored snapshot, so a test states just the
// direction or party and the period.
class Listings : public SmallYearTest {
protected:
    QString daily(Whole e_s, Period period) { return outline(daily_listing(tables, snapshot, e_s, period)); }
    QString by_type(Whole e_s, Period period) {
        return outline(listing_by_type(tables, snapshot, e_s, period));
    }
    QString by_party(const PartyChoice& choice, Period period) {
        return outline(listing_by_party(tables, snapshot, choice, period));
    }

    template <class Row>
    void append(const Row& row) {
        tables.write<Row>([&](Write& write) { write.append(row); });
    }

    // Initialized while the fixture is constructed, so the base class must have its tables ready
    // by then. Movements appended by a test stay out of it until the test assigns a new snapshot.
    Snapshot snapshot = snapshot_of_movements(tables);
};

TEST_F(Listings, DailyOnesGoByDateAndCategoryAndTakeInBothEndsOfThePeriod) {
    EXPECT_EQ(daily(e_s_entry, march), "2:1-1 2:acid");
    // Neither the group exit nor the exit to an unknown client.
    EXPECT_EQ(daily(e_s_exit, march), "2:1-1 2:007 4:1-1 4:007 4:acid 6:1-1");
    // Moving each end in by a day drops document 2, of 10 March, and document 6, of the 31st,
    // which shows that a period includes its last day.
    EXPECT_EQ(daily(e_s_exit, {Date(2016, 3, 11), Date(2016, 3, 30)}), "4:1-1 4:007 4:acid");

    const ListedLine renamed = daily_listing(tables, snapshot, e_s_entry, whole)->row(1);
    EXPECT_EQ(renamed.nom_prod, "TORNILLO GALVANIZADO");
    EXPECT_EQ(renamed.nom_unid, "UNIDAD");
}

TEST_F(Listings, ASaleLineNeedsBothASaleNumberAndAPrice) {
    // This line has a price, but document 2 has no sale number, so it stays out of the sales. In
    // document 4 it is 007 that stays out, for want of a price.
    append(IN_TRANS{
        .cod_prod = "1-10", .pvta_bs = 3, .e_s = e_s_exit, .no_orden = 2, .fecha = Date(2016, 3, 10)});
    const auto sales = daily_listing(tables, snapshot_of_sales(tables), e_s_exit, whole);
    EXPECT_EQ(outline(sales), "4:1-1 4:acid 6:1-1");
    EXPECT_EQ(sales->row(1).imp_vta_bs, 600);
    EXPECT_EQ(sales->row(1).receiver.full(), "ROSA ÁLVAREZ PEÑA");
    // A salesman without a staff record takes his sale out.
    tables.write<IN_GLOSA>([](Write& write) { write.set<&IN_GLOSA::no_empe>(8, 77); });
    EXPECT_EQ(outline(daily_listing(tables, snapshot_of_sales(tables), e_s_exit, whole)), "4:1-1 4:acid");
    // February has a plain exit and no sale.
    EXPECT_EQ(outline(daily_listing(tables, snapshot_of_sales(tables), e_s_exit,
                                    {Date(2016, 2, 1), Date(2016, 2, 29)})),
              "Salidas |No existen salidas del almacen de 01/02/2016 al  29/02/2016");
}

TEST_F(Listings, ByTypeAndByPartyEachHaveTheirOrderAndTheirOmissions) {
    // Within a document, items go by category and sub-category here, so 1-1 comes before 007. The
    // party listings below go by code and put 007 first.
    EXPECT_EQ(by_type(e_s_entry, whole), "1:1-1 1:1-10 1:007 2:1-1 2:acid 4:1-1 4:P-1");
    EXPECT_EQ(by_type(e_s_exit, march), "2:1-1 2:007 3:1-1 4:1-1 4:007 4:acid 6:1-1");

    // The client's stored name is different. The title of the single-client listing shows DOS, so
    // it uses the name handed over and not the table's. When all are asked for, this choice is
    // ignored.
    const PartyName second{2, "DOS"};
    EXPECT_EQ(by_party({Party::client, true, second}, march),
              "REPORTE POR CLIENTES|2:007 2:1-1 3:1-1 6:1-1 4:007 4:1-1 4:acid");
    EXPECT_EQ(by_party({Party::supplier, true}, whole),
              "REPORTE POR PROVEEDORES|1:007 1:1-1 1:1-10 4:1-1 4:P-1 2:1-1 2:acid");
    // Staff and client listings omit different exits: by client, group exit 3 appears and exit 5
    // is left out, because its client is unknown; by staff it is the other way round.
    EXPECT_EQ(by_party({Party::staff, true}, march),
              "REPORTE DE ENTREGA POR EMPLEADOS|5:acid 6:1-1 2:007 2:1-1 4:007 4:1-1 4:acid");
    EXPECT_EQ(by_party({Party::client, false, second}, march), "CLIENTE :DOS|4:007 4:1-1 4:acid");
    EXPECT_EQ(by_party({Party::staff}, march), "Reporte por Empleado|Seleccione Empleado");
}

TEST_F(Listings, EachReportSaysInItsOwnWordsThatADayOrAPeriodHadNothing) {
    const Period day{Date(2016, 3, 2), Date(2016, 3, 2)};
    const Period days{day.first, Date(2016, 3, 9)};
    const auto sub_category = [&](Whole e_s, Period period) {
        return outline(listing_by_sub_category(tables, snapshot, e_s, period));
    };
    struct Case {
        QString on_day, in_days;
    };
    // Runs in step with the list of wordings below: entry n there belongs to report n here, so
    // both must be changed together. Each report is asked for one day and for several, because the
    // two can be worded differently.
    const std::vector<Case> cases{
        {by_type(e_s_entry, day), by_type(e_s_entry, days)},
        {sub_category(e_s_entry, day), sub_category(e_s_entry, days)},
        {by_type(e_s_exit, day), by_type(e_s_exit, days)},
        {sub_category(e_s_exit, day), sub_category(e_s_exit, days)},
        {by_party({Party::client, true}, day), by_party({Party::client, true}, days)},
        {by_party({Party::supplier, true}, day), by_party({Party::supplier, true}, days)},
        {by_party({Party::staff, true}, day), by_party({Party::staff, true}, days)},
    };
    const QString on_day = " en fecha 02/03/2016", in_days = " de 02/03/2016 al  09/03/2016";
    const std::vector<std::pair<QString, QString>> said{
        {"Entradas |No existen Entradas al almacen", "Entradas |No existen Entradas al almacen"},
        {"Entradas |No existen entradas al almacen", "Entradas |No existen entradas al almacen"},
        {"Salidas |No existen salidas del almacen", "Salidas |No existen salidas del almacen"},
        {"Salidas |No existen Salidas del almacen", "Salidas |No existen Salidad del almacen"},
        {"Salidas |No existen Salidas del almacen", "Salidas |No existen Salidas del almacen"},
        {"Entradas |No existen Entradas al almacen", "Entradas |No existen Entradas al almacen"},
        {"Salidas |No existen Salidas del almacen", "Salidas |No existen Salidas del almacen"},
    };
    for (std::size_t report = 0; report < cases.size(); ++report) {
        // Names the report by its place, counted from one, when a comparison in the loop fails.
        SCOPED_TRACE(report + 1);
        EXPECT_EQ(cases[report].on_day, said[report].first + on_day);
        EXPECT_EQ(cases[report].in_days, said[report].second + in_days);
    }
    // A party chosen, with nothing of its own in the period.
    EXPECT_EQ(by_party({Party::supplier, false, PartyName{1, "IMPORTADORA ANDINA"}}, small_year::march),
              "Entradas |No existen Entradas al almacen de 01/03/2016 al  31/03/2016");
}

TEST_F(Listings, BySubCategoryAddsUpEachItemWithinThePeriod) {
    // Each item gives one row, which carries the document number of its first movement in the
    // period.
    const auto exits = listing_by_sub_category(tables, snapshot, e_s_exit, march);
    EXPECT_EQ(outline(exits), "2:1-1 2:007 4:acid");
    // 10 + 4 + 5 units, worth 114.800 + 45.920 + 57.400. The group exit of 6 for 68.880 is not
    // part of the sum, so this differs from the item's stock account, where 25 units leave in
    // March.
    EXPECT_EQ(exits->row(0).cantidad, 19);
    EXPECT_EQ(exits->row(0).importe_bs, 218.12_d);

    const auto entries = listing_by_sub_category(tables, snapshot, e_s_entry, whole);
    EXPECT_EQ(outline(entries), "1:1-1 1:1-10 1:007 2:acid 4:P-1");
    const ListedLine nails = entries->row(0);
    // The four sums agree with each other: 1900 invoiced less 117 of tax is 1783.
    EXPECT_EQ(std::tie(nails.cantidad, nails.imp_fac_bs, nails.imp_iva_bs, nails.importe_bs),
              std::tuple(145, 1900, 117, 1783));
}

TEST_F(Listings, MovementsAreThoseOfTheSnapshotAndMastersThoseOfTheMoment) {
    const Period last_day{march.last, march.last};
    // Entry 3 is in the snapshot already, but its supplier 99 has no record yet, so the day looks
    // empty.
    EXPECT_EQ(daily(e_s_entry, last_day), "Entradas |No existen entradas al almacen en fecha 31/03/2016");

    // The new supplier brings entry 3 into view without a new snapshot. The P-2 line appended next
    // is a movement, so it stays unseen until the snapshot is renewed.
    append(IN_PROV{99, "NUEVO"});
    append(IN_TRANS{.cod_prod = "P-2", .e_s = e_s_entry, .no_orden = 3, .fecha = march.last});
    // X-9 has no item and L-1 no sub-category.
    EXPECT_EQ(by_type(e_s_entry, last_day), "3:acid 3:X-9 3:L-1");
    // The listings ask for different masters: by type all three lines appear, by supplier X-9
    // drops out for lack of an item, and the daily one also drops L-1 for lack of a sub-category.
    EXPECT_EQ(by_party({Party::supplier, true}, last_day), "REPORTE POR PROVEEDORES|3:acid 3:L-1");
    EXPECT_EQ(daily(e_s_entry, last_day), "3:acid");

    snapshot = snapshot_of_movements(tables);
    EXPECT_EQ(daily(e_s_entry, last_day), "3:acid 3:P-2");
}

TEST_F(Listings, OnlyTheListingsByDocumentGoByTheDateOfTheHeader) {
    const Period may{Date(2016, 5, 1), Date(2016, 5, 31)};
    // This line is dated in May, while document 6 itself is of 31 March. The daily listing goes by
    // the line and shows it; the one by type goes by the header and finds nothing.
    append(IN_TRANS{.cod_prod = "P-2", .e_s = e_s_exit, .no_orden = 6, .fecha = may.first});
    // Appended without a header for document 77, so it does not show up in the daily listing.
    append(IN_TRANS{.cod_prod = "P-1", .e_s = e_s_exit, .no_orden = 77, .fecha = may.first});
    snapshot = snapshot_of_movements(tables);
    EXPECT_EQ(daily(e_s_exit, may), "6:P-2");
    EXPECT_EQ(by_type(e_s_exit, may), "Salidas |No existen salidas del almacen de 01/05/2016 al  31/05/2016");
}

TEST_F(Listings, TheDailyWorkbookHasABlockForEachDay) {
    const auto rows_of = [&](Whole e_s, Period period) {
        const QString path = folder.filePath("diario.xlsx");
        sheet::write_xlsx(daily_workbook(*daily_listing(tables, snapshot, e_s, period), e_s), path);
        // Empty cells are skipped, so a blank row comes back as an empty string, and midnight is
        // cut off the dates. The listing is used without a check, so the period must have
        // movements.
        return python(R"(
import sys, openpyxl
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):
    print('|'.join(str(cell).replace(' 00:00:00', '') for cell in row if cell is not None))
)",
                      {path})
            .split('\n');
    };
    const QStringList exits = rows_of(e_s_exit, march);
    // Under the same category, a change from sub-category 1 to 2 prints just the sub-category
    // heading. A blank row closes the day before the next date begins.
    EXPECT_THAT(
        exits.mid(0, 12),
        testing::ElementsAre(
            "", "DETALLE DE SALIDAS DIARIOS DEL ALMACEN  FECHA : 10/03/2016", "",
            HasText(
                "|Fecha|No. Responsable|Nombre Responsable|Apellido Resposable|No. Destino|Destino|Código|"),
            "CATEGORIA : 1 - FERRETERÍA", "SUB - CATEGORIA : 1 - CLAVOS Y TORNILLOS", HasText("|1-1|"),
            "SUB - CATEGORIA : 2 - PINTURAS",
            "1|FERRETERÍA|2|PINTURAS|2016-03-10|2|ROSA|ÁLVAREZ|1|CONSTRUCTORA ILLIMANI|007|PINTURA BLANCA|1|LATA|3.33|3.33",
            "", HasText("FECHA : 20/03/2016"), ""));
    const QStringList entries = rows_of(e_s_entry, whole);
    // The year's entries begin with earlier days, so the block is found by its title. If no title
    // matched, the position would be the end of the list and the slice below would be empty.
    const auto march_first =
        std::ranges::find_if(entries, [](const QString& row) { return row.endsWith("FECHA : 01/03/2016"); }) -
        entries.begin();
    // When the category changes, the sub-category heading is printed again although its number is
    // still 1.
    EXPECT_THAT(entries.mid(march_first, 8),
                testing::ElementsAre(HasText("FECHA : 01/03/2016"), "", HasText("|Fecha|"),
                                     "CATEGORIA : 1 - FERRETERÍA", "SUB - CATEGORIA : 1 - CLAVOS Y TORNILLOS",
                                     HasText("|1-1|"), "CATEGORIA : 2 - QUÍMICOS",
                                     "SUB - CATEGORIA : 1 - ÁCIDOS"));
    // The first line of the year in full: 100 KG at 10 make 1000. value() gives an empty string
    // for a short list, so the comparison fails instead of reading past the end.
    EXPECT_EQ(
        rows_of(e_s_entry, whole).value(6),
        "1|FERRETERÍA|1|CLAVOS Y TORNILLOS|2016-01-01|1|IMPORTADORA ANDINA|1|JUAN|MAMANI|1-1|CLAVO DE 2 PULGADAS|100|KG|10|1000");
}

} // namespace
