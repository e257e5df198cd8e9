/*
 * Builds binary records by appending integers of fixed width, zeros and UTF-16 text; the calls
 * chain, until one inherited from QByteArray returns a plain QByteArray.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace sheet {

/// Little-endian fields, one after another.
struct Bytes : QByteArray {
    Bytes& u8(quint8 value) { return put(value); }
    Bytes& u16(quint16 value) { return put(value); }
    Bytes& u32(quint32 value) { return put(value); }
    Bytes& u64(quint64 value) { return put(value); }
    Bytes& zeros(qsizetype count) {
        append(count, '\0');
        return *this;
    }
    Bytes& utf16(QStringView text) {
        for (const QChar c : text) u16(c.unicode());
        return *this;
    }

private:
    template <class T>
    Bytes& put(T value) {
        // Fixes the byte order whatever the machine's own: 0x0809 is appended as 09 08.
        value = qToLittleEndian(value);
        append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
};

} // namespace sheet
