/*
 * Exercises the everyday use of tables: append, update, remove, search, order and scan, then
 * opening and locking between users. OpenTables gives a stocked store, a Tables on it and its
 * PARTS table; a second Tables on the same folder plays another user. Changes made in a write are
 * seen at once through the Tables that makes them, and by others only when the write has
 * succeeded. Searches must stay right as records change, whoever changes them.
 */
#include "tests/common/data/sample_tables.h"

#include "platform/dbf/file.h"

using namespace sample;
using testing::AllOf;

namespace {

class OpenTables : public testing::Test {
protected:
    void add(const std::vector<PARTS>& rows) {
        tables.write<PARTS>([&](Write& write) {
            for (const PARTS& row : rows) write.append(row);
        });
    }

    Store store;
    Tables tables{store.path()};
    Table<PARTS>& parts = tables.table<PARTS>();
};

} // namespace

TEST_F(OpenTables, AnIndependentReaderSeesWhatWasWritten) {
    tables.write<PARTS, MOVES>([&](Write& write) {
        EXPECT_EQ(write.append(PARTS{"C3", "Un nombre demasiado largo", 9999, 9999999.99_d}), 3U);
        auto part = *parts.find<&PARTS::code>("A1");
        part.stock += 1;
        write.update(part);
        write.set<&PARTS::shelf, &PARTS::counted>(part.record, -3, Date(1999, 12, 31));
        write.set<&PARTS::stock>(1, 12.25_d);
        // `part` carries the stock just raised to 0.95, and MOVES takes the fields it shares by
        // name. PARTS has no `document`, hence the 0 in the dump.
        write.append(dbf::copy_fields<MOVES>(part));
    });
    EXPECT_EQ(dumped(store.filePath("PARTS.DBF")), "B2|Cañería ½ €|7|12.25|2024-02-29|True\n"
                                                   "A1| Ácido|-3|0.95|1999-12-31|False\n"
                                                   "C3|Un nombre demasiado|9999|9999999.99|None|False\n");
    EXPECT_EQ(dumped(store.filePath("MOVES.DBF")), "0|A1|0.95\n");
    const auto first = *Tables(store.path()).table<PARTS>().first();
    EXPECT_EQ(std::tie(first.name, first.stock, first.counted, first.active),
              std::tuple("Cañería ½ €", 12.25_d, Date(2024, 2, 29), true));
}

TEST_F(OpenTables, CopyByNameRoundsAndLeavesOtherFieldsAlone) {
    PARTS part{.name = "Codo"};
    dbf::copy_fields(MOVES{4, "Z", -1.005_d}, part);
    // -1.005 becomes -1.01 in a field of two decimal places: halves are rounded away from zero.
    EXPECT_EQ(std::tie(part.code, part.name, part.stock), std::tuple("Z", "Codo", -1.01_d));
}

TEST_F(OpenTables, OrdersGoByCharacterCodeAndHideDeletedRecords) {
    add({{"Ñ", "", -2}, {"a", "", 10}, {"A1", "twin", 9}, {"gone"}});
    tables.write<PARTS>([&](Write& write) { write.remove(*parts.last()); });

    EXPECT_EQ(codes(parts.order(1)), "A1 A1 B2 a Ñ");
    // Equal codes come in record order, so the twin in record 5 follows record 2.
    EXPECT_EQ(parts.order(1)[1].name, "twin");
    EXPECT_EQ(codes(parts.ordered<&PARTS::shelf>()), "Ñ B2 A1 A1 a");
    // This order lists four of the five live records where `ordered` lists all five, so an order
    // can leave records out as well as sort them.
    EXPECT_EQ(codes(parts.order(2)), "Ñ B2 A1 a");
    EXPECT_EQ(codes(parts.where([](const PARTS& part) { return part.shelf == 7; })), "B2 A1");
    // Results follow the order asked for; deleted record 6 and the numbers 99 and 0, which no
    // record has, are passed over.
    EXPECT_EQ(codes(parts.read_all({4, 6, 1, 2, 99, 0})), "a B2 A1");
    EXPECT_EQ(parts.last()->record, 5U);
    EXPECT_EQ(parts.record_count(), 6U);
    EXPECT_FALSE(parts.read(6));
    EXPECT_FALSE(parts.find<&PARTS::code>("gone"));
    EXPECT_FALSE(tables.write<PARTS>([](Write& write) { return write.set<&PARTS::shelf>(6, 1); }));
}

