#pragma once

#include <QStringList>
#include <functional>
#include <optional>

namespace desktop {

/// The program with which this desktop opens .xlsx workbooks.
class SpreadsheetProgram {
public:
    /// Nothing when none is installed. Each operating system has its own file for this.
    static std::optional<SpreadsheetProgram> find();

    /// Has `write` make the workbook `name`.xlsx at the path it is given, in a new folder that only this
    /// user can enter, and opens it. The file is read-only, so that saving it asks for a name, and stays
    /// for as long as the system keeps temporary files. After a Failure nothing is left.
    void open_new(const QString& name, const std::function<void(const QString& path)>& write) const;

private:
    /// The argument that stands for the workbook's path.
    static constexpr char workbook_argument[] = "%f";

    SpreadsheetProgram(QString program, QStringList arguments)
        : program_(std::move(program)), arguments_(std::move(arguments)) {}

    QString program_;
    QStringList arguments_;
};

} // namespace desktop
