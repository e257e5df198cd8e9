/*
 * Asks for a folder in Qt's own dialog, extended to find typed paths through `Drive::resolve`.
 * `choose_folder` sets the dialog up, runs it and puts the result in the system's form;
 * `FolderDialog` steps in only when the user accepts.
 */
#include "common/ui/folder_choice.h"

#include "common/ui/arrange.h"
#include "common/ui/notice.h"

#include <QFileDialog>
#include <QLineEdit>

namespace {

class FolderDialog : public QFileDialog {
public:
    FolderDialog(QWidget* parent, const FolderQuestion& question)
        : QFileDialog(parent, question.caption), drive_(question.drive) {}

    void accept() override {
        // `fileNameEdit` is the name box inside Qt's dialog. The text is replaced before the base
        // class reads it, and only when it leads to a folder; otherwise Qt judges it as typed.
        if (auto* typed = findChild<QLineEdit*>("fileNameEdit");
            typed && !typed->text().trimmed().isEmpty()) {
            const QString found = drive_.resolve(typed->text(), directory().absolutePath());
            if (QFileInfo(found).isDir()) typed->setText(QDir::toNativeSeparators(found));
        }
        QFileDialog::accept();
    }

private:
    Drive drive_;
};

} // namespace

QString choose_folder(QWidget* parent, const FolderQuestion& question) {
    clear_notice();
    FolderDialog dialog(parent, question);
    dialog.setObjectName("folder_choice");
    // The system's own dialog speaks the system's language and has no room for the prompt.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setViewMode(QFileDialog::List); // the details of a folder come in English
    dialog.setDirectory(QFileInfo(question.start).isDir() ? question.start : QDir::currentPath());
    // Added as a new last row across all columns.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()); grid && !question.prompt.isEmpty())
        grid->addWidget(paragraph(question.prompt, "folder_prompt"), grid->rowCount(), 0, 1, -1);
    if (dialog.exec() != QDialog::Accepted) return {};

    const QString folder = dialog.selectedFiles().first();
    // A root such as `/` already ends in a separator and must not get a second.
    return QDir::toNativeSeparators(folder.endsWith('/') ? folder : folder + '/');
}
