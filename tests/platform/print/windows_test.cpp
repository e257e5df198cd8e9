#include "base/failure.h"
#include "platform/print/output/page_choice.h"
#include "platform/print/output/preview_window.h"
#include "platform/print/output/printing.h"
#include "tests/platform/print/samples.h"
#include "tests/support/support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

/// Runs `steps` on the modal window that is about to open.
template <class Window>
void when_open(std::function<void(Window&)> steps) {
    QTimer::singleShot(0, [steps] {
        auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        steps(*window);
    });
}

TEST(Preview, PagesAreTurnedByKeysButtonsAndNumber) {
    const print::Report report = movements(700);
    const int count = print::Pages(report, letterhead()).known();
    when_open<print::PreviewWindow>([&](auto& window) {
        const QWidget& dialog = window;
        auto* number = dialog.findChild<QSpinBox*>("page_number");
        auto* next = dialog.findChild<QAbstractButton*>("next_page");
        const auto after = [&](Qt::Key key) {
            QTest::keyClick(dialog.focusWidget(), key);
            return number->value();
        };
        EXPECT_EQ(dialog.objectName(), "report_preview");
        EXPECT_EQ(window.report().name, "movements");
        EXPECT_EQ(dialog.findChild<QLabel*>("page_count")->text(), QString("de %1").arg(count));

        EXPECT_EQ(after(Qt::Key_PageUp), 1);
        EXPECT_EQ(after(Qt::Key_PageDown), 2);
        EXPECT_EQ(after(Qt::Key_End), count);
        EXPECT_FALSE(next->isEnabled());
        EXPECT_EQ(after(Qt::Key_Home), 1);
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(number->value(), 2);

        number->setFocus();
        for (const auto& [typed, reached] : {std::pair{"5", 5}, {"9999", count}}) {
            number->selectAll();
            QTest::keyClicks(number, typed);
            EXPECT_EQ(after(Qt::Key_Return), reached);
        }
        EXPECT_EQ(after(Qt::Key_PageUp), count - 1);

        after(Qt::Key_Plus);
        EXPECT_EQ(dialog.findChild<QComboBox*>("zoom")->currentText(), "150 %");
        EXPECT_TRUE(dialog.isVisible());
        after(Qt::Key_Escape);
    });
    print::preview(report, letterhead(), nullptr);
}

TEST(Preview, TheFirstPageOfAHugeReportReadsOnlyItsOwnRows) {
    std::size_t furthest = 0;
    const auto watched = [&](std::size_t index) {
        furthest = std::max(furthest, index);
        return movement(index);
    };
    print::PreviewWindow window(movements_layout().over(1'000'000, watched), letterhead(), nullptr);
    window.grab();
    EXPECT_LT(furthest, 100);
}

