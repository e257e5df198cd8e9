/*
 * Checks work on whole tables: imports, rewrites, index files and a write of 300,000 records, with
 * outside programs as the judge. Python's dbf module makes the source tables and a separate dump
 * program lists the index. Bulk keeps a store and a second folder to import from, and its `import`
 * helper sets a counter in the same write, so a failed import can be seen to drop both.
 */
#include "tests/common/data/sample_tables.h"

#include "common/data/dictionary.h"

using namespace sample;
using testing::AllOf;

namespace {

/// Has another program write table `name`: `rows` is a Python list, `then` is run on the open table `t`.
void write_foreign(const QString& path, const QString& fields, const QString& rows,
                   const QString& options = "dbf_type='vfp', codepage='cp1252'",
                   const QString& then = "pass") {
    // The four texts go in with one `arg` call, which does not look for place markers inside what
    // it has just inserted. `fields` lands between single quotes, so it must not contain one.
    python(QString("import sys, dbf\n"
                   "from datetime import date, datetime\n"
                   "t = dbf.Table(sys.argv[1], '%1', %2)\n"
                   "t.open(dbf.READ_WRITE)\n"
                   "for row in %3: t.append(row)\n"
                   "%4\n"
                   "t.close()")
               .arg(fields, options, rows, then),
           {path});
}

QString indexed(const QString& path, const QString& tag, const QString& type = "char") {
    return output_of("index_dump", {"--type=" + type, "--tag=" + tag, path});
}

class Bulk : public testing::Test {
protected:
    // Gives the text of the failure, or an empty string when the import went through. The counter
    // is set before the import starts, so a counter still at 0 afterwards proves that the whole
    // write was dropped.
    QString import(const QString& folder) {
        return failure_of([&] {
            tables.write<COUNTER>({"parts"}, [&](Write& write) {
                write.set<&COUNTER::last>(1, 9);
                write.import("parts", folder);
            });
        });
    }

    Store store;
    ScratchFolder source;
    Tables tables{store.path()};
    const QString parts_path = store.filePath("PARTS.DBF");
};

} // namespace

TEST(ForeignTable, IsReadAndUpdatedByNameLeavingTheRestUntouched) {
    const ScratchFolder folder;
    const QString path = folder.filePath("moves.dbf");
    write_foreign(path, "note M; stock N(9,4); extra C(5); code C(12); document I",
                  "[('larga nota', 1.2345, 'x', 'AÑO', -70000)]", "dbf_type='vfp', codepage='cp850'");
    Tables tables(folder.path());
    // The table holds 1.2345, which `stock` reads as 1.235. Updating `move` after changing only
    // its code leaves 1.2345 in the file, so the rounded value is not written back over it.
    auto move = *tables.table<MOVES>().find<&MOVES::code, &MOVES::document>("AÑO", -70000);
    EXPECT_EQ(move.stock, 1.235_d);
    tables.write<MOVES>([&](Write& write) {
        move.code = "Cigüeña";
        write.update(move);
        write.append(MOVES{8, "123456789012345", 2});
    });
    EXPECT_EQ(dumped(path), "larga nota|1.2345|x|Cigüeña|-70000\nNone|2.0||123456789012|8\n");
    EXPECT_THAT(
        failure_of([&] { tables.write<MOVES>([](Write& write) { write.append(MOVES{1LL << 31}); }); }),
        HasText("document"));
    tables.table<MOVES>().copy_to("COPY");
    EXPECT_EQ(dumped(folder.filePath("COPY.DBF")), dumped(path));

    write_foreign(folder.filePath("counter.dbf"), "last C(4)", "[]");
    EXPECT_THAT(failure_of([&] { tables.open<COUNTER>(); }), AllOf(HasText("COUNTER"), HasText("last")));
}

