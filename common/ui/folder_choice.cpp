#include "common/ui/folder_choice.h"

#include "common/ui/arrange.h"
#include "common/ui/notice.h"

#include <QFileDialog>

QString choose_folder(QWidget* parent, const FolderQuestion& question) {
    clear_notice();
    QFileDialog dialog(parent, question.caption);
    dialog.setObjectName("folder_choice");
    // The system's own dialog speaks the system's language and has no room for the prompt.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setViewMode(QFileDialog::List); // the details of a folder come in English
    dialog.setDirectory(QFileInfo(question.start).isDir() ? question.start : QDir::currentPath());
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()); grid && !question.prompt.isEmpty())
        grid->addWidget(paragraph(question.prompt, "folder_prompt"), grid->rowCount(), 0, 1, -1);
    if (dialog.exec() != QDialog::Accepted) return {};

    const QString folder = dialog.selectedFiles().first();
    return QDir::toNativeSeparators(folder.endsWith('/') ? folder : folder + '/');
}
