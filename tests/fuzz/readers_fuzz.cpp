// Feeds arbitrary bytes to the readers of tables, memo files and journals. A Failure is the right answer to
// nonsense; anything else that goes wrong is a finding. scripts/fuzz builds and runs it.

#include "platform/dbf/bytes.h"
#include "platform/dbf/import.h"
#include "platform/dbf/journal.h"
#include "platform/dbf/new_table.h"
#include "platform/dbf/table_file.h"
#include "platform/dbf/transaction.h"

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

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

std::string sound_table;

void put_file(const QString& path, std::string_view bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

template <class Action>
void attempt(Action action) {
    try {
        action();
    } catch (const Failure&) {
    }
}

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

void try_table(const QString& folder, std::string_view bytes) {
    put_file(folder + "/T.DBF", bytes);
    put_file(folder + "/T.FPT", bytes.substr(bytes.size() * 3 / 4));
    put_file(folder + "/TARGET.DBF", sound_table);
    attempt([&] {
        dbf::Journal journal(folder);
        dbf::TableFile target(journal, folder + "/TARGET.DBF", dbf::Access::exclusive);
        const dbf::Transaction write(journal, {&target}, {});
        dbf::import_table(target, folder + "/T.DBF", {});
    });
    attempt([&] { read_and_write(folder); });
}

void try_journal(const QString& folder, std::string_view bytes) {
    put_file(folder + "/T.DBF", sound_table);
    put_file(folder + '/' + dbf::staged_name("T.DBF", false), sound_table);
    put_file(folder + '/' + dbf::journal_name, bytes);
    attempt([&] { read_and_write(folder); });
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
    const QTemporaryDir folder;
    dbf::create_table<T>(folder.path(), {{"A", 1, -12.345_d, Date(2020, 1, 31), true}, {}});
    QFile table(folder.filePath("T.DBF"));
    table.open(QIODevice::ReadOnly);
    sound_table = table.readAll().toStdString();

    const std::string journal =
        dbf::encode_journal({{"T.DBF", dbf::staged_name("T.DBF", false), {{4, "\1"}}, sound_table.size()},
                             {"T.CDX", "", {{0, "x"}}, 1}});
    put_file("corpus/table", 'T' + sound_table);
    put_file("corpus/journal", 'J' + journal);
    put_file("corpus/body", 'B' + journal.substr(sealed("").size()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0) return 0;
    const QTemporaryDir folder;
    const std::string_view bytes(data + 1, size - 1);
    if (*data == 'J')
        try_journal(folder.path(), bytes);
    else if (*data == 'B')
        try_journal(folder.path(), sealed(bytes));
    else
        try_table(folder.path(), bytes);
    return 0;
}
