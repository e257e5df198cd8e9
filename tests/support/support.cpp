/*
 * Helpers shared by the tests: printers for failure messages, scratch folders, whole-file reading
 * and writing, and runs of outside programs. The PDF and workbook readers go through output_of,
 * which fails the test when a program does not end well, yet still returns what it printed.
 */
#include "tests/support/support.h"

#include <QDir>
#include <QProcess>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QDate& date, std::ostream* out) {
    *out << date_text(date).toStdString();
}

void PrintTo(const Number& number, std::ostream* out) {
    *out << number.text().toStdString();
}

// Qt replaces the six X with characters that make the name unique.
ScratchFolder::ScratchFolder() : QTemporaryDir(QDir::temp().filePath("almacén de prueba XXXXXX")) {}

QString source_path(const QString& relative) {
    return QDir(SOURCE_FOLDER).filePath(relative);
}

QString program_path(const QString& name) {
    return QDir(PROGRAMS_FOLDER).filePath(name);
}

QByteArray read_file(const QString& path) {
    QFile file(path);
    // ASSERT needs a function returning void, so a file that can't be opened fails the test here
    // and the read goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit. A program that cannot be started, crashes or exits with another
    // code counts as failed.
    const bool succeeded = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
                           process.exitCode() == 0;
    EXPECT_TRUE(succeeded) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString python(const QString& script, const QStringList& arguments) {
    return output_of("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments);
}

QString pdf_text(const QString& path) {
    return output_of("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
}

QString workbook_text(const QString& path, const QString& script) {
    // A row prints as its number and its cells, such as 3:'Total'|5, with empty cells at the end
    // dropped. The caller's script is appended, so it can use what is defined here.
    return python(R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
def text(cell):
    if cell.value is None: return ''
    return f'{cell.value:%Y-%m-%d}' if cell.is_date else repr(cell.value) if cell.data_type != 'f' else 'FORMULA'
def look(*names):
    for name in names:
        cell = sheet[name]
        colour = cell.font.color.rgb[2:] if cell.font.color.type == 'rgb' else None
        print(name, *filter(None, [cell.font.b and 'bold', int(cell.font.sz), colour,
              cell.fill.fill_type and 'on ' + cell.fill.fgColor.rgb[2:], cell.border.bottom.style,
              cell.alignment.horizontal, cell.alignment.vertical, cell.number_format]))
for row in sheet.iter_rows(min_row=1): print(row[0].row, '|'.join(map(text, row)).rstrip('|'), sep=':')
print(*sorted(map(str, sheet.merged_cells.ranges)))
)" + script,
                  {path})
        .trimmed();
}
