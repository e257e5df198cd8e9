/*
 * Writes .xls files and reads them back with Python's xlrd, comparing types, values and formats.
 * write_xls() takes a whole table at once, while XlsWriter takes rows one by one and puts the file
 * in place when finish() is called; without that call the earlier file stays. The larger tables
 * reach the limits of the format: rows to a sheet, sheets to a book and the size of the allocation
 * table.
 */
#include "platform/sheet/xls.h"

#include "base/failure.h"
#include "platform/sheet/biff.h"
#include "tests/support/support.h"

#include <QRegularExpression>

namespace {

/// Runs the script with the file open as `book`. Whatever the reader finds odd is printed too.
QString read_back(const QString& path, const QString& script) {
    // xlrd keeps the formats of cells only when asked for formatting_info, and the first test
    // needs them.
    return python("import sys, xlrd\nbook = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n" + script,
                  {path})
        .trimmed();
}

struct Item {
    QString code;
    Date date;
    Whole invoice;
    Decimal<2> quantity;
    Decimal<6> cost;
};

const std::vector<sheet::XlsColumn<Item>> columns{{"COD_PROD", &Item::code, 20},
                                                  {"FECHA", &Item::date},
                                                  {"NO_FACT", &Item::invoice},
                                                  {"CANTIDAD", &Item::quantity},
                                                  {"COSTO_BS", &Item::cost}};

TEST(Xls, KeepsTheTypeAndTheDecimalsOfEachCell) {
    const ScratchFolder folder;
    const QString path = folder.filePath("INV.XLS");
    // BIFF's compact number is a signed integer of 30 bits, up to 536,870,911, which may stand for
    // hundredths. So 536,870,912 and 5,368,709.12 are the first that do not fit, and -536,870,911
    // still does. The date of 1899 lies before the 1900 calendar and is written as text.
    sheet::write_xls(path, columns,
                     {{"007  ", {2024, 2, 29}, 999'999'999'999, -12.34_d, 12.345678_d},
                      {"=Ñandú", {}, -536'870'911, 5'368'709.12_d, 0},
                      {"5 €", {1899, 1, 1}, 536'870'912, 0.07_d, -0.000001_d}});
    // The style numbers in xlrd's output are cut out, since the format names printed last say what
    // matters.
    EXPECT_EQ(read_back(path, R"(
sheet = book.sheet_by_index(0)
for row in sheet.get_rows(): print(*row)
print(xlrd.xldate_as_datetime(sheet.cell_value(1, 1), book.datemode).date())
print(*(book.format_map[book.xf_list[cell.xf_index].format_key].format_str for cell in sheet.row(1)))
)")
                  .remove(QRegularExpression{R"( \(XF:\d+\))"}),
              R"(text:'COD_PROD' text:'FECHA' text:'NO_FACT' text:'CANTIDAD' text:'COSTO_BS'
text:'007' xldate:45351.0 number:999999999999.0 number:-12.34 number:12.345678
text:'=Ñandú' empty:'' number:-536870911.0 number:5368709.12 number:0.0
text:'5 €' text:'01/01/1899' number:536870912.0 number:0.07 number:-1e-06
2024-02-29
General dd/mm/yyyy 0 0.00 0.000000)");
}

TEST(Xls, AnEmptyTableHasOnlyItsNames) {
    const ScratchFolder folder;
    sheet::write_xls(folder.filePath("a.XLS"), columns, {});
    EXPECT_EQ(read_back(folder.filePath("a.XLS"), "print([(s.nrows, s.ncols) for s in book.sheets()])"),
              "[(1, 5)]");
}

TEST(Xls, ALargeTableGoesOnToFurtherSheets) {
    const ScratchFolder folder;
    const QString path = folder.filePath("TODO.XLS");
    int calls = 0;
    sheet::XlsWriter writer{path, {{"N"}, {"REF"}}, [&] { ++calls; }};
    // A sheet has 65,536 rows, one of them the names. The first takes 65,535 numbers and leaves
    // 4,465, which with the repeated names make 4,466.
    for (int n = 0; n < 70'000; ++n) writer.add_row(std::array<Value, 2>{n, QString(230, 'x')});
    writer.finish();

    // With sectors of 512 bytes the header lists 109 sectors of the table and a further sector 127
    // more. Each covers 65,536 bytes, so those 236 reach 15,466,496 bytes and a larger file needs
    // a second listing sector.
    EXPECT_GT(QFileInfo{path}.size(), 16'000'000) << "two sectors must list those of the allocation table";
    EXPECT_GT(calls, 10);
    EXPECT_EQ(read_back(path, R"(
print([(s.name, s.nrows, s.cell_value(0, 1)) for s in book.sheets()])
print([n for s in book.sheets() for n in s.col_values(0, 1)] == list(range(70000)))
)"),
              "[('Hoja1', 65536, 'REF'), ('Hoja2', 4466, 'REF')]\nTrue");
}

TEST(Xls, TheGlobalsHaveRoomForTheMostSheets) {
    // One entry for each possible sheet must fill the reserved size exactly, so changing one
    // constant without the other fails here.
    EXPECT_EQ(sheet::biff::globals(std::vector<quint32>(sheet::biff::most_sheets)).size(),
              sheet::biff::globals_size);
}

TEST(Xls, AFileThatIsNotFinishedLeavesTheEarlierOneWhole) {
    const ScratchFolder folder;
    const QString path = folder.filePath("INV.XLS");
    write_file(path, "earlier");
    {
        // The inner block destroys the writer without finish(), as a failure between rows would.
        sheet::XlsWriter writer{path, {{"N"}}};
        for (int n = 0; n < 5000; ++n) writer.add_row(std::array<Value, 1>{n});
    }
    EXPECT_EQ(read_file(path), "earlier");
    EXPECT_EQ(QDir{folder.path()}.entryList(QDir::Files), QStringList{"INV.XLS"});

    const QString nowhere = folder.filePath("xls/INV.XLS");
    // The message must name the path, so that the user learns which file could not be written.
    EXPECT_THAT([&] { sheet::write_xls(nowhere, columns, {}); },
                testing::Throws<Failure>(testing::Property(&Failure::text, HasText(nowhere))));
}

} // namespace