TEST(IndexFile, ListsEveryTagOfAManyPageIndexInOrder) {
    const Store store;
    Tables tables(store.path());
    const QString path = store.filePath("PARTS.CDX");
    tables.write<PARTS>([](Write& write) {
        write.empty<PARTS>();
        // 6000 records share 5000 codes, since 7919 has no divisor in common with 5000: records 1
        // and 5001 both get K0. Equal keys are thus part of the test, and shelves run from -700 to
        // 799.
        for (int n = 0; n < 6000; ++n)
            write.append(PARTS{QString("K%1").arg(n * 7919 % 5000), "", n * 31 % 1500 - 700, 0,
                               Date(2020, 1, 1).addDays(n * 17 % 900)});
    });
    // Record 17 came from n = 16, whose code was K1704 (16 * 7919 = 126704). A second write moves
    // it to the front of the index.
    tables.write<PARTS>([](Write& write) { write.set<&PARTS::code>(17, "A 1"); });
    // Lists each key with its record number in the order the library gives and compares that with
    // the dump. `simplified` evens out padding, and EXPECT_TRUE keeps a mismatch from printing
    // thousands of lines.
    const auto expect_tag = [&](int order, const QString& tag, const QString& type, auto key) {
        QString expected;
        for (const auto& part : tables.table<PARTS>().order(order))
            expected += QString("%1 %2\n").arg(key(part)).arg(part.record);
        EXPECT_TRUE(indexed(path, tag, type).simplified() == expected.simplified()) << tag.toStdString();
    };
    expect_tag(1, "CODE", "char", [](const PARTS& part) { return part.code; });
    expect_tag(2, "SHELF", "num", [](const PARTS& part) { return part.shelf; });
    expect_tag(3, "COUNTED", "num", [](const PARTS& part) { return part.counted.toJulianDay(); });

    write_file(path, "stale");
    tables.write<PARTS>([](Write& write) { write.set<&PARTS::stock>(1, 5); });
    EXPECT_EQ(read_file(path), "stale") << "a write that changes no key does not pay for the index";
    QFile::remove(path);
    tables.write<PARTS>([](Write& write) { write.set<&PARTS::stock>(1, 6); });
    expect_tag(1, "CODE", "char", [](const PARTS& part) { return part.code; });
}

TEST_F(Bulk, ImportConvertsByNameAndTakesFixUpsInTheSameWrite) {
    write_foreign(
        source.filePath("Parts.dbf"), "more L; counted T; stock Y; name M; shelf B; code C(12)",
        "[(True, datetime(2021, 3, 4, 5, 6), __import__('decimal').Decimal('1.38'), 'Señal vertical' + ' ' * 30, 13.0, 'ÁRBOL'),"
        " (True, None, 0, '', 0, 'gone'), (False, None, -3, '', -1, '12345678')]",
        "dbf_type='vfp', codepage='cp850'", "dbf.delete(t[1])");
    // Source fields are matched by name and converted: the datetime gives its date, the double
    // 13.0 the shelf 13, the memo the name. `more` has no counterpart and is passed over, and the
    // deleted row does not come along.
    tables.write<PARTS>([&](Write& write) {
        write.import("PARTS", source.path());
        write.set<&PARTS::active>(write.table<PARTS>().find<&PARTS::code>("12345678")->record, true);
    });
    EXPECT_EQ(dumped(parts_path), "ÁRBOL|Señal vertical|13|1.38|2021-03-04|None\n"
                                  "12345678||-1|-3.0|None|True\n");

    const ScratchFolder older;
    write_foreign(older.filePath("PARTS.DBF"), "code N(4,0); name M; shelf C(6); stock N(19,1)",
                  "[(15, 'Peña', ' 12', 99999999)]", "dbf_type='db3', codepage='cp437'");
    // The eight digits of 99999999 fit only with a decimal place given up, hence 99999999.0 in a
    // field that can show 1.38. The second import reads the store's own PARTS into itself and must
    // leave it as it was.
    EXPECT_EQ(import(older.path()), "");
    EXPECT_EQ(import(store.path()), "");
    EXPECT_EQ(dumped(parts_path), "15|Peña|12|99999999.0|None|None\n");
}

TEST_F(Bulk, ImportKeepsTheIndexOfATableNamedAtRunTime) {
    dbf::create_table<IN_CATE>(store.path());
    dbf::create_table<IN_CATE>(source.path(), {{.no_cate = 5}, {.no_cate = 3}}, dbf::IndexFile::left_out);
    tables.write({"in_cate"}, [&](Write& write) { write.import("in_cate", source.path()); });
    EXPECT_EQ(indexed(store.filePath("IN_CATE.CDX"), "NO_CATE", "num"), "3 2\n5 1\n");
    EXPECT_EQ(QDir(source.path()).entryList(QDir::Files), QStringList{"IN_CATE.DBF"});
}

