// Feeds arbitrary bytes to the readers of tables, memo files and journals. A Failure is the right answer to
// nonsense; anything else that goes wrong is a finding. scripts/fuzz builds and runs it.

#include "platform/dbf/bytes.h"
#include "platform/dbf/import.h"
#include "platform/dbf/journal.h"
#include "platform/dbf/new_table.h"
#include "platform/dbf/table_file.h"
#include "platform/dbf/transaction.h"
#include "tests/fuzz/fuzzing.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

struct T {
    DBF_TABLE(T);
    DBF_FIELD(QString, c, 6);
    DBF_FIELD(Whole, w, 4);
    DBF_FIELD(Decimal<3>, n, 20);
    DBF_FIELD(Date, d, 8);
    DBF_FIELD(bool, l, 1);
    static constexpr std::array orders{dbf::Order{"c"}, dbf::Order{"n", true}, dbf::Order{"d"}};
};

// Bytes of a good table, made once by LLVMFuzzerInitialize and copied into place for the inputs
// that need one.
std::string sound_table;

// Each read has its own attempt, so one Failure does not keep the rest from running. A Failure on
// opening, appending or committing goes to the caller's attempt instead.
void read_and_write(const QString& folder) {
    dbf::Journal journal(folder);
    dbf::TableFile file(journal, folder + "/T.DBF", dbf::Access::shared);
    const dbf::Table<T> table(file);
    attempt([&] { table.all(); });
    attempt([&] { table.last(); });
    attempt([&] { table.order(2); });
    attempt([&] { table.find_all<&T::c, &T::w, &T::d>("A", 1, {}); });

    const T row{"ñ", -7, 1.5_d, Date(2024, 2, 29), true};
    dbf::Transaction write(journal, {&file}, {});
    dbf::append_row(table, &row);
    attempt([&] { dbf::edit_record(table, 1, [&](char* record) { table.binding().amend(&row, record); }); });
    write.commit({});
}

/// Imports T.DBF of `folder` into a sound table beside it.
void import_into_target(const QString& folder) {
    put_file(folder + "/TARGET.DBF", sound_table);
    attempt([&] {
        dbf::Journal journal(folder);
        dbf::TableFile target(journal, folder + "/TARGET.DBF", dbf::Access::exclusive);
        const dbf::Transaction write(journal, {&target}, {});
        dbf::import_table(target, folder + "/T.DBF", {});
    });
}

void try_table(const QString& folder, std::string_view bytes) {
    put_file(folder + "/T.DBF", bytes);
    // The last quarter of the input doubles as the memo file: of 100 bytes, the 25 from offset 75.
    put_file(folder + "/T.FPT", bytes.substr(bytes.size() * 3 / 4));
    // The import comes first, since read_and_write changes T.DBF.
    import_into_target(folder);
    attempt([&] { read_and_write(folder); });
}

void try_journal(const QString& folder, std::string_view bytes) {
    put_file(folder + "/T.DBF", sound_table);
    // A journal that names the staged copy, as the seed does, finds it here.
    put_file(folder + '/' + dbf::staged_name("T.DBF", false), sound_table);
    put_file(folder + '/' + dbf::journal_name, bytes);
    attempt([&] { read_and_write(folder); });
}

/// Another program's table of three texts kept in a memo file, the kind that ends in .FPT (each text after
/// its length) or .DBT (each to an end mark), where each record's text begins at the block that `blocks`
/// gives, four bytes for each.
std::string memo_table(bool counted, std::string_view blocks) {
    const int width = counted ? 4 : 10;
    std::string table(32, '\0');
    table[0] = 0x30;
    dbf::put_little<std::uint32_t>(&table[4], 3);
    // 328 bytes: the 32 so far, the field's 32, its end mark and the 263 zeros added below. A
    // record is one byte and the field, so 5 or 11 bytes.
    dbf::put_little<std::uint16_t>(&table[8], 32 + 32 + 1 + 263);
    dbf::put_little<std::uint16_t>(&table[10], 1 + width);
    table[28] = 0x02;
    table[29] = 0x03;
    std::string field(32, '\0');
    field[0] = 'C';
    field[11] = 'M';
    field[12] = 1;
    field[16] = static_cast<char>(width);
    table += field + '\x0D' + std::string(263, '\0');
    for (int record = 0; record < 3; ++record) {
        std::string four(4, '\0');
        // Record 2 takes bytes 8 to 11. substr throws when it starts past the end, so callers pass
        // all 12 bytes.
        blocks.substr(4 * record, 4).copy(four.data(), 4);
        const auto block = dbf::get_little<std::uint32_t>(four.data());
        table += ' ';
        // For .FPT the number stays as its four bytes; for .DBT, block 1 becomes nine spaces and a
        // 1.
        table += counted ? four : QString::number(block).rightJustified(width).toStdString();
    }
    return table + '\x1A';
}

