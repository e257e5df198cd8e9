#include "platform/print/output/printing.h"

#include "base/failure.h"
#include "base/file_names.h"
#include "platform/dbf/disk.h"
#include "platform/print/output/page_choice.h"
#include "platform/print/output/preview_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>
#include <climits>

namespace print {
namespace {

/// The printer and the paper last chosen in this run.
struct Setup {
    QString printer_name;
    QPageSize paper{QPageSize::Letter};

    void apply(QPrinter& printer) const {
        if (!printer_name.isEmpty()) printer.setPrinterName(printer_name);
        printer.setPageSize(paper);
    }
    void remember(const QPrinter& printer) {
        if (!printer.printerName().isEmpty()) printer_name = printer.printerName();
        paper = printer.pageLayout().pageSize();
    }
};

Setup& setup() {
    static Setup chosen;
    return chosen;
}

/// Checks the file that the pages are to go to before anything is printed, from whatever presses Imprimir:
/// its button, its access key or Enter. The folder is found in any case, as everywhere a path is typed, so
/// that one typed under Caps Lock is not refused; the file's own name stays as typed, and one of another case
/// is never replaced unasked. Qt's own check of the file opens it, which a pipe at that name would block for
/// good and a link would follow, so the file is checked here without opening it and Qt checks the rest. The
/// pages are then written beside the name and put in its place.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
        if (auto* buttons = findChild<QDialogButtonBox*>()) {
            disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
            connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::confirm);
        }
        propose_own_folder();
    }

private:
    /// Qt proposes the file in the working folder when that lies in the home folder. It is the fiscal year's,
    /// which every user of the company may read and write, so the clerk's own documents folder is proposed.
    void propose_own_folder() {
        auto* typed = findChild<QLineEdit*>("filename");
        if (!typed || typed->text().isEmpty()) return;
        const QFileInfo proposed(QDir::fromNativeSeparators(typed->text()));
        if (QDir(proposed.absolutePath()) != QDir::current()) return;
        QString own = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (own.isEmpty() || !QFileInfo(own).isDir()) own = QDir::homePath();
        typed->setText(QDir::toNativeSeparators(QDir(own).filePath(proposed.fileName())));
    }

    void confirm() {
        const QPointer<QLineEdit> typed = findChild<QLineEdit*>("filename");
        const bool to_file = typed && typed->isEnabled();
        if (to_file && !file_may_be_written(*typed)) return;
        if (to_file) typed->setEnabled(false);
        if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
        if (typed) typed->setEnabled(true);
    }

    bool file_may_be_written(QLineEdit& typed) {
        QString path = QDir::fromNativeSeparators(typed.text());
        if (path.isEmpty()) return refuse("Escriba el nombre del archivo PDF.");
        if (QDir::isRelativePath(path)) path = QDir::home().filePath(path);
        QFileInfo file(QDir::cleanPath(path));
        if (!file.dir().exists()) {
            const QString folder = path_in(QDir::rootPath(), file.absolutePath());
            if (QFileInfo(folder).isDir()) file.setFile(QDir(folder).filePath(file.fileName()));
        }
        path = file.absoluteFilePath();
        typed.setText(QDir::toNativeSeparators(path));
        if (!file.dir().exists())
            return refuse("No existe la carpeta " + QDir::toNativeSeparators(file.absolutePath()) + ".");
        if (dbf::is_link(path) || file.isDir()) return refuse(dbf::not_plain_file(path).text());
        if (!file.exists()) return true;
        QMessageBox question(QMessageBox::Question, windowTitle(),
                             "El archivo " + QDir::toNativeSeparators(path) +
                                 " ya existe.\n¿Desea reemplazarlo?",
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setTextFormat(Qt::PlainText);
        question.setDefaultButton(QMessageBox::No);
        return question.exec() == QMessageBox::Yes;
    }

    bool refuse(const QString& why) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), why, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
};

/// Told how many of how many pages are done; false stops the job.
using Progress = std::function<bool(int done, int of)>;

