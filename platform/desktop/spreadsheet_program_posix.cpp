#include "platform/desktop/search_path.h"
#include "platform/desktop/spreadsheet_program.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

namespace desktop {
namespace {

constexpr char workbook_type[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

/// The path of the desktop entry of the default application for workbooks, or nothing.
QString default_entry() {
    const QString tool = find_on_search_path("xdg-mime");
    if (tool.isEmpty()) return {};
    QProcess query;
    query.start(tool, {"query", "default", workbook_type});
    if (!query.waitForFinished(3000)) return {};
    const QString name = QString::fromLocal8Bit(query.readLine()).trimmed();
    return name.isEmpty() ? QString{} : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
}

/// The keys of the entry's first group; later groups are its further actions.
QHash<QString, QString> keys_of(const QString& entry) {
    QHash<QString, QString> keys;
    QFile file{entry};
    if (entry.isEmpty() || !file.open(QIODevice::ReadOnly)) return keys;
    int groups = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('[') && ++groups > 1) break;
        keys.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
    return keys;
}

/// The default application's command, word by word, with `file_argument` where the file goes.
QStringList default_command(const QString& file_argument) {
    const auto keys = keys_of(default_entry());
    // A workbook is also a zip file, so a desktop without a spreadsheet program offers its archiver.
    const QStringList types = keys["MimeType"].split(';');
    if (types.contains("application/zip") && !types.contains(workbook_type)) return {};

    QStringList command;
    for (const QString& word : QProcess::splitCommand(keys["Exec"])) {
        if (word.toLower() == "%f" || word.toLower() == "%u")
            command << file_argument;
        else if (!word.startsWith('%'))
            command << word;
    }
    if (!command.isEmpty() && !command.contains(file_argument)) command << file_argument;
    return command;
}

} // namespace

std::optional<SpreadsheetProgram> SpreadsheetProgram::find() {
    QList<QStringList> commands{default_command(workbook_argument)};
    for (const char* known : {"localc", "libreoffice", "soffice", "gnumeric", "calligrasheets"})
        commands << QStringList{known, workbook_argument};
    for (const QStringList& command : commands) {
        const QString program = command.isEmpty() ? QString{} : find_on_search_path(command.first());
        if (!program.isEmpty()) return SpreadsheetProgram{program, command.mid(1)};
    }
    return std::nullopt;
}

} // namespace desktop