TEST_F(Bulk, ABadSourceIsNamedAndChangesNothing) {
    const QByteArray before = read_file(parts_path);
    const QString path = source.filePath("PARTS.DBF");
    EXPECT_THAT(import(source.path()), HasText(path));
    write_foreign(path, "stock N(12,2); counted D", "[(1, None), (123456789.25, date(2020, 2, 29))]");
    const QByteArray large = read_file(path);
    // Each replacement is as long as the text it replaces, so only the value is wrong and not the
    // layout: 2021 had no 29 February. The last case cuts nine bytes off, into the final record of
    // 21 bytes (mark 1, stock 12, counted 8).
    const std::pair<QByteArray, const char*> cases[] = {
        {large, "123456789.25 no cabe en el campo stock"},
        {QByteArray(large).replace("123456789.25", "************"), "no cabe en el campo stock"},
        {QByteArray(large).replace("123456789.25", "       12x25"), "campo stock"},
        {QByteArray(large).replace("123456789.2520200229", "        1.2520210229"), "campo counted"},
        {large.chopped(9), "dañado"}};
    for (const auto& [bytes, message] : cases) {
        write_file(path, bytes);
        EXPECT_THAT(import(source.path()), AllOf(HasText(path), HasText(message)));
    }
    EXPECT_EQ(read_file(parts_path), before);
    EXPECT_EQ(tables.table<COUNTER>().first()->last, 0);
    EXPECT_EQ(QDir(store.path()).entryList({"~*"}), QStringList());
}

TEST_F(Bulk, RewritingNeedsTheTableAloneAndRenumbersIt) {
    const auto rework = [&] {
        tables.write<PARTS>([](Write& write) {
            write.append(PARTS{"C3"});
            write.rewrite<PARTS>([](EditedRecord<PARTS>& part) {
                // `number()` is still the old record number while the rewrite runs: C3 is stored
                // with shelf 3 and ends up as record 2, because returning false drops B2.
                part.set<&PARTS::shelf>(part.number());
                return part.key<&PARTS::code>() != "B2";
            });
        });
    };
    const auto& parts = tables.table<PARTS>();
    EXPECT_EQ(parts.find<&PARTS::code>("A1")->record, 2U);
    {
        Tables other(store.path());
        other.open<PARTS>();
        EXPECT_THAT(failure_of(rework), AllOf(HasText("PARTS"), HasText("otro usuario")));
    }
    parts.copy_to("SAFETY");
    rework();
    EXPECT_EQ(parts.find<&PARTS::code>("A1")->record, 1U);
    EXPECT_EQ(parts.record_count(), 2U);
    EXPECT_EQ(Tables(store.path()).table<PARTS>().last()->shelf, 3);
    EXPECT_THAT(dumped(store.filePath("SAFETY.DBF")), HasText("B2|Cañería"));
}

TEST_F(Bulk, MoreChangesThanMemoryKeepsGoToTheStagedFile) {
    constexpr int count = 300'000;
    int progress = 0;
    tables.write<MOVES>([&](Write& write) {
        write.on_progress([&] { ++progress; });
        write.empty<MOVES>();
        for (int n = 1; n <= count; ++n) write.append(MOVES{n});
        write.set<&MOVES::document>(1, 0);
        write.set_fitting<&MOVES::stock>(count, 1234567890.126_d);
    });
    Whole sum = 0;
    tables.table<MOVES>().scan([&](const Record<MOVES>& move) { sum += move.get<&MOVES::document>(); });
    // The documents add up to 300000 * 300001 / 2 = 45000150000, less 1 because record 1 went from
    // 1 to 0. `Whole{count}` keeps the product out of `int`, where it would overflow.
    EXPECT_EQ(sum, Whole{count} * (count + 1) / 2 - 1);
    EXPECT_EQ(tables.table<MOVES>().last()->stock, 1234567890.1_d);
    EXPECT_GT(progress, 1);
}