TEST_F(OpenTables, SearchesFollowWhatAnotherUserDoes) {
    Tables other(store.path());
    const auto& seen = other.table<PARTS>();
    // Spaces around the text do not matter, for the stored name begins with one. The value must
    // match as a whole, though: "A" does not find A1.
    EXPECT_EQ(seen.find<&PARTS::name>("Ácido  ")->record, 2U);
    EXPECT_FALSE(seen.find<&PARTS::code>("A"));

    add({{"A1", "second", 7}});
    EXPECT_EQ((seen.find_all<&PARTS::shelf, &PARTS::code>(7, "A1").size()), 2U);
    EXPECT_EQ(seen.find_last<&PARTS::code>("A1")->name, "second");

    // `seen` has already searched by code, so its later answers must take in a change to an old
    // record and not only new ones.
    tables.write<PARTS>([](Write& write) { write.set<&PARTS::code>(1, "A1"); });
    EXPECT_EQ(seen.find<&PARTS::code>("A1")->record, 1U);
    EXPECT_FALSE(seen.find<&PARTS::code>("B2"));
}

TEST_F(OpenTables, AWriteSeesItsOwnChangesAndARefusalOrAnExceptionDropsThem) {
    const QByteArray before = read_file(store.filePath("PARTS.DBF"));
    const auto change = [&](Write& write) {
        write.set<&PARTS::name>(write.append(PARTS{"C3"}), "new");
        write.set<&PARTS::code>(1, "X");
        write.remove(*parts.find<&PARTS::code>("A1"));
        EXPECT_EQ(codes(parts.all()), "X C3");
        EXPECT_EQ(parts.find<&PARTS::code>("C3")->name, "new");
        EXPECT_EQ(codes(Tables(store.path()).table<PARTS>().all()), "B2 A1");
    };
    EXPECT_TRUE(tables.write<PARTS>([&](Write& write) -> Verdict { return change(write), Refusal{"no"}; }));
    EXPECT_TRUE(
        tables.write<PARTS>([&](Write& write) -> Outcome<int> { return change(write), Refusal{"no"}; })
            .refusal());
    const auto too_large = [&](Write& write) {
        change(write);
        write.append(PARTS{.stock = 10'000'000});
    };
    EXPECT_THAT(failure_of([&] { tables.write<PARTS>(too_large); }),
                AllOf(HasText("stock"), HasText("PARTS")));
    // A write may touch only the tables it names; this one names MOVES and changes PARTS.
    EXPECT_THROW(tables.write<MOVES>(change), std::logic_error);
    // Updating a record with its own values must leave the file as it was, byte for byte.
    tables.write<PARTS>([&](Write& write) { write.update(*parts.first()); });

    EXPECT_EQ(read_file(store.filePath("PARTS.DBF")), before);
    EXPECT_TRUE(parts.find<&PARTS::code>("B2"));
    EXPECT_EQ(*tables.write<PARTS>([&](Write& write) -> Outcome<int> { return change(write), 5; }), 5);
    EXPECT_EQ(codes(parts.all()), "X C3");
}

