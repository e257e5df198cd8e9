/*
 * Breaks off writes at one disk call after another and checks that the tables then hold all of a
 * write or none of it. Scene joins a store with a FaultyDisk and counts the calls a piece of work
 * makes; Survival first runs the work undisturbed to learn the files before and after it and the
 * number of calls. Its tests repeat the work in fresh Scenes, fail a chosen call, cut the power
 * and compare through `reopened`, which lets recovery run first. The tests after it cover full
 * disks, readers beside a writer, table replacement and competing processes.
 */
#include "tests/common/data/sample_tables.h"

#include "platform/dbf/journal.h"
#include "tests/support/faulty_disk.h"

#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace sample;
using dbf::os::Fault;
using testing::AnyOf;

namespace {

using Files = std::map<QString, QByteArray>;
using Work = void (*)(Tables&);

void save_document(Tables& tables) {
    tables.write<COUNTER, PARTS, MOVES>([](Write& write) {
        // The number is read inside the write, so two processes cannot both take the same one.
        // Each save leaves two moves under its number, which later tests count.
        const Whole number = write.table<COUNTER>().first()->last + 1;
        write.set<&COUNTER::last>(1, number);
        write.set<&PARTS::stock>(2, number);
        write.append(PARTS{QString::number(number)});
        write.append(MOVES{number, "A1", 1});
        write.append(MOVES{number, "B2", 2});
    });
}

void rework_year(Tables& tables) {
    tables.write<COUNTER, PARTS, MOVES>([](Write& write) {
        write.set<&COUNTER::last>(1, 77);
        write.remove<PARTS>(1);
        write.pack<PARTS>();
        write.rewrite<PARTS>([](EditedRecord<PARTS>& part) { part.set<&PARTS::stock>(3); });
        write.empty<MOVES>();
        for (int n = 0; n < 5; ++n) write.append(MOVES{n});
    });
}

void add_many_moves(Tables& tables) {
    tables.write<MOVES>([](Write& write) {
        for (int n = 1; n <= 60; ++n) write.append(MOVES{n, "A1", 1});
    });
}

/// Enough changes, and close enough, to be written as one with the records between them.
void change_every_other_move(Tables& tables) {
    tables.write<MOVES>([](Write& write) {
        for (int n = 2; n <= 60; n += 2) write.set<&MOVES::stock>(n, 2);
        write.append(MOVES{61, "A1", 1});
    });
}

/// Tables and indexes, as the next to open one finds them. The day of the last update is left out.
Files reopened(const QString& folder) {
    // Opening COUNTER is enough to finish or drop a leftover journal for the whole folder. The
    // temporary is gone at the end of the line, so the files are read after recovery.
    Tables(folder).open<COUNTER>();
    Files files;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.DBF", "*.CDX"}))
        files[file.fileName()] = read_file(file.filePath()).mid(file.suffix() == "DBF" ? 4 : 0);
    return files;
}

/// A store whose disk fails from its call number `first` on: for good, or that once.
struct Scene {
    Scene() { stock(store.path()); }

    ScratchFolder store;
    FaultyDisk disk{store.path().toStdU16String()};
    int calls = 0;

    QString run(Work work, int first = INT_MAX, bool for_good = true) {
        calls = 0;
        // Calls are numbered from 0, opening included. With `first` 3 and `for_good` false, call 3
        // alone fails; with `for_good` true, so does every later one.
        disk.plan = [&](auto, auto) {
            const int call = calls++;
            return call == first || (for_good && call > first) ? std::optional(Fault::other) : std::nullopt;
        };
        Tables tables(store.path());
        const QString failure = failure_of([&] { work(tables); });
        // The plan refers to local variables, so it must go before they do. Closing `tables` comes
        // after this and is neither counted nor made to fail.
        disk.plan = {};
        return failure;
    }
};

/// Loses every unflushed step (0), none as when only the process dies (1), or some.
std::function<bool()> luck(int kind, int seed) {
    // True keeps a step. From kind 2 on the choice is random but repeatable: stop 5 with kind 2
    // gives seed 82, so a failing case can be run again.
    return [kind, random = std::mt19937(seed * 16 + kind)]() mutable {
        return kind < 2 ? kind == 1 : random() % 2 == 0;
    };
}

struct Case {
    const char* name;
    Work earlier; ///< leaves its cleared, unflushed journal behind
    Work work;
};

class Survival : public testing::TestWithParam<Case> {
protected:
    Survival() {
        Scene scene;
        scene.run(GetParam().earlier);
        before = reopened(scene.store.path());
        scene.run(GetParam().work);
        calls = scene.calls;
        after = reopened(scene.store.path());
    }

