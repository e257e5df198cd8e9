/*
 * Checks the daily exchange rates, the UFV values with their import, and the numbering of new
 * codes. The tests build small tables in a scratch folder, change them through `Tables::write` and
 * read the result back through the same `Tables`.
 */
#include "common/data/rates.h"

#include "common/data/catalogue_tables.h"
#include "common/data/next_code.h"
#include "tests/support/support.h"

namespace {

Date march(int day) {
    return {2024, 3, day};
}

} // namespace

TEST(Rates, ADayHasOneRecordAndTheLatestRateSkipsDaysWithoutOne) {
    const ScratchFolder folder;
    dbf::create_table<CN_TC>(folder.path(), {{march(9), 7}, {march(5), 0}, {march(2), 6.9_d}});
    Tables tables(folder.path());
    tables.write<CN_TC>([](Write& write) {
        store_rate(write, march(9), 6.97_d);
        store_rate(write, march(3), 1);
        store_rate(write, march(3), 6.96125_d);
    });

    // The 9th was overwritten and the 3rd stored twice in one record, which leaves the 2nd, 3rd,
    // 5th and 9th.
    EXPECT_EQ(tables.table<CN_TC>().all().size(), 4U);
    EXPECT_EQ(rate_of(tables, march(9)), 6.97_d);
    EXPECT_EQ(rate_of(tables, march(8)), 0);
    EXPECT_EQ(latest_rate(tables, march(9)), 6.97_d);
    // The 8th has no record and the rate of the 5th is 0, so the search goes back to the 3rd.
    // Before the first record the answer is 0.
    EXPECT_EQ(latest_rate(tables, march(8)), 6.96125_d);
    EXPECT_EQ(latest_rate(tables, march(1)), 0);
}

TEST(Rates, AnImportKeepsTheYearsValuesAndThePreviousYearsUfvReachesEveryRecord) {
    const ScratchFolder folder;
    dbf::create_table<CN_UFV>(folder.path(), {{march(4), 9}});
    Tables tables(folder.path());
    dbf::create_table<CN_UFV>(folder.path(), "OLD",
                              {{march(1), 1}, {march(2), 2, 1.5_d}, {march(3), 0}, {Date{}, 3}});
    tables.write<CN_UFV>([&](Write& write) {
        // Of the old table only March 2 comes through: the 1st is before the range, the 3rd has no
        // value and the last record has no date. The record of March 4 that was here is replaced.
        replace_ufvs(write, folder.filePath("OLD.DBF"), {march(2), march(31)});
    });
    EXPECT_EQ(previous_year_ufv(tables), 1.5_d);

    tables.write<CN_UFV>([](Write& write) {
        store_ufv(write, march(6), 2.123456_d);
        store_previous_year_ufv(write, 1.75_d);
    });
    EXPECT_EQ(ufv_of(tables, march(6)), 2.123456_d);
    // The two records are the imported March 2 and the new March 6, and both carry the 1.75 stored
    // last.
    EXPECT_THAT(
        tables.table<CN_UFV>().all(),
        testing::AllOf(testing::SizeIs(2), testing::Each(testing::Field(&CN_UFV::ufv_gesant, 1.75_d))));
}

TEST(NextCode, FollowsTheHighestLiveCode) {
    const ScratchFolder folder;
    dbf::create_table<IN_SCATE>(folder.path(), {{1, "", 7}, {1, "", 9}, {2, "", 8}, {1, "", 2}});
    Tables tables(folder.path());
    tables.write<IN_SCATE>(
        [](Write& write) { write.remove(*write.table<IN_SCATE>().find<&IN_SCATE::no_scate>(9)); });

    const auto& table = tables.table<IN_SCATE>();
    const auto within = [](Whole category) {
        // Captures by value, because the filter outlives the parameter `category`.
        return [=](const IN_SCATE& row) { return row.no_cate == category; };
    };
    // With 9 deleted the highest live code is 8, so 9 is given out again. Within category 1 the
    // highest is 7, and category 3, which has no rows, starts at 1.
    EXPECT_EQ(next_code(table, &IN_SCATE::no_scate), 9);
    EXPECT_EQ(next_code(table, &IN_SCATE::no_scate, within(1)), 8);
    EXPECT_EQ(next_code(table, &IN_SCATE::no_scate, within(3)), 1);
}
