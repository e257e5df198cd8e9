#pragma once

#include "platform/sheet/output_file.h"

namespace sheet {

/// A compound file (version 3) that holds one stream, written as it comes.
///
/// The stream fills consecutive sectors from the first, so the allocation table follows from its length
/// alone and nothing is kept in memory.
class CompoundFile {
public:
    /// Shorter streams live in another kind of sector, which is not written here.
    static constexpr int shortest_stream = 4096;

    CompoundFile(const QString& path, QString stream_name);

    /// Sizes and offsets are the stream's.
    qint64 size() const;
    void append(const QByteArray& bytes);
    void overwrite(qint64 offset, const QByteArray& bytes);
    void commit();

    [[noreturn]] void too_large() const;

private:
    QString path_;
    QString stream_name_;
    OutputFile file_;
};

} // namespace sheet
