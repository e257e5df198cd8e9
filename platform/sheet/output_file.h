#pragma once

#include "platform/dbf/disk.h"

#include <optional>

namespace sheet {

/// A file that takes the place of an earlier one only when it is complete. Whatever goes wrong is a
/// Failure with the path, and leaves the earlier file as it was. It is written beside its name and renamed
/// into place, so a link in that place is replaced and what it points at is never written; a folder that is
/// a link is refused before anything is written.
class OutputFile {
public:
    explicit OutputFile(const QString& path);

    qint64 size() const { return size_; }
    void append(const QByteArray& bytes);
    void overwrite(qint64 offset, const QByteArray& bytes);
    void commit();

    [[noreturn]] void fail() const;

private:
    template <class Step>
    void guarded(Step step);

    QString path_;
    std::optional<dbf::TemporaryFile> draft_;
    qint64 size_ = 0;
};

} // namespace sheet
