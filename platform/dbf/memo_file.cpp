#include "platform/dbf/memo_file.h"

#include "platform/dbf/bytes.h"
#include "platform/dbf/code_page.h"
#include "platform/dbf/file.h"

#include <QFileInfo>

namespace dbf {
namespace {

QString memo_path(const QString& table_path) {
    const QString older = companion_of(table_path, ".DBT");
    const QString usual = companion_of(table_path, ".FPT");
    return !has_entry(usual) && has_entry(older) ? older : usual;
}

} // namespace

MemoFile::MemoFile(const QString& table_path)
    : file_(memo_path(table_path), os::Mode::read),
      counted_(file_.path().endsWith(".FPT", Qt::CaseInsensitive)) {
    if (!counted_) return;
    char header[8];
    file_.read(0, header, sizeof header);
    block_bytes_ = get_big<std::uint16_t>(header + 6);
    if (block_bytes_ == 0) throw damaged_file(file_.path());
}

std::string MemoFile::read(const Column& column, const char* record) const {
    const std::int64_t block =
        column.width == 4 ? get_little<std::uint32_t>(record + column.offset) : column.read_number(record, 0);
    if (block == 0) return {};
    if (!std::in_range<std::uint32_t>(block) || block * block_bytes_ >= file_.size())
        throw damaged_file(file_.path());

    const std::uint64_t offset = block * block_bytes_;
    std::string text;
    if (counted_) {
        char head[8];
        file_.read(offset, head, sizeof head);
        const std::uint64_t length = get_big<std::uint32_t>(head + 4);
        if (offset + sizeof head + length > file_.size()) throw damaged_file(file_.path());
        text.resize(length);
        file_.read(offset + sizeof head, text.data(), text.size());
    } else {
        for (std::uint64_t at = offset;; at += block_bytes_) {
            const std::string block = file_.read_up_to(at, block_bytes_);
            const std::size_t end = block.find(end_mark);
            text.append(block, 0, end);
            if (end != std::string::npos || block.size() < block_bytes_) break;
        }
    }
    if (column.code_page) {
        for (char& code : text) code = column.code_page->to_1252(code);
    }
    return text;
}

} // namespace dbf