void try_memos(const QString& folder, bool counted, std::string_view bytes) {
    if (bytes.size() < 12) return;
    put_file(folder + "/T.DBF", memo_table(counted, bytes.substr(0, 12)));
    put_file(folder + (counted ? "/T.FPT" : "/T.DBT"), bytes.substr(12));
    import_into_target(folder);
}

std::string blocks(std::initializer_list<std::uint32_t> numbers) {
    std::string bytes;
    for (const std::uint32_t number : numbers) dbf::append_little(bytes, number);
    return bytes;
}

/// With the length and checksum that no mutation would hit upon.
std::string sealed(std::string_view body) {
    std::string journal(dbf::journal_mark);
    dbf::append_little<std::uint64_t>(journal, body.size());
    dbf::append_little(journal, dbf::hash_of(body));
    return journal.append(body);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The folder goes when this returns, so the table is kept in memory.
    const QTemporaryDir folder;
    dbf::create_table<T>(folder.path(), {{"A", 1, -12.345_d, Date(2020, 1, 31), true}, {}});
    QFile table(folder.filePath("T.DBF"));
    table.open(QIODevice::ReadOnly);
    sound_table = table.readAll().toStdString();

    const std::string journal =
        dbf::encode_journal({{"T.DBF", dbf::staged_name("T.DBF", false), {{4, "\1"}}, sound_table.size()},
                             {"T.CDX", "", {{0, "x"}}, 1}});
    // The first letter of each seed picks the branch in LLVMFuzzerTestOneInput; T has none of its
    // own and falls to the last.
    put_file("corpus-readers/table", 'T' + sound_table);
    put_file("corpus-readers/journal", 'J' + journal);
    // Sealing an empty body gives just the mark, length and checksum. Cutting that many bytes
    // leaves the body, which sealed wraps anew for each input.
    put_file("corpus-readers/body", 'B' + journal.substr(sealed("").size()));

    std::string counted;
    dbf::append_big<std::uint32_t>(counted, 11);
    dbf::append_big<std::uint16_t>(counted, 0);
    // Blocks of 64 bytes. The header, padded to 512, fills blocks 0 to 7, so the texts land in 8
    // and 9, the numbers given to the first two records.
    dbf::append_big<std::uint16_t>(counted, 64);
    counted.resize(512, '\0');
    // The literal is split because the escape would otherwise take the A as a further hex digit.
    for (const std::string_view text : {"\xD1"
                                        "AN",
                                        "CEMENT"}) {
        std::string block;
        dbf::append_big<std::uint32_t>(block, 1);
        dbf::append_big<std::uint32_t>(block, text.size());
        block.append(text);
        block.resize(64, '\0');
        counted += block;
    }
    put_file("corpus-readers/fpt", 'M' + blocks({8, 9, 0}) + counted);
    // Blocks of 512 bytes here, so after the header the texts start at blocks 1 and 2. The first
    // ends in two marks, the second in one.
    std::string ended(512, '\0');
    for (const std::string_view text : {"\xD1"
                                        "AN\x1A\x1A",
                                        "CEMENT\x1A"})
        ended += std::string(text) + std::string(512 - text.size(), ' ');
    put_file("corpus-readers/dbt", 'O' + blocks({1, 2, 0}) + ended);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0) return 0;
    // A new folder for each input, so that no table or journal is left over from the one before.
    const QTemporaryDir folder;
    const std::string_view bytes(data + 1, size - 1);
    if (*data == 'J')
        try_journal(folder.path(), bytes);
    else if (*data == 'B')
        try_journal(folder.path(), sealed(bytes));
    else if (*data == 'M' || *data == 'O')
        try_memos(folder.path(), *data == 'M', bytes);
    else
        try_table(folder.path(), bytes);
    return 0;
}