    /// The user was told the truth: done, or safe in the journal, means done.
    void expect_all_or_nothing(const Scene& scene, const QString& failure) const {
        const Files found = reopened(scene.store.path());
        EXPECT_TRUE(found == before || found == after);
        // A message without "a salvo" allows either state. An empty one, or one with those words,
        // promises the write, and then only `after` will do.
        EXPECT_TRUE(found == after || !(failure.isEmpty() || failure.contains("a salvo")));
    }

    Files before;
    Files after;
    int calls = 0;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Writes, Survival,
                         testing::Values(Case{"FirstSave", [](Tables&) {}, save_document},
                                         Case{"LaterSave", save_document, save_document},
                                         Case{"BulkWork", save_document, rework_year},
                                         Case{"CloseChanges", add_many_moves, change_every_other_move}),
                         [](const auto& info) { return info.param.name; });

TEST_P(Survival, ACrashAtAnyCallLeavesAllOrNothing) {
    ASSERT_TRUE(before != after);
    // The last round, with `stop` equal to `calls`, fails no call: the power goes just after the
    // write has reported its result.
    for (int stop = 0; stop <= calls; ++stop) {
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(testing::Message() << "call " << stop << ", luck " << kind);
            Scene scene;
            scene.run(GetParam().earlier);
            const QString failure = scene.run(GetParam().work, stop);
            scene.disk.cut_power(luck(kind, stop));
            expect_all_or_nothing(scene, failure);
        }
    }
}

TEST_P(Survival, AnErrorAtAnyCallLeavesWhatTheUserWasTold) {
    for (int stop = 0; stop < calls; ++stop) {
        SCOPED_TRACE(stop);
        Scene scene;
        scene.run(GetParam().earlier);
        // Only one call fails, so the library can still undo or complete its work. The result must
        // match the message exactly, both at once and after a power cut that loses everything
        // unflushed.
        const QString failure = scene.run(GetParam().work, stop, false);
        EXPECT_TRUE(reopened(scene.store.path()) == (failure.isEmpty() ? after : before))
            << failure.toStdString();
        scene.disk.cut_power(luck(0, 0));
        EXPECT_TRUE(reopened(scene.store.path()) == (failure.isEmpty() ? after : before));
        EXPECT_EQ(scene.run(save_document), "");
        EXPECT_EQ(QDir(scene.store.path()).entryList({"~*"}), QStringList());
    }
}

TEST_P(Survival, ACrashDuringRecoveryStillEndsInAll) {
    const Work open = [](Tables& tables) { tables.open<MOVES>(); };
    const auto interrupt = [&](Scene& scene, int stop) {
        scene.run(GetParam().earlier);
        return scene.run(GetParam().work, stop).contains("a salvo");
    };
    // Looks from the end for the first call whose failure is reported as "a salvo". If calls 20 to
    // 30 give it, the loop passes over the later ones, sees 30 down to 20, and stops on trying 19,
    // with `committed` at 20.
    int committed = calls;
    for (bool seen = false; committed > 0; --committed) {
        Scene scene;
        const bool unfinished = interrupt(scene, committed - 1);
        if (seen && !unfinished) break;
        seen = unfinished;
    }
    // At `committed` a power cut may still undo the write, so the text passed below asks only for
    // all or nothing. Six calls later the empty text demands that the write survives.
    for (const int first_stop : {committed, committed + 6}) {
        for (int stop = 0, recovery_calls = 1; stop < recovery_calls; ++stop) {
            SCOPED_TRACE(testing::Message() << first_stop << " then " << stop);
            Scene scene;
            ASSERT_TRUE(interrupt(scene, first_stop));
            scene.run(open, stop);
            // The limit is measured anew in each round, so the loop ends after the round in which
            // `stop` lies past the last call and recovery runs undisturbed.
            recovery_calls = scene.calls + 1;
            scene.disk.cut_power(luck(stop % 3, stop));
            expect_all_or_nothing(scene, first_stop == committed ? "not flushed yet" : "");
        }
    }
}

