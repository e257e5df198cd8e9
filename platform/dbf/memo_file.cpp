/*
 * Fetches the text of a memo field from the file that lies beside its table. The constructor picks
 * the file and learns its block size, which read needs to turn the block number in a record into
 * an offset. read tells three layouts apart, two that state their length and one that runs to an
 * end mark, and take collects the bytes in pieces. A text that does not fit in `most` may come
 * back cut, but still longer than `most`, and that is how the caller can tell.
 */
#include "platform/dbf/memo_file.h"

#include "platform/dbf/bytes.h"
#include "platform/dbf/code_page.h"
#include "platform/dbf/file.h"

#include <QFileInfo>

namespace dbf {
namespace {

constexpr std::size_t read_block = 64 * 1024;

QString memo_path(const QString& table_path) {
    const QString older = companion_of(table_path, ".DBT");
    const QString usual = companion_of(table_path, ".FPT");
    // The .DBT is used only when it exists and the .FPT does not; with neither, the path is that
    // of the .FPT.
    return !has_entry(usual) && has_entry(older) ? older : usual;
}

std::size_t without_trailing_blanks(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? 0 : last + 1;
}

} // namespace

MemoFile::MemoFile(const QString& table_path)
    : file_(memo_path(table_path), os::Mode::read),
      counted_(file_.path().endsWith(".FPT", Qt::CaseInsensitive)) {
    if (!counted_) {
        // dBase IV keeps its block size in the header; dBase III leaves it 0 and uses 512.
        char header[22];
        if (file_.size() < sizeof header) return;
        file_.read(0, header, sizeof header);
        if (const auto block = get_little<std::uint16_t>(header + 20); block != 0) block_bytes_ = block;
        return;
    }
    char header[8];
    file_.read(0, header, sizeof header);
    block_bytes_ = get_big<std::uint16_t>(header + 6);
    // With a block size of 0 every block number would lead to offset 0.
    if (block_bytes_ == 0) throw damaged_file(file_.path());
}

std::string MemoFile::read(const Column& column, const char* record, std::size_t most) const {
    // A field 4 bytes wide holds the block number in binary, any other width as a number to be
    // read. Block 0 means that the record has no memo.
    const std::int64_t block =
        column.width == 4 ? get_little<std::uint32_t>(record + column.offset) : column.read_number(record, 0);
    if (block == 0) return {};
    const std::uint64_t size = file_.size();
    // The range test comes first: it refuses negative numbers and keeps the products after it from
    // overflowing. A block that starts inside the header or past the end of the file is damage.
    if (!std::in_range<std::uint32_t>(block) || block * block_bytes_ < header_bytes_ ||
        block * block_bytes_ >= size)
        throw damaged_file(file_.path());

    const std::uint64_t offset = block * block_bytes_;
    std::string text;
    if (counted_) {
        char head[8];
        file_.read(offset, head, sizeof head);
        const std::uint64_t length = get_big<std::uint32_t>(head + 4);
        if (offset + sizeof head + length > size) throw damaged_file(file_.path());
        take(text, offset + sizeof head, length, most, false);
    } else if (char head[8]; size - offset >= sizeof head && (file_.read(offset, head, sizeof head), true) &&
                             std::string_view(head, 4) == std::string_view("\xFF\xFF\x08\x00", 4)) {
        // dBase IV: the length, which counts these eight bytes too, before the text.
        const std::uint64_t length = get_little<std::uint32_t>(head + 4);
        // Without the first test the subtraction below would wrap around. A length of 108 leaves
        // 100 bytes of text.
        if (length < sizeof head || offset + length > size) throw damaged_file(file_.path());
        take(text, offset + sizeof head, length - sizeof head, most, false);
    } else {
        // No length is stored here, so the end of the file is the limit if no end mark comes.
        take(text, offset, size - offset, most, true);
    }
    text.resize(without_trailing_blanks(text));
    if (column.code_page) {
        // Checked before any byte is replaced, while the text still holds the codes of its own
        // code page.
        if (const auto lost = column.code_page->first_lost(text)) throw column.lost(*lost);
        for (char& code : text) code = column.code_page->to_1252(code);
    }
    return text;
}

void MemoFile::take(std::string& text, std::uint64_t offset, std::uint64_t length, std::size_t most,
                    bool to_end_mark) const {
    for (std::uint64_t done = 0; done < length;) {
        const std::string part =
            file_.read_up_to(offset + done, std::min<std::uint64_t>(read_block, length - done));
        // The file ended before the promised length; going on would loop forever, as `done` would
        // not grow.
        if (part.empty()) throw damaged_file(file_.path());
        const std::size_t end = to_end_mark ? part.find(end_mark) : std::string::npos;
        // Beyond what fits, one character that is not a blank settles it; blanks until then need not be held.
        text.append(part, 0, end);
        if (without_trailing_blanks(text) > most) return;
        // Only blanks are cut off here, and more than `most` bytes stay. With `most` at 10, up to
        // 65546 are held, so a later character still lands beyond 10 and shows that the text does
        // not fit.
        text.resize(std::min(text.size(), most + read_block));
        if (end != std::string::npos) break;
        done += part.size();
    }
}

} // namespace dbf
