/*
 * Damages the bytes of a table or a journal and checks that the library either copes or refuses
 * with a message, and that a refusal changes nothing. Damage keeps the sound bytes of PARTS; a
 * test writes its damaged file, then `open` or `use` turns the first failure into text. Opening a
 * table also finishes or drops a journal found in the folder, which the journal tests rely on.
 */
#include "tests/common/data/sample_tables.h"

#include "platform/dbf/journal.h"
#include "tests/support/faulty_disk.h"

using namespace sample;
using testing::AllOf;

namespace {

class Damage : public testing::Test {
protected:
    /// Uses the table in every way; the text of the first Failure.
    QString use() const {
        // Covers ordering, searching and appending. When nothing fails the table has gained a
        // record, so a caller must write its bytes afresh before each call.
        return failure_of([&] {
            Tables tables(store.path());
            const auto& parts = tables.table<PARTS>();
            parts.order(1);
            parts.find<&PARTS::shelf>(7);
            tables.write<PARTS>([](Write& write) { write.append(PARTS{"C3"}); });
        });
    }

    QString open() const {
        return failure_of([&] { Tables(store.path()).open<PARTS>(); });
    }

    void put_journal(const std::vector<dbf::Change>& changes) const {
        write_file(journal, QByteArray::fromStdString(dbf::encode_journal(changes)));
    }

    Store store;
    FaultyDisk unflushed{store.path().toStdU16String()}; // only to make the many writes quick
    const QString table = store.filePath("PARTS.DBF");
    const QString journal = store.filePath(dbf::journal_name);
    const QByteArray sound = read_file(table);
    const std::uint64_t size = sound.size();
    // The space before B2 is the mark of a record that is not deleted, so the code itself starts
    // at `first_record + 1`.
    const std::uint64_t first_record = sound.indexOf(" B2  ");
};

} // namespace

TEST_F(Damage, ATruncatedTableIsNamed) {
    // The loop stops before the length that lacks only the last byte, because a table without that
    // byte still works, as the lines after the loop show.
    for (qsizetype length = 0; length < sound.size() - 1; ++length) {
        write_file(table, sound.left(length));
        ASSERT_THAT(open(), AllOf(HasText("PARTS"), HasText("dañado"))) << length;
    }
    write_file(table, sound.chopped(1));
    EXPECT_EQ(use(), "");
}

TEST_F(Damage, AnyDamagedByteWorksOrNamesTheTableAndChangesNothing) {
    int refused = 0;
    for (qsizetype at = 0; at < sound.size(); ++at) {
        for (const char byte : {'\0', '\xFF', 'I'}) {
            QByteArray damaged = sound;
            damaged[at] = byte;
            write_file(table, damaged);
            const QString failure = use();
            if (failure.isEmpty()) continue;
            ++refused;
            ASSERT_THAT(failure, HasText("PARTS")) << at;
            ASSERT_EQ(read_file(table), damaged) << at;
        }
    }
    // Guards against a test that passes because nothing was ever refused.
    EXPECT_GT(refused, 200);
}

TEST_F(Damage, RecordsBeyondADamagedCountAreNotWrittenOver) {
    // Byte 4 is the lowest byte of the record count in the header. With it zero the table claims
    // to have no records, and an append would land on B2.
    write_file(table, QByteArray(sound).replace(4, 1, QByteArray(1, '\0')));
    EXPECT_THAT(use(), HasText("dañado"));
}

TEST_F(Damage, ATornOrDamagedJournalIsDiscardedAndAWholeOneFinished) {
    put_journal({{"PARTS.DBF", "", {{first_record + 1, "Z9"}}, size}});
    const QByteArray whole = read_file(journal);
    for (qsizetype at = 0; at < whole.size(); ++at) {
        QByteArray damaged = whole;
        damaged[at] = static_cast<char>(whole[at] ^ 0x80);
        for (const QByteArray& bytes : {whole.left(at), damaged}) {
            write_file(journal, bytes);
            ASSERT_EQ(open(), "");
            ASSERT_EQ(read_file(table), sound) << at;
        }
    }
    write_file(journal, whole);
    EXPECT_EQ(codes(Tables(store.path()).table<PARTS>().all()), "Z9 A1");
}

TEST_F(Damage, AJournalReachesOnlyTheTablesOfItsOwnFolder) {
    const Store other;
    const QString outside = other.filePath("PARTS.DBF");
    const QString relative = QDir(store.path()).relativeFilePath(outside);
    QFile::link(outside, store.filePath("LINK.DBF"));
    write_file(store.filePath("PROGRAM.EXE"), "kept");
    // This change is valid by itself and stands first in each journal, so the table stays sound
    // only if the whole journal is checked before any of it is carried out.
    const dbf::Change harmless{"PARTS.DBF", "", {{first_record + 1, "Z9"}}, size};
    // The last case is about overflow: UINT64_MAX plus two bytes wraps round to 1, which seems to
    // lie within the size of 10.
    const dbf::Change cases[] = {{outside, "", {{0, "x"}}, 1},
                                 {relative, "", {{0, "x"}}, 1},
                                 {QString(relative).replace('/', '\\'), "", {{0, "x"}}, 1},
                                 {"LINK.DBF", "", {{0, "x"}}, 1},
                                 {"PROGRAM.EXE", "", {{0, "x"}}, 1},
                                 {"MOVES.DBF", relative, {}, size},
                                 {"MOVES.DBF", dbf::staged_name("MOVES.DBF", false), {}, size},
                                 {"MOVES.DBF", "", {{1 << 30, "x"}}, (1 << 30) + 1},
                                 {"MOVES.DBF", "", {{UINT64_MAX, "xx"}}, 10}};
    for (const dbf::Change& change : cases) {
        put_journal({harmless, change});
        EXPECT_THAT(open(), HasText("dañado")) << change.file.toStdString();
        EXPECT_EQ(read_file(table), sound);
    }
    EXPECT_EQ(read_file(outside).size(), sound.size());
    EXPECT_EQ(read_file(store.filePath("PROGRAM.EXE")), "kept");
}