TEST(Preview, AnUnreadableRowClosesTheWindowAndReachesTheCaller) {
    const auto damaged = [](std::size_t index) {
        if (index == 500) throw Failure("dañado");
        return movement(index);
    };
    const print::Report report = movements_layout().over(100'000, damaged);
    EXPECT_THROW(print::preview(report, letterhead(), nullptr), Failure); // while counting pages

    when_open<QDialog>([](QDialog& window) { QTest::keyClick(&window, Qt::Key_End); });
    EXPECT_THROW(print::preview(report, letterhead(), nullptr), Failure);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

/// Answers the printer dialog with a file and, unless `first` is 0, a range of pages.
void print_to(const QString& path, const print::Report& report, int first = 0, int last = 0) {
    when_open<QPrintDialog>([=](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(path);
        if (first > 0) {
            dialog.printer()->setPrintRange(QPrinter::PageRange);
            dialog.printer()->setFromTo(first, last);
        }
        dialog.done(QDialog::Accepted);
    });
    print::offer_to_printer(report, letterhead(), nullptr);
}

TEST(Printer, PrintsTheSamePagesAsThePdfOrThoseAskedFor) {
    const ScratchFolder folder;
    const QString path = folder.filePath("printed.pdf");
    auto layout = movements_layout();
    layout.paper = print::Paper::landscape;
    const print::Report report = layout.over(200, movement);
    print::write_pdf(report, letterhead(), folder.filePath("written.pdf"));
    const QString written = pdf_text(folder.filePath("written.pdf"));

    print_to(path, report);
    EXPECT_EQ(pdf_text(path), written);
    EXPECT_THAT(output_of("pdfinfo", {path}), HasText("792 x 612"));

    print_to(path, report, 2, 3);
    EXPECT_EQ(pdf_text(path).split('\f', Qt::SkipEmptyParts), written.split('\f').mid(1, 2));

    EXPECT_THROW(print_to(path, report, 500, 600), Failure);
    EXPECT_THROW(print_to(folder.filePath("missing/printed.pdf"), report), Failure);
}

/// Types a file and, unless `pages` is empty, a list of pages into the printer dialog, and accepts it as its
/// button does. A complaint of the dialog's own is closed, and the dialog with it.
void type_into_dialog(const QString& path, const print::Report& report, const QString& pages = {}) {
    when_open<QPrintDialog>([=](QPrintDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->count() - 1); // the PDF file, whatever printers there are
        dialog.findChild<QLineEdit*>("filename")->setText(path);
        if (!pages.isEmpty()) {
            dialog.findChild<QAbstractButton*>("pagesRadioButton")->setChecked(true);
            dialog.findChild<QLineEdit*>("pagesLineEdit")->setText(pages);
        }
        QTimer::singleShot(0, &dialog, [&dialog] {
            if (auto* complaint = dialog.findChild<QMessageBox*>()) complaint->close();
        });
        dialog.accept();
        if (dialog.isVisible()) dialog.reject();
    });
    print::offer_to_printer(report, letterhead(), nullptr);
}

TEST(Printer, TheDialogTakesAListOfPages) {
    const ScratchFolder folder;
    const QString path = folder.filePath("some.pdf");
    type_into_dialog(path, movements(400), "2,5-6");
    const QString text = pdf_text(path);
    EXPECT_EQ(text.count("Página "), 3);
    EXPECT_THAT(text, testing::AllOf(HasText("Página 2 "), HasText("Página 5 "), HasText("Página 6 ")));
}

TEST(Printer, AFileTypedInCapitalsGoesToTheFolderThatItNamesUnderItsOwnName) {
    const ScratchFolder folder;
    write_file(folder.filePath("reporte.pdf"), "anterior");
    type_into_dialog(folder.filePath("reporte.pdf").toUpper(), movements(3));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files),
                testing::UnorderedElementsAre("REPORTE.PDF", "reporte.pdf"));
    EXPECT_THAT(pdf_text(folder.filePath("REPORTE.PDF")), HasText("Página 1 "));
    EXPECT_EQ(read_file(folder.filePath("reporte.pdf")), "anterior");
}

/// Keeps the options of a job, as the printers of CUPS do.
struct QueuedPrinter : QPrinter {
    struct Engine : QPrintEngine {
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { values[key] = value; }
        QVariant property(PrintEnginePropertyKey key) const override { return values.value(key); }
        bool newPage() override { return true; }
        bool abort() override { return true; }
        int metric(PaintDeviceMetric) const override { return 1; }
        PrinterState printerState() const override { return Idle; }

        QHash<int, QVariant> values;
    } engine;

    QueuedPrinter() { setEngines(&engine, nullptr); }
};

TEST(Printer, AListOfPagesIsNotAppliedAgainByThePrintSystem) {
    constexpr int job_options = 0xfe00;
    QueuedPrinter printer;
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString("2,5-6"));
    printer.engine.values[job_options] = QStringList{"page-ranges", "2,5-6", "page-set", "odd"};

    EXPECT_EQ(print::take_page_choice(printer).toString(), "2,5-6");
    EXPECT_EQ(printer.engine.values[job_options].toStringList(), (QStringList{"page-set", "odd"}));
}

TEST(Printer, ALongJobShowsItsProgressAndCanBeStopped) {
    const ScratchFolder folder;
    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [] {
        if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    clerk.start(10);
    print_to(folder.filePath("long.pdf"), movements(2'000'000));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

TEST(Printer, CancellingReadsAndPrintsNothing) {
    const auto unread = [](std::size_t) -> Movement { throw Failure("leído"); };
    when_open<QPrintDialog>([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_NO_THROW(print::offer_to_printer(movements_layout().over(10, unread), letterhead(), nullptr));
}

} // namespace
