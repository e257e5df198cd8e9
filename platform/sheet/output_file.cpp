/*
 * Passes each step on the draft, from its creation to its installation, through one wrapper, so
 * that a Failure in it reaches the caller as the message with the path.
 */
#include "platform/sheet/output_file.h"

#include "base/failure.h"

#include <QDir>
#include <QFileInfo>

namespace sheet {

template <class Step>
void OutputFile::guarded(Step step) {
    try {
        step();
    } catch (const Failure&) {
        fail();
    }
}

OutputFile::OutputFile(const QString& path) : path_(path) {
    const QString folder = QFileInfo(path).path();
    // Stands outside guarded, so the caller gets this error with its own message.
    if (dbf::is_link(folder)) throw dbf::not_plain_folder(folder);
    guarded([&] { draft_.emplace(dbf::temporary_beside(path)); });
}

void OutputFile::append(const QByteArray& bytes) {
    overwrite(size_, bytes);
}

void OutputFile::overwrite(qint64 offset, const QByteArray& bytes) {
    guarded([&] { draft_->write(offset, std::string_view(bytes.constData(), bytes.size())); });
    // Rewriting 512 bytes at offset 0 of a longer file leaves the size, and so the place of the
    // next append, unchanged.
    size_ = std::max(size_, offset + bytes.size());
}

void OutputFile::commit() {
    guarded([&] { draft_->install_as(path_); });
}

void OutputFile::fail() const {
    throw Failure(
        QString(
            "No se pudo grabar el archivo %1\nVerifique que la carpeta exista, que haya espacio en el disco y que el archivo no esté abierto en otro programa.")
            .arg(QDir::toNativeSeparators(path_)));
}

} // namespace sheet