TEST(Disk, ChangesWrittenAsOneLeaveTheRecordsBetweenThemAlone) {
    const Store store;
    Tables tables(store.path());
    add_many_moves(tables);
    change_every_other_move(tables);
    const auto moves = tables.table<MOVES>().all();
    ASSERT_EQ(moves.size(), 61U);
    for (const auto& move : moves)
        EXPECT_EQ(std::tie(move.document, move.code, move.stock),
                  std::tuple(move.record, "A1", 2 - move.record % 2));
}

TEST(Disk, WhenFullOrReadOnlyItSaysSoAndNoTableChanges) {
    const std::tuple<const char*, const char*, Fault, const char*> cases[] = {
        {"reserve", "MOVES.DBF", Fault::full, "No hay espacio"},
        {"write", dbf::journal_name, Fault::full, "No hay espacio"},
        {"open_to_write", dbf::journal_name, Fault::denied, "sólo lectura"},
        {"open_to_write", "", Fault::denied, "sólo lectura"}};
    for (const auto& [call, file, fault, message] : cases) {
        Scene scene;
        const Files before = reopened(scene.store.path());
        scene.disk.plan = [failing = std::string_view(call), name = file, fault = fault](auto asked,
                                                                                         auto about) {
            return asked == failing && about.ends_with(name) ? std::optional(fault) : std::nullopt;
        };
        Tables tables(scene.store.path());
        EXPECT_THAT(failure_of([&] { save_document(tables); }), HasText(message)) << call;
        EXPECT_EQ(codes(tables.table<PARTS>().all()), "B2 A1");
        // The plan is still in force: tables open and read while the fault persists, and also
        // while the folder lock is held.
        const dbf::FolderLock copying(scene.store.path());
        EXPECT_TRUE(reopened(scene.store.path()) == before);
    }
}

TEST(Disk, AReaderMeetingALiveWriterNeitherWaitsNorRecoversNorSeesHalfARecord) {
    Scene scene;
    std::set<std::size_t> lines_seen;
    bool looking = false;
    scene.disk.plan = [&](std::string_view call, auto) {
        EXPECT_FALSE(looking && call == "write");
        // The reader's own disk calls come through this plan too. `looking` keeps a reader from
        // starting another within itself, and tells whose call this is: a reader that writes would
        // be doing recovery.
        if (std::exchange(looking, true)) return std::nullopt;
        lines_seen.insert(Tables(scene.store.path()).table<MOVES>().all().size());
        looking = false;
        return std::nullopt;
    };
    Tables tables(scene.store.path());
    save_document(tables);
    EXPECT_THAT(lines_seen, testing::ElementsAre(0, 2));
}

TEST(Disk, ReplacingATableLeavesTheOldOrTheNew) {
    const Work replace = [](Tables& tables) { dbf::create_table<PARTS>(tables.folder(), {{"NEW"}}); };
    for (int stop = 0, calls = 1; stop < calls; ++stop) {
        Scene scene;
        scene.run(save_document);
        const bool done = scene.run(replace, stop).isEmpty();
        calls = scene.calls + (done ? 0 : 1);
        // A replacement reported as done must survive the loss of everything unflushed. After a
        // failure, random losses may leave either table, but a whole one.
        scene.disk.cut_power(luck(done ? 0 : 2, stop));
        EXPECT_THAT(codes(Tables(scene.store.path()).table<PARTS>().all()),
                    AnyOf("NEW", done ? "NEW" : "B2 A1 1"));
    }
}

TEST(Processes, IncrementingOneCounterLoseNoUpdate) {
    constexpr int processes = 4;
    constexpr int saves = 15;
    const Store store;
    std::vector<pid_t> children;
    for (int n = 0; n < processes; ++n) {
        children.push_back(fork());
        if (children.back() != 0) continue;
        Tables tables(store.path(), [] { usleep(500); });
        const auto save_all = [&] {
            for (int save = 0; save < saves; ++save) save_document(tables);
        };
        // `_exit` ends the child without destroying its copy of `store` or running the test
        // program's exit handlers.
        _exit(failure_of(save_all).isEmpty() ? 0 : 1);
    }
    for (const pid_t child : children) {
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
    const Tables tables(store.path());
    EXPECT_EQ(tables.table<COUNTER>().first()->last, processes * saves);
    for (int number = 1; number <= processes * saves; ++number)
        EXPECT_EQ(tables.table<MOVES>().find_all<&MOVES::document>(number).size(), 2U);
}