TEST_F(OpenTables, ScansAndSearchesCrossBlocksAndPendingChanges) {
    const auto& moves = tables.table<MOVES>();
    const auto append = [](Write& write, int from, int to) {
        for (int n = from; n <= to; ++n) write.append(MOVES{n % 1000, QString(" K%1").arg(n % 7), 1});
    };
    tables.write<MOVES>([&](Write& write) { append(write, 1, 20'000); });
    tables.write<MOVES>([&](Write& write) {
        for (const auto& move : moves.find_all<&MOVES::document>(5)) write.remove(move);
        append(write, 20'001, 21'000);
        // Documents repeat every 1000, so 5 had 20 records, all just removed, and n = 20005 adds
        // one. Document 6 keeps its 20 and gains 20006. That leaves 21000 - 20 records of stock 1,
        // the total of 20980.
        EXPECT_EQ(moves.find_all<&MOVES::document>(5).size(), 1U);
        EXPECT_EQ(moves.find_all<&MOVES::document>(6).size(), 21U);
        Decimal<3> total;
        moves.scan([&](const Record<MOVES>& move) { total += move.get<&MOVES::stock>(); });
        EXPECT_EQ(total, 20'980);
    });
    std::string keys;
    moves.scan_from(19'999, [&](const Record<MOVES>& move) {
        keys += move.key<&MOVES::code>();
        // Returning false ends the scan after the record at hand, so 20001 is included. 19999 % 7
        // is 0, which gives K0, K1 and K2.
        return move.number() < 20'001;
    });
    EXPECT_EQ(keys, "K0K1K2");
    int matches = 0;
    moves.scan_matches<&MOVES::document>([&](const Record<MOVES>&) { ++matches; }, 6);
    EXPECT_EQ(matches, 21);
}

TEST_F(OpenTables, IndexesReadiedTogetherFindWhatEachFindsAlone) {
    const auto append = [](Write& write, int from, int to) {
        for (int n = from; n <= to; ++n) write.append(MOVES{n % 1000, QString("K%1").arg(n % 7), 1});
    };
    tables.write<MOVES>([&](Write& write) { append(write, 1, 7'000); });
    Tables other(store.path());
    const auto& moves = other.table<MOVES>();
    EXPECT_EQ(moves.find_all<&MOVES::document>(6).size(), 7U); // this index is begun alone

    tables.write<MOVES>([&](Write& write) { append(write, 7'001, 14'000); });
    other.write<MOVES>([&](Write& write) {
        const auto& lines = write.table<MOVES>();
        // One index goes on from where it stood, the other starts, and a record gone meanwhile stays gone.
        lines.prepare_searches({lines.key_of<&MOVES::document>(), lines.key_of<&MOVES::code>()});
        for (const auto& move : lines.find_all<&MOVES::document>(6)) write.remove(move);
        append(write, 14'001, 14'006);
        EXPECT_EQ(lines.find_all<&MOVES::document>(6).size(), 1U);
        EXPECT_EQ(lines.find_all<&MOVES::document>(999).size(), 14U);
        // Of n = 1 to 14006, 2001 leave 3 when divided by 7, and two of them, 3006 and 10006, were
        // removed with document 6.
        EXPECT_EQ(lines.find_all<&MOVES::code>("K3").size(), 1'999U);
    });
    EXPECT_EQ(moves.find_all<&MOVES::code>("K6").size(), 1'999U);
    EXPECT_EQ(tables.table<MOVES>().find_all<&MOVES::code>("K6").size(), 1'999U);
}

TEST_F(OpenTables, OpeningNamesTheTableThatIsMissingOrInUse) {
    Tables other(store.path());
    EXPECT_THAT(failure_of([&] { other.open<PARTS>(Access::exclusive); }),
                AllOf(HasText("PARTS"), HasText("otro usuario")));
    other.open<MOVES>(Access::exclusive);
    EXPECT_THAT(failure_of([&] { tables.open<MOVES>(); }), HasText("MOVES"));
    EXPECT_THAT(failure_of([&] { dbf::create_table<MOVES>(store.path()); }), HasText("MOVES"));
    EXPECT_THAT(failure_of([&] { tables.open("NONE"); }), HasText("NONE.DBF"));
    EXPECT_THAT(failure_of([&] { tables.open("../PARTS"); }), HasText("no es un nombre"));

    QFile::rename(store.filePath("COUNTER.DBF"), store.filePath("Counter.dbf"));
    EXPECT_TRUE(tables.table<COUNTER>().first());
    other = Tables(store.path());
    // A new Tables has nothing open until a table is asked for. Replacing `other` released MOVES,
    // but PARTS is still open through `tables`, so the folder counts as in use until that is
    // replaced too.
    EXPECT_TRUE(dbf::table_in_use(store.path()));
    tables = Tables(store.path());
    EXPECT_FALSE(dbf::table_in_use(store.path()));
}

TEST_F(OpenTables, ABusyWriteHoldsNothingWhileItWaitsAndReadersNeverWait) {
    dbf::DiskFile outsider(store.filePath("MOVES.DBF"), dbf::os::Mode::update);
    // The outsider holds a lock that a write to MOVES needs, so the write below has to wait.
    ASSERT_TRUE(outsider.try_lock(0x7FFFFFFE, dbf::os::Lock::exclusive));
    std::optional<dbf::FolderLock> copying;
    int waits = 0;
    Tables waiting(store.path(), [&] {
        EXPECT_TRUE(Tables(store.path()).table<MOVES>().all().empty());
        if (++waits == 1) {
            // This write to PARTS can succeed only if the waiting one holds no lock against it.
            // The folder lock taken next makes the waiting write wait a second time, and the
            // second call releases it.
            add({{"C3"}});
            outsider.unlock(0x7FFFFFFE);
            copying.emplace(store.path());
        } else {
            copying.reset();
        }
    });
    waiting.write<PARTS, MOVES>([](Write& write) { write.append(PARTS{"D4"}); });
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(codes(parts.all()), "B2 A1 C3 D4");
}
