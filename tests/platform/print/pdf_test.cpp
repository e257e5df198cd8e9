/*
 * Writes sample reports as PDF files and checks the text read back from them. Most tests go
 * through printed(), which turns a report into a file in a scratch folder and the file into a list
 * of page texts, and search those with matches() or HasText. The rows come from movement(), whose
 * values follow from the index, so a test can work out what a page must show from a row number
 * found on it. The overprinting test walks print::Pages as well, since text read back says nothing
 * of positions.
 */
#include "base/failure.h"
#include "platform/print/output/pages.h"
#include "platform/print/output/printing.h"
#include "tests/platform/print/samples.h"
#include "tests/support/support.h"

#include <QDir>
#include <QRegularExpression>

using testing::AllOf;
using testing::Not;

namespace {

/// The text of each page, with runs of blanks made one and empty lines dropped.
QStringList printed(const print::Report& report) {
    const ScratchFolder folder;
    print::write_pdf(report, letterhead(), folder.filePath("out.pdf"));
    // Form feeds part the pages; an empty piece, such as the one after a closing form feed, would
    // count as a page if it were kept.
    return pdf_text(folder.filePath("out.pdf"))
        .replace(QRegularExpression(" +"), " ")
        .replace(QRegularExpression(" ?\n[ \n]*"), "\n")
        .split('\f', Qt::SkipEmptyParts);
}

QStringList matches(const QString& text, const QString& pattern) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text)) found << match.captured();
    return found;
}

TEST(Pdf, ManyPagesHaveEveryRowOnceAndTheRightTotals) {
    const QStringList pages = printed(movements(1400));
    ASSERT_GT(pages.size(), 30);
    const QString all = pages.join("");

    QStringList codes;
    // The lists are compared in order, so a row lost at a page break, printed on both sides of it
    // or out of its place makes them differ.
    for (std::size_t i = 0; i < 1400; ++i) codes << movement(i).code;
    EXPECT_EQ(matches(all, R"(R\d+X)"), codes);
    // Exact amounts are summed, not the rounded ones shown; the balance is not summed.
    EXPECT_EQ(all.count("Total artículo 7.00 70.04\n"), 200);
    // A category has 70 rows: 70 × 10.005 = 700.35, where the shown 10.01 would add up to 700.70.
    EXPECT_EQ(all.count("Total categoría 70.00 700.35\n"), 20);
    EXPECT_EQ(matches(all, "TOTALES.*"), QStringList{"TOTALES 1,400.00 14,007.00"});

    for (int i = 0; i < pages.size(); ++i)
        EXPECT_THAT(pages[i], AllOf(HasText("COMERCIAL ÑANDÚ S.R.L."), HasText("Gestión 2024"),
                                    HasText("MOVIMIENTOS"), HasText("Entradas"), HasText("Cantidad Importe"),
                                    HasText(QString("Página %1 de %2\n").arg(i + 1).arg(pages.size()))));
}

TEST(Pdf, GroupHeadingsStayWithTheirRowsAndAreRepeatedOverleaf) {
    for (const QString& page : printed(movements(1400))) {
        // The lookarounds leave just the digits of the code, which are the index of the first row
        // on the page. If that is 75, the headings due are "Categoría 1 (continuación)", as 75 =
        // 70 + 5, and "Artículo 10 (continuación)", as 75 = 10 × 7 + 5. At 70 both groups begin
        // there and neither heading is marked.
        const int first = matches(page, R"((?<=R)\d+(?=X))").first().toInt();
        const auto heading = [&](const QString& name, int size) {
            return QString("%1 %2%3\n")
                .arg(name)
                .arg(first / size)
                .arg(first % size ? " (continuación)" : "");
        };
        EXPECT_THAT(page, HasText(heading("Categoría", 70) + heading("Artículo", 7) +
                                  date_text(movement(first).date)));
        // The dot stops at a line end, so this finds a heading directly above the foot line,
        // parted from its rows.
        EXPECT_EQ(matches(page, R"((Categoría|Artículo).*\nImpreso)"), QStringList{});
    }
}

// `words` goes into a header field, a paragraph and a signature; the count of marks in the
// overprinting test relies on those three places.
print::Layout<Movement> voucher(const QString& words) {
    return {
        .title = "NOTA DE VENTA",
        .number = print::Field{"Nº", 4711},
        .fields = {{"Fecha", Date(2024, 2, 29)}, {"Cambio", 6.9_d, "99.99"}, {"Concepto", words}},
        .columns = {{"Código", 30, &Movement::code},
                    {"Nombre", 140, &Movement::name},
                    {"Importe", 20, &Movement::amount, print::summed(money).unless_zero()}},
        .closing = {.totals = {{"Neto", 1234.5_d, money}},
                    .paragraphs = {"Son: " + words},
                    .signatures = {{"Entregado por", words}, {"Recibido por"}}},
    };
}

