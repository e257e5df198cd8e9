#pragma once

// What every test program has: an offscreen application, readable failure messages, scratch folders and
// the outside programs that judge our files.

#include "base/value.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);
QT_END_NAMESPACE
void PrintTo(const Number& number, std::ostream* out);
template <int N>
void PrintTo(const Decimal<N>& number, std::ostream* out) {
    PrintTo(Number{number}, out);
}

/// Removed with the object. Its name has a blank and an accent, so every test proves such paths.
class ScratchFolder : public QTemporaryDir {
public:
    ScratchFolder();
};

QString source_path(const QString& relative);
QString program_path(const QString& name);

QByteArray read_file(const QString& path);
void write_file(const QString& path, const QByteArray& bytes);

/// The program's standard output. The test fails unless it exits with 0.
QString output_of(const QString& program, const QStringList& arguments);
/// Runs the script under the system's Python, which has the independent readers.
QString python(const QString& script, const QStringList& arguments = {});
/// The text of a PDF file, laid out as on its pages, which are separated by form feeds.
QString pdf_text(const QString& path);
/// The rows and merges of a workbook's first sheet, then whatever the Python script prints. The script has
/// `sheet`, and `look('A1', ...)` to print the style of cells.
QString workbook_text(const QString& path, const QString& script = {});

MATCHER_P(HasText, part, "contains " + testing::PrintToString(QString(part))) {
    return arg.contains(part);
}
