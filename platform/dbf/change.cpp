// The journal: its mark, the body's length (8 bytes) and the body's checksum (8), then the body. For each
// change the body holds the two names, the size, the number of patches and each patch's offset and bytes.
// Numbers take 8 bytes; names (UTF-8) and bytes follow their length.

#include "platform/dbf/change.h"

#include "base/file_names.h"
#include "platform/dbf/bytes.h"
#include "platform/dbf/structure.h"

namespace dbf {
namespace {

// The mark fills bytes 0 to 7, the length 8 to 15 and the checksum 16 to 23, so the body starts at
// 24.
constexpr std::size_t length_at = 8;
constexpr std::size_t checksum_at = 16;
constexpr std::size_t head_length = 24;

void append_counted(std::string& body, std::string_view bytes) {
    append_little<std::uint64_t>(body, bytes.size());
    body += bytes;
}

// Takes the body apart from front to back, each read shortening rest_. The body and the path must
// outlive it, since it holds only a view and a reference.
class BodyReader {
public:
    BodyReader(std::string_view body, const QString& path) : rest_(body), path_(path) {}

    bool at_end() const { return rest_.empty(); }

    Change change() {
        // Braces evaluate their parts from left to right, so the two names and the size are read
        // in the order they were written.
        Change change{.file = name(), .staged = name(), .size = number()};
        require(is_plain_name(change.file) && change.size <= table_lock_byte);
        require(is_index_name(change.file) || change.file.endsWith(".DBF", Qt::CaseInsensitive));
        require(change.staged.isEmpty() || change.staged == staged_name(change.file, false) ||
                change.staged == staged_name(change.file, true));
        for (auto left = number(); left > 0; --left) {
            Patch patch{number(), std::string(take(number()))};
            // Subtracting avoids a sum that could wrap past 64 bits, and the first test keeps the
            // subtraction from going below zero. In a file of 100 bytes, a patch at 90 may hold
            // 10.
            require(patch.offset <= change.size && patch.bytes.size() <= change.size - patch.offset);
            change.patches.push_back(std::move(patch));
        }
        return change;
    }

private:
    void require(bool sound) const {
        if (!sound) throw damaged_file(path_);
    }

    std::string_view take(std::uint64_t count) {
        // A false length or count ends here, as the bytes run out, before anything is read beyond
        // the body.
        require(count <= rest_.size());
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint64_t number() { return get_little<std::uint64_t>(take(8).data()); }
    QString name() { return QString::fromStdString(std::string(take(number()))); }

    std::string_view rest_;
    const QString& path_;
};

} // namespace

std::string encode_journal(const std::vector<Change>& changes) {
    std::string journal(journal_mark);
    // Leaves room for the head, which is filled in last, when the body's length and checksum are
    // known.
    journal.resize(head_length);
    for (const Change& change : changes) {
        append_counted(journal, change.file.toStdString());
        append_counted(journal, change.staged.toStdString());
        append_little(journal, change.size);
        append_little<std::uint64_t>(journal, change.patches.size());
        for (const Patch& patch : change.patches) {
            append_little(journal, patch.offset);
            append_counted(journal, patch.bytes);
        }
    }
    const std::string_view body = std::string_view(journal).substr(head_length);
    put_little<std::uint64_t>(&journal[length_at], body.size());
    put_little(&journal[checksum_at], hash_of(body));
    return journal;
}

std::vector<Change> read_journal(const DiskFile& journal) {
    const std::string head = journal.read_up_to(0, head_length);
    if (head.size() < head_length || !head.starts_with(journal_mark)) return {};
    const auto length = get_little<std::uint64_t>(&head[length_at]);
    // Checked before the read, so a torn head cannot ask for more than the file holds. A body that
    // comes back shorter fails the checksum, which covers its length.
    if (length > journal.size()) return {};
    const std::string body = journal.read_up_to(head_length, length);
    if (hash_of(body) != get_little<std::uint64_t>(&head[checksum_at])) return {};

    std::vector<Change> changes;
    for (BodyReader reader(body, journal.path()); !reader.at_end();) changes.push_back(reader.change());
    return changes;
}

QString staged_name(const QString& table_file, bool second) {
    // The suffix follows the whole name, X.DBF giving ~X.DBF.NU1, so a staged index does not pass
    // for an index.
    return '~' + table_file + (second ? ".NU2" : ".NU1");
}

bool is_staged_name(const QString& name) {
    return name.startsWith('~') && (name.endsWith(".NU1") || name.endsWith(".NU2"));
}

bool is_index_name(const QString& name) {
    return name.endsWith(".CDX", Qt::CaseInsensitive);
}

} // namespace dbf