QPageLayout::Orientation orientation_of(const Report& report) {
    return report.paper == Paper::portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

/// The indexes of the pages in `ranges`, or of all if there are no ranges; nothing if stopped.
std::optional<std::vector<int>> pages_in(Pages& pages, const QPageRanges& ranges, const Progress& progress) {
    std::vector<int> chosen;
    for (int index = 0; (ranges.isEmpty() || index < ranges.lastPage()) && pages.reach(index); ++index) {
        if (ranges.isEmpty() || ranges.contains(index + 1)) chosen.push_back(index);
        if (!progress(0, 1)) return std::nullopt;
    }
    if (chosen.empty())
        throw Failure(
            QString("No hay nada que imprimir: el reporte termina en la página %1.").arg(pages.known()));
    return chosen;
}

/// False if stopped, or if the device takes no more pages.
bool paint(const Pages& pages, const std::vector<int>& chosen, QPainter& painter, QPagedPaintDevice& device,
           const Progress& progress) {
    int done = 0;
    for (const int index : chosen) {
        if (!progress(done, static_cast<int>(chosen.size()))) return false;
        if (done++ > 0 && !device.newPage()) return false;
        pages.page(index).paint(painter, QRectF(0, 0, device.width(), device.height()));
    }
    return true;
}

/// Gathers what is written in a file beside `path`, which takes the place of `path` at commit(): a link in
/// that place is replaced, never written through, and a failure leaves what was there.
class DraftDevice final : public QIODevice {
public:
    explicit DraftDevice(const QString& path) : path_(path), draft_(dbf::temporary_beside(path)) {
        open(QIODevice::WriteOnly);
    }

    bool commit() {
        try {
            if (!spill()) return false;
            draft_.install_as(path_);
            return true;
        } catch (const Failure&) {
            return false;
        }
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        pending_.append(data, size);
        return pending_.size() < spill_size || spill() ? size : -1;
    }

private:
    static constexpr qsizetype spill_size = 1 << 16;

    bool spill() {
        try {
            draft_.write(written_, std::string_view(pending_.constData(), pending_.size()));
        } catch (const Failure&) {
            return false;
        }
        written_ += pending_.size();
        pending_.clear();
        return true;
    }

    QString path_;
    dbf::TemporaryFile draft_;
    QByteArray pending_;
    qint64 written_ = 0;
};

void to_file(const Pages& pages, const std::vector<int>& chosen, const QPageLayout& paper,
             const QString& path, const Progress& progress) {
    const Failure unwritable("No se pudo escribir el archivo " + QDir::toNativeSeparators(path));
    std::optional<DraftDevice> file;
    try {
        file.emplace(path);
    } catch (const Failure&) {
        throw unwritable;
    }
    QPdfWriter writer(&*file);
    writer.setTitle(pages.report().title);
    writer.setPageLayout({paper.pageSize(), paper.orientation(), {}});
    QPainter painter;
    if (!painter.begin(&writer)) throw unwritable;
    if (!paint(pages, chosen, painter, writer, progress)) return;
    if (!painter.end() || !file->commit()) throw unwritable;
}

void to_paper(const Pages& pages, const std::vector<int>& chosen, QPrinter& printer,
              const Progress& progress) {
    const Failure unreachable("No se pudo imprimir en la impresora " + printer.printerName());
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) throw unreachable;
    try {
        if (!paint(pages, chosen, painter, printer, progress) && printer.printerState() != QPrinter::Error)
            printer.abort();
    } catch (...) {
        printer.abort();
        throw;
    }
    painter.end();
    if (printer.printerState() == QPrinter::Error) throw unreachable;
}

void run_job(Pages& pages, QPrinter& printer, const Progress& progress) {
    auto chosen = pages_in(pages, take_page_choice(printer), progress);
    if (!chosen) return;
    if (printer.pageOrder() == QPrinter::LastPageFirst) std::ranges::reverse(*chosen);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return to_file(pages, *chosen, printer.pageLayout(), printer.outputFileName(), progress);

    std::vector<int> sheets;
    for (int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copies > 0; --copies)
        sheets.insert(sheets.end(), chosen->begin(), chosen->end());
    to_paper(pages, sheets, printer, progress);
}

} // namespace

void preview(const Report& report, const Letterhead& letterhead, QWidget* parent) {
    PreviewWindow(report, letterhead, parent).run();
}

void offer_to_printer(const Report& report, const Letterhead& letterhead, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    setup().apply(printer);
    printer.setPageOrientation(orientation_of(report));
    printer.setDocName(report.name);
    PrintDialog dialog(&printer, parent);
    allow_page_lists(dialog);
    if (dialog.exec() != QDialog::Accepted) return;
    setup().remember(printer);

    // Appears only if the job lasts. Until then no events are handled, so no click can reach the screen.
    QProgressDialog window("Imprimiendo...", "Cancelar", 0, 1, parent);
    window.setWindowTitle(report.title);
    window.setWindowModality(Qt::ApplicationModal);
    window.setMinimumDuration(INT_MAX);
    window.setValue(0);
    const QDeadlineTimer patience(1000);
    Pages pages(report, letterhead);
    run_job(pages, printer, [&](int done, int of) {
        if (window.wasCanceled()) return false;
        if (!patience.hasExpired()) return true;
        window.show();
        window.setMaximum(of);
        window.setValue(done);
        QCoreApplication::processEvents();
        return true;
    });
}

void write_pdf(const Report& report, const Letterhead& letterhead, const QString& path) {
    const Progress go_on = [](int, int) { return true; };
    Pages pages(report, letterhead);
    const QPageLayout paper(QPageSize(QPageSize::Letter), orientation_of(report), {});
    to_file(pages, *pages_in(pages, {}, go_on), paper, path, go_on);
}

void set_up_printer(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    setup().apply(printer);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() == QDialog::Accepted) setup().remember(printer);
}

} // namespace print
