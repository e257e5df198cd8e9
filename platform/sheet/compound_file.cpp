/*
 * Wraps one stream in the sectors of a compound file while the stream is still being written. A
 * blank sector holds the header's place, appended bytes follow it directly, and the tables wait
 * for commit, when the length is final. From that length Sectors works out where everything lies,
 * and the header, directory and tables take their positions from it. The header goes in last, over
 * the blank sector.
 */
#include "platform/sheet/compound_file.h"

#include "base/failure.h"
#include "platform/sheet/bytes.h"

#include <QDir>

namespace sheet {
namespace {

constexpr quint32 sector_size = 512;
constexpr quint32 links_per_sector = sector_size / 4;
constexpr quint32 listed_in_header = 109;
constexpr quint32 listed_per_sector = links_per_sector - 1; // the last link leads to the next such sector
constexpr qint64 longest_stream = 2'100'000'000;            // with its tables, just under the format's 2 GiB

constexpr quint32 difat_sector = 0xFFFFFFFC;
constexpr quint32 fat_sector = 0xFFFFFFFD;
constexpr quint32 end_of_chain = 0xFFFFFFFE;
constexpr quint32 none = 0xFFFFFFFF;

constexpr quint32 divided_up(quint32 count, quint32 each) {
    return (count + each - 1) / each;
}

/// The sectors in their order: the stream, one of directory, the allocation table (FAT), and the list
/// of the table's sectors that the header has no room for (DIFAT).
struct Sectors {
    quint32 directory;
    quint32 fat_count = 1;
    quint32 difat_count = 0;

    // A larger table can need yet another sector to describe itself, so the counts grow until the
    // table covers all sectors. 126 stream sectors make 128 with the directory and one table
    // sector, which just fit; 127 make 129, so a second table sector is added. The 110th table
    // sector brings the first list sector, the 237th the next.
    explicit Sectors(quint32 stream_size) : directory(divided_up(stream_size, sector_size)) {
        // The table also describes its own sectors and those that list them.
        while (fat_count * links_per_sector < end()) {
            ++fat_count;
            if (fat_count > listed_in_header + difat_count * listed_per_sector) ++difat_count;
        }
    }

    quint32 first_fat() const { return directory + 1; }
    quint32 first_difat() const { return first_fat() + fat_count; }
    quint32 end() const { return first_difat() + difat_count; }
    quint32 fat(quint32 index) const { return index < fat_count ? first_fat() + index : none; }
    quint32 difat(quint32 index) const { return index < difat_count ? first_difat() + index : end_of_chain; }

    // For a stream of 4096 bytes, sectors 0 to 6 lead to the next, 7 ends the stream, 8 is the
    // directory, a chain of one, and 9 is the table itself; entries from 10 on are free.
    quint32 link_from(quint32 sector) const {
        if (sector + 1 < directory) return sector + 1;
        if (sector <= directory) return end_of_chain;
        if (sector < first_difat()) return fat_sector;
        return sector < end() ? difat_sector : none;
    }
};

// The fields add up to exactly 512 bytes, the blank sector that they replace. Sector numbers count
// from the one after it.
Bytes header(const Sectors& sectors) {
    Bytes bytes;
    bytes.u64(0xE11AB1A1E011CFD0).zeros(16); // signature, class
    bytes.u16(0x3E).u16(3).u16(0xFFFE);      // version, byte order
    bytes.u16(9).u16(6).zeros(10);           // sector sizes, as powers of two
    bytes.u32(sectors.fat_count).u32(sectors.directory).u32(0);
    bytes.u32(CompoundFile::shortest_stream).u32(end_of_chain).u32(0); // no short streams
    bytes.u32(sectors.difat(0)).u32(sectors.difat_count);
    for (quint32 i = 0; i < listed_in_header; ++i) bytes.u32(sectors.fat(i));
    return bytes;
}

struct Entry {
    QString name;
    enum Kind : quint8 { unused = 0, stream = 2, root = 5 } kind = unused;
    quint32 child = none;
    quint32 first_sector = 0;
    quint32 size = 0;
};

Bytes directory(const QString& stream_name, quint32 stream_size) {
    const Entry entries[4] = {
        {.name = "Root Entry", .kind = Entry::root, .child = 1, .first_sector = end_of_chain},
        {.name = stream_name, .kind = Entry::stream, .size = stream_size}};
    Bytes bytes;
    for (const Entry& entry : entries) {
        const bool used = entry.kind != Entry::unused;
        const auto name_size = 2 * entry.name.size();
        // Each entry takes 128 bytes, so the four fill one sector. The recorded size includes a
        // two-byte terminator: "Workbook" gives 16 + 2 = 18. A name may therefore have at most 31
        // UTF-16 units.
        bytes.utf16(entry.name).zeros(64 - name_size).u16(used ? name_size + 2 : 0);
        bytes.u8(entry.kind).u8(used).u32(none).u32(none).u32(entry.child); // a black node without siblings
        bytes.zeros(36).u32(entry.first_sector).u64(entry.size);
    }
    return bytes;
}

void append_tables(OutputFile& file, const Sectors& sectors) {
    for (quint32 i = 0; i < sectors.fat_count; ++i) {
        Bytes links;
        for (quint32 k = 0; k < links_per_sector; ++k) links.u32(sectors.link_from(i * links_per_sector + k));
        file.append(links);
    }
    for (quint32 i = 0; i < sectors.difat_count; ++i) {
        Bytes list;
        // The header lists table sectors 0 to 108, so the first list sector starts at 109 and the
        // second at 236.
        const quint32 first = listed_in_header + i * listed_per_sector;
        for (quint32 k = 0; k < listed_per_sector; ++k) list.u32(sectors.fat(first + k));
        file.append(list.u32(sectors.difat(i + 1)));
    }
}

} // namespace

CompoundFile::CompoundFile(const QString& path, QString stream_name)
    : path_(path), stream_name_(std::move(stream_name)), file_(path) {
    file_.append(Bytes{}.zeros(sector_size));
}

qint64 CompoundFile::size() const {
    return file_.size() - sector_size;
}

void CompoundFile::append(const QByteArray& bytes) {
    if (size() + bytes.size() > longest_stream) too_large();
    file_.append(bytes);
}

void CompoundFile::overwrite(qint64 offset, const QByteArray& bytes) {
    file_.overwrite(sector_size + offset, bytes);
}

void CompoundFile::commit() {
    Q_ASSERT(size() >= shortest_stream);
    // Taken before anything else is appended, since size() would then count the padding and the
    // tables too.
    const auto stream_size = static_cast<quint32>(size());
    const Sectors sectors{stream_size};
    // 4100 bytes take 9 sectors, so 508 zeros follow them.
    file_.append(Bytes{}.zeros(sectors.directory * sector_size - stream_size));
    file_.append(directory(stream_name_, stream_size));
    append_tables(file_, sectors);
    file_.overwrite(0, header(sectors));
    file_.commit();
}

void CompoundFile::too_large() const {
    throw Failure(QString("Los datos no caben en el archivo %1").arg(QDir::toNativeSeparators(path_)));
}

} // namespace sheet
