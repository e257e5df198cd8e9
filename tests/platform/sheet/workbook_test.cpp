/*
 * Builds workbooks from small tables, writes them as .xlsx and compares what a Python reader finds
 * in them with an expected text. read_back() does the writing and reading: its result lists the
 * filled rows and merged ranges and then whatever the script prints, such as the style of the
 * cells given to look(). Tables come either as a vector or as a row count with a function that
 * fetches a row by index. The last tests write larger files, to reach the limit of a sheet and to
 * fail midway.
 */
#include "platform/sheet/workbook.h"

#include "base/failure.h"
#include "tests/support/support.h"

namespace {

struct Line {
    QString code;
    Date date;
    Decimal<3> amount;
    Decimal<6> cost;
    Whole category = 0;
    Whole sub_category = 0;
};

// A group pairs the number that is watched for changes with the name shown after it. The blank at
// the end of "Aceros " is there to be trimmed.
const sheet::Group<Line> category{&Line::category, [](const Line&) { return "Aceros "; }};
const sheet::Group<Line> sub_category{&Line::sub_category, [](const Line&) { return "Clavos"; }};

QString read_back(const sheet::Workbook& workbook, const QString& script) {
    const ScratchFolder folder;
    sheet::write_xlsx(workbook, folder.filePath("a.xlsx"));
    return workbook_text(folder.filePath("a.xlsx"), script);
}

TEST(Workbook, TitlesCaptionsTwoLevelBandAndTheCellRule) {
    // Each value tries a rule: " 007 " loses its blanks but keeps its zeros, "=1+1 <ñ>" stays text
    // and is no formula, and an empty date leaves an empty cell. The amounts round half away from
    // zero, 1234567890.125 to .13 and -0.005 to -0.01.
    const std::vector<Line> lines{{" 007 ", {2024, 2, 29}, 1'234'567'890.125_d, 12.345678_d},
                                  {"=1+1 <ñ>", {}, -0.005_d, 0}};
    // Neighbours with the same `over` share one merged cell, C6:D6, and columns without it are
    // merged downwards, as A6:A7. SALDOS stands over one column and needs no merging. The further
    // width goes to F, the first column after the table. An empty Value in an amount column is
    // read back as 0.
    const auto book =
        sheet::workbook<Line>({.titles = {"KARDEX", " Del 1 al 2"},
                               .captions = {{'A', "CODIGO", "0012"}, {'C', "ARTICULO", "=A1 "}},
                               .columns = {{.heading = "Código", .cell = &Line::code, .width = 20},
                                           {.heading = "Fecha", .cell = &Line::date, .width = 10},
                                           {.over = "ENTRADA",
                                            .heading = "Valor",
                                            .cell = &Line::amount,
                                            .width = 12,
                                            .format = sheet::amount_format},
                                           {.over = "ENTRADA",
                                            .heading = "Costo",
                                            .cell = &Line::cost,
                                            .width = 16,
                                            .format = "#,##0.000000",
                                            .decimals = 6},
                                           {.over = "SALDOS",
                                            .heading = "Valor",
                                            .cell = [](const Line&) { return Value{}; },
                                            .width = 12,
                                            .format = sheet::amount_format}},
                               .further_widths = {4},
                               .bold_rows = true},
                              lines);
    EXPECT_EQ(
        read_back(
            book,
            "print(*(int(sheet.column_dimensions[c].width) for c in 'ABCDEF'))\nlook('A2', 'B4', 'A5', 'A6', 'D7', 'A8', 'B8', 'C8', 'D8', 'B9')"),
        R"(1:
2:'KARDEX'
3:'Del 1 al 2'
4:'CODIGO'||'ARTICULO'
5:'0012'||'=A1'
6:'Código'|'Fecha'|'ENTRADA'||'SALDOS'
7:||'Valor'|'Costo'|'Valor'
8:'007'|2024-02-29|1234567890.13|12.345678|0
9:'=1+1 <ñ>'||-0.01|0|0
A2:E2 A3:E3 A6:A7 B6:B7 C6:D6
20 10 12 16 12 4
A2 bold 12 000080 center General
B4 bold 11 000080 General
A5 11 General
A6 bold 11 000080 on CCFFFF medium center center General
D7 bold 11 000080 on CCFFFF medium center center General
A8 bold 11 000000 on FFFFFF thin center General
B8 bold 11 000000 on FFFFFF thin center dd/mm/yyyy
C8 bold 11 000000 on FFFFFF thin center #,##0.00
D8 bold 11 000000 on FFFFFF thin center #,##0.000000
B9 bold 11 000000 on FFFFFF thin center General)");
}

TEST(Workbook, GroupHeadingsSkipALeadingZeroAndRepeatUnderANewCategory) {
    // Row a has zeros and gets no heading. Row d keeps sub-category 1, but its category changes,
    // so the sub-heading is repeated. Row e goes back to sub-category 0 and gets the category
    // heading alone.
    const std::vector<Line> lines{{.code = "a"},
                                  {.code = "b", .category = 1, .sub_category = 1},
                                  {.code = "c", .category = 1, .sub_category = 1},
                                  {.code = "d", .category = 2, .sub_category = 1},
                                  {.code = "e", .category = 3}};
    const auto book = sheet::workbook<Line>(
        {.columns = {{.heading = "Codigo", .cell = &Line::code}, {.heading = "No", .cell = &Line::category}},
         .category = category,
         .sub_category = sub_category},
        lines);
    EXPECT_EQ(read_back(book, "look('A4', 'A5', 'A6')"), R"(1:
2:'Codigo'|'No'
3:'a'|0
4:'CATEGORIA : 1 - Aceros'
5:'SUB - CATEGORIA : 1 - Clavos'
6:'b'|1
7:'c'|1
8:'CATEGORIA : 2 - Aceros'
9:'SUB - CATEGORIA : 1 - Clavos'
10:'d'|2
11:'CATEGORIA : 3 - Aceros'
12:'e'|3
A11:B11 A4:B4 A5:B5 A8:B8 A9:B9
A4 bold 12 000080 General
A5 bold 10 0000FF General
A6 11 000000 on FFFFFF thin center General)");
}

TEST(Workbook, ADiaryHasABlockForEachDate) {
    std::vector<std::size_t> fetched;
    // A new date starts a block with its own date line, column headings and category, so category
    // 1 is announced again in row 12 although it has not changed. No `decimals` are given here,
    // and the cost 12.345678 is rounded to 12.35.
    const auto book = sheet::workbook<Line>(
        {.columns = {{.heading = "Fecha", .cell = &Line::date}, {.heading = "Costo", .cell = &Line::cost}},
         .days = {"FECHA : ", &Line::date},
         .category = category},
        3, [&](std::size_t index) {
            fetched.push_back(index);
            return Line{.date = {2024, 1, index < 2 ? 5 : 6}, .cost = 12.345678_d, .category = 1};
        });
    EXPECT_EQ(read_back(book, "print(len(sheet.column_dimensions))\nlook('E2', 'A4', 'B6')"), R"(1:
2:||||'FECHA : 05/01/2024'
3:
4:'Fecha'|'Costo'
5:'CATEGORIA : 1 - Aceros'
6:2024-01-05|12.35
7:2024-01-05|12.35
8:
9:||||'FECHA : 06/01/2024'
10:
11:'Fecha'|'Costo'
12:'CATEGORIA : 1 - Aceros'
13:2024-01-06|12.35
A12:L12 A5:L5 E2:L2 E9:L9
0
E2 bold 14 FF0000 General
A4 bold 11 General
B6 11 General)");
    // Comparing with the next row must not fetch a row twice or out of order.
    EXPECT_THAT(fetched, testing::ElementsAre(0, 1, 2));
}

// The value of each row is its index, so a lost or repeated row shows up as a gap or a repeat in
// the numbers.
sheet::Workbook counting(std::size_t rows) {
    return sheet::workbook<Whole>(
        {.titles = {"CUENTA"}, .columns = {{.heading = "N", .cell = [](Whole n) { return n; }}}}, rows,
        [](std::size_t index) { return static_cast<Whole>(index); });
}

TEST(Workbook, RowsBeyondOneSheetGoOnUnderTheSameHeadings) {
    const ScratchFolder folder;
    int calls = 0;
    // A sheet holds 1,048,576 rows at most. The callback must come more than 200 times, which is
    // at least once in some 5,200 rows.
    sheet::write_xlsx(counting(1'048'580), folder.filePath("a.xlsx"), [&] { ++calls; });
    EXPECT_GT(calls, 200);
    // Row 1 is blank and the title and heading take rows 2 and 3, so the first sheet holds max_row
    // - 3 numbers. If it is full, that is 1,048,573, and the second sheet must go on with that
    // number and end at 1,048,579.
    EXPECT_EQ(python(R"(
import sys, openpyxl
first, second = openpyxl.load_workbook(sys.argv[1], read_only=True)
cells = [row[0] for row in second.iter_rows(min_row=2, values_only=True)]
print(cells[:2], cells[2:] == list(range(first.max_row - 3, 1048580)))
)",
                     {folder.filePath("a.xlsx")})
                  .trimmed(),
              "['CUENTA', 'N'] True");
}

TEST(Workbook, AFailureLeavesTheEarlierFileWhole) {
    const ScratchFolder folder;
    const QString path = folder.filePath("a.xlsx");
    write_file(path, "earlier");
    // The callback throws at its first call, while rows are being written; 5000 of them are enough
    // for it to be called.
    EXPECT_THROW(sheet::write_xlsx(counting(5000), path, [] { throw Failure("cortado"); }), Failure);
    EXPECT_EQ(read_file(path), "earlier");
    // A partly written file under another name would appear in this list.
    EXPECT_EQ(QDir{folder.path()}.entryList(QDir::Files), QStringList{"a.xlsx"});
    EXPECT_THROW(sheet::write_xlsx(counting(1), folder.filePath("no/a.xlsx")), Failure);
}

} // namespace