TEST(Pdf, AVoucherShowsItsHeaderAndNeverSignsAnEmptyPage) {
    // The counts end the table at different heights, to try the closing block with more and with
    // less room below it. The last row must share its page: for 38 rows, R37X stands with the
    // signatures.
    for (const std::size_t count : {1, 34, 38, 42}) {
        const QStringList pages = printed(voucher("OBRA NORTE").over(count, movement));
        EXPECT_THAT(pages.first(),
                    AllOf(HasText("Fecha 29/02/2024 Cambio 6.90"), HasText("Concepto OBRA NORTE")));
        EXPECT_THAT(pages.last(),
                    AllOf(HasText("4711"), HasText(movement(count - 1).code), HasText("Neto 1,234.50"),
                          HasText("Son: OBRA NORTE"), HasText("Entregado por Recibido por")));
    }
}

TEST(Pdf, ZerosCanBeBlankAndAnEmptyReportSaysSo) {
    // The amount is left at zero: blank in its row, yet 0.00 in the total.
    EXPECT_THAT(printed(voucher("").over({{.code = "A1", .name = "CLAVO"}})).join(""),
                HasText("A1 CLAVO\nTOTALES 0.00\n"));
    const QStringList pages = printed(movements(0));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_THAT(pages[0], AllOf(HasText("No hay datos"), HasText("Código"), Not(HasText("TOTALES"))));
}

TEST(Pdf, NothingIsCutOffOrOverprinted) {
    const QString words = QString("W@W ").repeated(50);
    const std::vector<Movement> rows{
        {.code = QString(100, '@'), .name = words, .amount = -999'999'999'999.99_d},
        {.code = "@\n@", .name = words.repeated(40)}, // taller than a page
    };
    print::Pages pages(voucher(words).over(rows), {.company = words});

    qsizetype marks = 0;
    // The number of pages is not fixed beforehand; the loop ends at the first one that cannot be
    // reached, and known() is used for the sum after that.
    for (int i = 0; pages.reach(i); ++i) {
        const print::Page page = pages.page(i);
        std::vector<QRectF> taken;
        for (const auto& [baseline, text, type] : page.texts) {
            const double width = QFontMetricsF(type.font(100)).horizontalAdvance(text) / 100;
            // A text is placed by its baseline, so the box starts 0.8 of the type size above it:
            // size 10 at height 100 covers 92 to 102.
            const QRectF box(baseline.x(), baseline.y() - type.size * 0.8, width, type.size);
            EXPECT_TRUE(QRectF({}, page.size).adjusted(35, 25, -35, -25).contains(box)) << text.toStdString();
            EXPECT_TRUE(std::ranges::none_of(taken, [&](const QRectF& other) {
                return other.intersects(box);
            })) << text.toStdString();
            taken.push_back(box);
            marks += text.count('@');
        }
    }
    // `words` has 50 marks. It stands once on each page as the company and three times in the
    // voucher; the rows add 100 and 50, then 2 and 40 × 50.
    EXPECT_EQ(marks, 50 * (pages.known() + 3) + 100 + 50 + 2 + 2000);
    // Once in the row and once in the total. The amount has twelve whole digits where the mask has
    // nine, and must still be shown in full.
    EXPECT_EQ(printed(voucher(words).over(rows)).join("").count("-999,999,999,999.99"), 2);
}

TEST(Pdf, AFailureLeavesTheFileAsItWas) {
    const ScratchFolder folder;
    EXPECT_THROW(print::write_pdf(movements(1), letterhead(), folder.filePath("missing/out.pdf")), Failure);

    const QString path = folder.filePath("out.pdf");
    write_file(path, "earlier");
    int readings = 0;
    const auto fails_when_painted = [&](std::size_t index) {
        // The first reading of row 150 succeeds and the second throws, so the failure comes after
        // the report has been gone through once. Other rows do not touch the counter.
        if (index == 150 && ++readings > 1) throw Failure("dañado");
        return movement(index);
    };
    EXPECT_THROW(print::write_pdf(movements_layout().over(200, fails_when_painted), letterhead(), path),
                 Failure);
    EXPECT_EQ(read_file(path), "earlier");
    // Also shows that no half-written file is left beside the earlier one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"out.pdf"});
}

} // namespace
