/*
 * Reads and compares the tables of a year, and repeats a piece of work with the disk failing ever
 * later. records() asks an outside reader through Python, whereas contents() compares raw bytes.
 * expect_all_or_nothing() first lets the work run undisturbed to learn its result, then holds each
 * interrupted run against the states before and after.
 */
#include "tests/inventory/utilities/year_end_test.h"

#include "tests/support/faulty_disk.h"

#include <random>

// Numbers keep the decimals they have in the file, as in 12.50. A record whose only requested
// field is empty prints a blank line and so drops out of the list.
QStringList YearEndTest::records(const QString& table, const QString& fields) const {
    return python(R"(
import sys, dbfread
class Verbatim(dbfread.FieldParser):
    def parseN(self, field, data): return data.decode().strip()
for record in dbfread.DBF(sys.argv[1], parserclass=Verbatim):
    print(*(record[name] for name in sys.argv[2].upper().split()), sep='|')
)",
                  {dbf::table_path(folder, table), fields})
        .split('\n', Qt::SkipEmptyParts);
}

std::map<QString, QByteArray> YearEndTest::contents() const {
    Tables(folder).open<IN_ITEMS>();
    constexpr int day_of_last_change = 4; // the header's first bytes
    std::map<QString, QByteArray> files;
    for (const QString& name : installed_)
        files[name] = read_file(folder + '/' + name).mid(day_of_last_change);
    return files;
}

void YearEndTest::expect_all_or_nothing(const std::function<void()>& work,
                                        const std::function<void()>& when_changed) {
    let_go();
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files[name] = read_file(folder + '/' + name);
    const auto restore = [&] {
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            if (!files.contains(name)) QFile::remove(folder + '/' + name);
        }
        for (const auto& [name, bytes] : files) write_file(folder + '/' + name, bytes);
    };
    const auto before = contents();
    work();
    const auto after = contents();
    // Work that changes nothing would pass all the checks below.
    ASSERT_TRUE(before != after);

    std::mt19937 chance;
    // Run `stop` lets that many counted calls through: with 2, the third and all later ones fail,
    // reads included. `calls` starts at 1 only to let the first run begin.
    for (int stop = 0, calls = 1; calls > stop; ++stop) {
        restore();
        FaultyDisk disk(folder.toStdString());
        calls = 0;
        disk.plan = [&](std::string_view call, const std::string&) -> std::optional<dbf::os::Fault> {
            if (call != "read" && call != "lock" && call != "open") ++calls;
            return calls > stop ? std::optional(dbf::os::Fault::other) : std::nullopt;
        };
        try {
            work();
        } catch (const Failure&) {
            ASSERT_GT(calls, stop);
        }
        // Settling the unfinished write in contents() needs a disk that works again.
        disk.plan = {};
        disk.cut_power([&] { return chance() % 2 == 0; });

        const auto found = contents();
        ASSERT_TRUE(found == after || (found == before && calls > stop)) << "stopped at call " << stop;
        if (found == after) when_changed();
    }
}
