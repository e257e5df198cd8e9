#pragma once

#include <QSaveFile>

namespace sheet {

/// A file that takes the place of an earlier one only when it is complete. Whatever goes wrong is a
/// Failure with the path, and leaves the earlier file as it was.
class OutputFile {
public:
    explicit OutputFile(const QString& path);

    qint64 size() const { return file_.pos(); }
    void append(const QByteArray& bytes);
    void overwrite(qint64 offset, const QByteArray& bytes);
    void commit();

    [[noreturn]] void fail() const;

private:
    QSaveFile file_;
};

} // namespace sheet
