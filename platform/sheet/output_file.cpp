#include "platform/sheet/output_file.h"

#include "base/failure.h"

#include <QDir>

namespace sheet {

OutputFile::OutputFile(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::WriteOnly)) fail();
}

void OutputFile::append(const QByteArray& bytes) {
    if (file_.write(bytes) != bytes.size()) fail();
}

void OutputFile::overwrite(qint64 offset, const QByteArray& bytes) {
    const qint64 end = size();
    if (!file_.seek(offset)) fail();
    append(bytes);
    if (!file_.seek(end)) fail();
}

void OutputFile::commit() {
    // commit() alone overlooks an error in writing the last buffer.
    if (!file_.flush() || !file_.commit()) fail();
}

void OutputFile::fail() const {
    throw Failure(
        QString(
            "No se pudo grabar el archivo %1\nVerifique que la carpeta exista, que haya espacio en el disco y que el archivo no esté abierto en otro programa.")
            .arg(QDir::toNativeSeparators(file_.fileName())));
}

} // namespace sheet
