/*
 * Drives the preview and the printer dialog as a user would, with keys, clicks and typed text,
 * then looks at the files that result. The calls under test block while their window is open, so
 * when_open() must be called first: it queues the steps that will run inside the window and close
 * it. print_to() accepts the printer dialog directly, while type_into_dialog() fills in its fields
 * and presses its button, which brings the dialog's own checks and messages into play.
 */
#include "base/failure.h"
#include "platform/dbf/disk.h"
#include "platform/print/output/page_choice.h"
#include "platform/print/output/preview_window.h"
#include "platform/print/output/printing.h"
#include "tests/platform/print/samples.h"
#include "tests/support/support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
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
#include <sys/stat.h>

namespace {

/// Runs `steps` on the modal window that is about to open.
template <class Window>
void when_open(std::function<void(Window&)> steps) {
    // A timer of 0 fires once an event loop runs, which here is that of the modal window. The
    // steps are copied into it, but what they capture by reference must last until the blocking
    // call returns. A window of another type fails the test before the steps touch it.
    QTimer::singleShot(0, [steps] {
        auto* window = dynamic_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        steps(*window);
    });
}

TEST(Preview, PagesAreTurnedByKeysButtonsAndNumber) {
    const print::Report report = movements(700);
    // Counted by separate Pages over the same report, so the window's own count is checked against
    // something outside it.
    const int count = print::Pages(report, letterhead()).known();
    when_open<print::PreviewWindow>([&](auto& window) {
        const QWidget& dialog = window;
        auto* number = dialog.findChild<QSpinBox*>("page_number");
        auto* next = dialog.findChild<QAbstractButton*>("next_page");
        const auto after = [&](Qt::Key key) {
            // The key goes to the widget that has the focus, as from a keyboard, so the shortcuts
            // must work wherever the focus stands.
            QTest::keyClick(dialog.focusWidget(), key);
            return number->value();
        };
        EXPECT_EQ(dialog.objectName(), "report_preview");
        EXPECT_EQ(window.report().name, "movements");
        EXPECT_EQ(dialog.findChild<QLabel*>("page_count")->text(), QString("de %1").arg(count));

        // On the first page there is nowhere to go back to, and the number stays at 1.
        EXPECT_EQ(after(Qt::Key_PageUp), 1);
        EXPECT_EQ(after(Qt::Key_PageDown), 2);
        EXPECT_EQ(after(Qt::Key_End), count);
        EXPECT_FALSE(next->isEnabled());
        EXPECT_EQ(after(Qt::Key_Home), 1);
        QTest::mouseClick(next, Qt::LeftButton);
        EXPECT_EQ(number->value(), 2);

        number->setFocus();
        for (const auto& [typed, reached] : {std::pair{"5", 5}, {"9999", count}}) {
            // The old number is selected so that typing replaces it; otherwise the digits would be
            // added to it. A number past the end, such as 9999, leads to the last page.
            number->selectAll();
            QTest::keyClicks(number, typed);
            EXPECT_EQ(after(Qt::Key_Return), reached);
        }
        // The loop ended on the last page, so one step back is count - 1.
        EXPECT_EQ(after(Qt::Key_PageUp), count - 1);

        after(Qt::Key_Plus);
        EXPECT_EQ(dialog.findChild<QComboBox*>("zoom")->currentText(), "150 %");
        // Return was pressed in the number field above and must not have closed the dialog.
        EXPECT_TRUE(dialog.isVisible());
        // Ends the blocking preview() below.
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
    // grab() paints the window without an event loop, so the rows counted are those read by the
    // constructor and the first painting, out of a million.
    window.grab();
    EXPECT_LT(furthest, 100);
}

TEST(Preview, AnUnreadableRowClosesTheWindowAndReachesTheCaller) {
    const auto damaged = [](std::size_t index) {
        if (index == 500) throw Failure("dañado");
        return movement(index);
    };
    // The row source has no state, so row 500 fails again in the second preview of this same
    // report.
    const print::Report report = movements_layout().over(100'000, damaged);
    EXPECT_THROW(print::preview(report, letterhead(), nullptr), Failure); // while counting pages

    // The way to the last page leads past row 500, so this time the failure starts from a key
    // press inside the window.
    when_open<QDialog>([](QDialog& window) { QTest::keyClick(&window, Qt::Key_End); });
    EXPECT_THROW(print::preview(report, letterhead(), nullptr), Failure);
    // A waiting cursor must be taken back even when the failure cuts the work short.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

/// Answers the printer dialog with a file and, unless `first` is 0, a range of pages.
void print_to(const QString& path, const print::Report& report, int first = 0, int last = 0) {
    when_open<QPrintDialog>([=](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(path);
        // With `first` at 0 the printer keeps its own range, which prints the whole report.
        if (first > 0) {
            dialog.printer()->setPrintRange(QPrinter::PageRange);
            dialog.printer()->setFromTo(first, last);
        }
        // Ends the dialog directly, without its button.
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
    // Letter paper on its side: 11 by 8.5 inches at 72 points to the inch.
    EXPECT_THAT(output_of("pdfinfo", {path}), HasText("792 x 612"));

    print_to(path, report, 2, 3);
    // Pages 2 and 3 are the pieces at 1 and 2, since the list counts from 0.
    EXPECT_EQ(pdf_text(path).split('\f', Qt::SkipEmptyParts), written.split('\f').mid(1, 2));

    // A range wholly past the end is a failure and not an empty file.
    EXPECT_THROW(print_to(path, report, 500, 600), Failure);
    EXPECT_THROW(print_to(folder.filePath("missing/printed.pdf"), report), Failure);
}

/// The ways in which a clerk presses Imprimir here; its access key is pressed through the screens, whose
/// dialog speaks Spanish.
enum class Press { button, enter };

/// Chooses the PDF file in the printer dialog, types `path` and, unless `pages` is empty, a list of pages,
/// and presses Imprimir. A message that the dialog shows is answered with `answer` and its text given back;
/// a dialog that stays open after it is then cancelled.
QString type_into_dialog(const QString& path, const print::Report& report, Press press = Press::button,
                         const QString& pages = {}, QMessageBox::StandardButton answer = QMessageBox::Ok) {
    QString said;
    // `said` is taken by reference to carry the answer out; the rest is copied.
    when_open<QPrintDialog>([=, &said](QPrintDialog& dialog) {
        // The fields are found by the object names that Qt's own dialog gives them.
        auto* printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->count() - 1); // the PDF file, whatever printers there are
        auto* typed = dialog.findChild<QLineEdit*>("filename");
        typed->setText(path);
        if (!pages.isEmpty()) {
            dialog.findChild<QAbstractButton*>("pagesRadioButton")->setChecked(true);
            dialog.findChild<QLineEdit*>("pagesLineEdit")->setText(pages);
        }
        // Queued before the press, because a message box blocks inside it; the timer then fires in
        // the loop of that box. With no box it does nothing and `said` stays empty. The dialog is
        // given as context, so the timer does not fire after the dialog is gone.
        QTimer::singleShot(0, &dialog, [&dialog, &said, answer] {
            auto* box = dialog.findChild<QMessageBox*>();
            if (!box) return;
            said = box->text();
            if (auto* button = box->button(answer)) QTest::mouseClick(button, Qt::LeftButton);
        });
        auto* imprimir = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        switch (press) {
        case Press::button: QTest::mouseClick(imprimir, Qt::LeftButton); break;
        case Press::enter: QTest::keyClick(typed, Qt::Key_Return); break;
        }
        // A refused name leaves the dialog open, and offer_to_printer() would wait for good.
        if (dialog.isVisible()) dialog.reject();
    });
    print::offer_to_printer(report, letterhead(), nullptr);
    return said;
}

TEST(Printer, TheDialogTakesAListOfPages) {
    const ScratchFolder folder;
    const QString path = folder.filePath("some.pdf");
    type_into_dialog(path, movements(400), Press::button, "2,5-6");
    const QString text = pdf_text(path);
    EXPECT_EQ(text.count("Página "), 3);
    // The blank after the number keeps "Página 2 " from matching page 20.
    EXPECT_THAT(text, testing::AllOf(HasText("Página 2 "), HasText("Página 5 "), HasText("Página 6 ")));
}

TEST(Printer, AFileTypedInCapitalsGoesToTheFolderThatItNamesUnderItsOwnNameByEveryRoad) {
    for (const Press press : {Press::button, Press::enter}) {
        SCOPED_TRACE(static_cast<int>(press));
        // A new folder for each press: in a used one ENTRADA1.PDF would already exist and bring up
        // the question about replacing it.
        const ScratchFolder folder;
        ASSERT_TRUE(QDir(folder.path()).mkdir("salidas"));
        write_file(folder.filePath("salidas/entrada1.pdf"), "anterior");
        // The whole path is in capitals, the scratch folder's part too. The folders must be found
        // in spite of that, while the file name is taken as typed; entrada1.pdf is then another
        // file, and no question is asked.
        EXPECT_EQ(type_into_dialog(folder.filePath("salidas/entrada1.pdf").toUpper(), movements(3), press),
                  "");
        const QDir salidas(folder.filePath("salidas"));
        EXPECT_THAT(salidas.entryList(QDir::Files),
                    testing::UnorderedElementsAre("ENTRADA1.PDF", "entrada1.pdf"));
        EXPECT_THAT(pdf_text(salidas.filePath("ENTRADA1.PDF")), HasText("Página 1 "));
        EXPECT_EQ(read_file(salidas.filePath("entrada1.pdf")), "anterior");
    }
}

TEST(Printer, TheDialogNeitherOpensNorFollowsWhatStandsAtTheNameAndAsksBeforeReplacingAFile) {
    const ScratchFolder folder;
    const QString outside = folder.filePath("ajeno.pdf");
    const auto planted = [&](const QString& kind) {
        const QString name = folder.filePath(kind + ".pdf");
        if (kind == "tuberia") {
            // Opening a pipe waits for somebody at its other end, so a dialog that opened this
            // name would hang.
            EXPECT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        } else if (kind == "enlace_roto") {
            // The target does not exist; writing through the link would create it, which the check
            // of `outside` would show.
            EXPECT_TRUE(QFile::link(outside, name));
        }
        if (kind == "enlace") {
            write_file(folder.filePath("otro.pdf"), "de otro");
            EXPECT_TRUE(QFile::link(folder.filePath("otro.pdf"), name));
        }
        if (kind == "carpeta") {
            EXPECT_TRUE(QDir(folder.path()).mkdir(name));
        }
        return name;
    };
    for (const QString kind : {"tuberia", "enlace_roto", "enlace", "carpeta"}) {
        SCOPED_TRACE(kind.toStdString());
        const QString name = planted(kind);
        // The same refusal is due for all four kinds, by button and by Return. The second press
        // also shows that the first left the name as it was.
        for (const Press press : {Press::button, Press::enter})
            EXPECT_EQ(type_into_dialog(name, movements(3), press), dbf::not_plain_file(name).text());
        // Both kinds of link must still be links, not replaced by a plain file.
        EXPECT_EQ(QFileInfo(name).isSymLink(), kind.startsWith("enlace"));
    }
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_EQ(read_file(folder.filePath("otro.pdf")), "de otro");
    EXPECT_EQ(QFileInfo(folder.filePath("tuberia.pdf")).isFile(), false);

    const QString earlier = folder.filePath("anterior.pdf");
    write_file(earlier, "anterior");
    const QString question =
        "El archivo " + QDir::toNativeSeparators(earlier) + " ya existe.\n¿Desea reemplazarlo?";
    // One file serves both answers: No must leave it whole for the question to come up again, and
    // Yes then replaces it.
    EXPECT_EQ(type_into_dialog(earlier, movements(3), Press::button, {}, QMessageBox::No), question);
    EXPECT_EQ(read_file(earlier), "anterior");
    EXPECT_EQ(type_into_dialog(earlier, movements(3), Press::enter, {}, QMessageBox::Yes), question);
    EXPECT_THAT(pdf_text(earlier), HasText("Página 1 "));

    EXPECT_EQ(type_into_dialog("", movements(3)), "Escriba el nombre del archivo PDF.");
    EXPECT_EQ(type_into_dialog(folder.filePath("falta/reporte.pdf"), movements(3)),
              "No existe la carpeta " + QDir::toNativeSeparators(folder.filePath("falta")) + ".");
}

/// Keeps the options of a job, as the printers of CUPS do.
struct QueuedPrinter : QPrinter {
    // Stores whatever is set and gives it back, with an invalid value for a key not set. Nothing
    // is painted, so the other answers are constants.
    struct Engine : QPrintEngine {
        void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { values[key] = value; }
        QVariant property(PrintEnginePropertyKey key) const override { return values.value(key); }
        bool newPage() override { return true; }
        bool abort() override { return true; }
        int metric(PaintDeviceMetric) const override { return 1; }
        PrinterState printerState() const override { return Idle; }

        QHash<int, QVariant> values;
    } engine;

    // setEngines() is protected in QPrinter, hence the derived type. The call stands in the body
    // because `engine` is built after the base.
    QueuedPrinter() { setEngines(&engine, nullptr); }
};

TEST(Printer, AListOfPagesIsNotAppliedAgainByThePrintSystem) {
    constexpr int job_options = 0xfe00;
    QueuedPrinter printer;
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString("2,5-6"));
    // Options stand as name and value in turn, so a name must be removed together with the value
    // after it.
    printer.engine.values[job_options] = QStringList{"page-ranges", "2,5-6", "page-set", "odd"};

    EXPECT_EQ(print::take_page_choice(printer).toString(), "2,5-6");
    // If the option stayed, the print system would choose again from a job of three pages: "2,5-6"
    // would leave just its second, which is page 5 of the report. Other options must survive.
    EXPECT_EQ(printer.engine.values[job_options].toStringList(), (QStringList{"page-set", "odd"}));
}

TEST(Printer, ALongJobShowsItsProgressAndCanBeStopped) {
    const ScratchFolder folder;
    QTimer clerk;
    // Ticks until the progress window is the active one; the printer dialog is no QProgressDialog
    // and is passed over. That dialog is answered by print_to().
    QObject::connect(&clerk, &QTimer::timeout, [] {
        if (auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    clerk.start(10);
    // Two million rows, so that the job is still running when the clerk presses the button.
    print_to(folder.filePath("long.pdf"), movements(2'000'000));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

TEST(Printer, CancellingReadsAndPrintsNothing) {
    // The return type is written out because a body that just throws would otherwise give void.
    const auto unread = [](std::size_t) -> Movement { throw Failure("leído"); };
    when_open<QPrintDialog>([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_NO_THROW(print::offer_to_printer(movements_layout().over(10, unread), letterhead(), nullptr));
}

// With the tree under the clerk's home, the working folder is a shared fiscal year's: the PDF is proposed in
// the clerk's own folder.
TEST(Printer, ThePdfIsProposedInTheClerksOwnFolderNotTheWorkingOne) {
    const ScratchFolder home;
    const QByteArray earlier = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    QDir(home.path()).mkpath("PEL-VURV/01-EMPRE/2016");
    // The working folder lies under the home folder, so a proposal there would also begin with the
    // home path; the last check tells the two apart.
    const dbf::InFolder in_year(home.filePath("PEL-VURV/01-EMPRE/2016"));
    QString proposed;
    when_open<QPrintDialog>([&](QPrintDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->count() - 1);
        proposed = QDir::fromNativeSeparators(dialog.findChild<QLineEdit*>("filename")->text());
        dialog.reject();
    });
    print::offer_to_printer(movements(3), letterhead(), nullptr);
    // The environment belongs to the whole process, so HOME is put back for the tests that follow.
    qputenv("HOME", earlier);
    EXPECT_FALSE(proposed.isEmpty());
    EXPECT_THAT(proposed.toStdString(), testing::StartsWith(home.path().toStdString()));
    EXPECT_THAT(proposed.toStdString(), testing::Not(testing::HasSubstr("PEL-VURV")));
}

} // namespace
