/*
 * Checks how a dbf::Column turns field bytes into numbers and dates and back. The two helpers
 * build a column to fit the text or width at hand and turn a Failure into a value that can be
 * compared, so refusals sit beside results. Numbers read are compared as whole units of the last
 * place asked for: 12.50 at two places is 1250.
 */
#include "platform/dbf/column.h"

#include "tests/support/support.h"

namespace {

std::optional<std::int64_t> hundredths(std::string_view text) {
    const dbf::Column column{.type = 'N', .width = static_cast<int>(text.size())};
    try {
        return column.read_number(text.data(), 2);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::string written(Number number, int width, int decimals) {
    const dbf::Column column{.type = 'N', .width = width, .decimals = decimals};
    // The question marks show whether a refused write touched the field: the Failure is swallowed
    // below, and an untouched field comes back as it was filled here.
    std::string field(width, '?');
    try {
        column.write_number(field.data(), number);
    } catch (const Failure&) {
    }
    return field;
}

} // namespace

TEST(Column, ReadsNumbersAsAnyWriterLeavesThem) {
    // Halves round away from zero, so 1.005 gives 101 and -1.005 gives -101. Blanks and asterisks
    // read as 0, but a lone sign or point is refused. The largest value that fits is
    // 92233720368547758.07, and one hundredth more is refused. The NUL cases give their length
    // because a plain literal would end at the first NUL.
    const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
        {"          12.50", 1250},
        {"-0.05", -5},
        {"  -.5", -50},
        {"1234567890", 123456789000},
        {"12.5    ", 1250},
        {" 1.005", 101},
        {"-1.005", -101},
        {"-0.004", 0},
        {"   +7", 700},
        {" 1.2E+3", 120000},
        {"1e-400", 0},
        {"          ", 0},
        {"*****", 0},
        {{"\0\0\0", 3}, {}},
        {{"  \0", 3}, {}},
        {"    -", {}},
        {"    .", {}},
        {" -.  ", {}},
        {"  -  ", {}},
        {"92233720368547758.07", INT64_MAX},
        {"0.1250000000000000000000000000000000000000001", 13},
        {"92233720368547758.08", {}},
        {"999999999999999999", {}},
        {"1e400", {}},
        {"1 2", {}},
        {"1.2.3", {}},
        {"1..2", {}},
        {"12,5", {}},
        {"--1", {}}};
    for (const auto& [text, units] : cases) EXPECT_EQ(hundredths(text), units) << text;
}

TEST(Column, TellsWhetherANumberHasDigitsPastThePlacesAsked) {
    // Digits past the second place refuse the number here instead of rounding it, but trailing
    // zeros do not count: 100.000 passes, while 1.25E-1 is 0.125 and fails.
    const std::pair<std::string_view, std::optional<std::int64_t>> cases[] = {
        {"    100.005", {}},
        {"    100.000", 10000},
        {"  -100.0100", -10001},
        {"1.25E-1", {}},
        {" 1.2E+3", 120000},
        {"1e-400", {}},
        {"0.0000000000000000000000000000000000000001", {}},
        {"          ", 0}};
    for (const auto& [text, units] : cases) {
        const dbf::Column column{.type = 'N', .width = static_cast<int>(text.size())};
        EXPECT_EQ(column.read_every_digit(text.data(), 2), units) << text;
    }
    const dbf::Column currency{.type = 'Y', .width = 8};
    // The field holds a binary integer, not text. 464005 stands for 46.4005, which two places
    // cannot hold and four can.
    const std::int64_t ten_thousandths = 464005;
    EXPECT_EQ(currency.read_every_digit(reinterpret_cast<const char*>(&ten_thousandths), 2), std::nullopt);
    EXPECT_EQ(currency.read_every_digit(reinterpret_cast<const char*>(&ten_thousandths), 4), 464005);
}

TEST(Column, WritesANumberWholeOrNotAtAll) {
    EXPECT_EQ(written(0, 6, 2), "  0.00");
    EXPECT_EQ(written(-0.004_d, 6, 2), "  0.00");
    EXPECT_EQ(written(-99.985_d, 6, 2), "-99.99");
    // Rounding comes before the width check: 999.995 becomes 1000.00, seven characters for a field
    // of six.
    EXPECT_EQ(written(999.995_d, 6, 2), "??????");
    EXPECT_EQ(written(-100, 6, 2), "??????");
    EXPECT_EQ(written(INT64_MAX, 20, 0), " 9223372036854775807");
    EXPECT_EQ(written(INT64_MAX, 20, 18), std::string(20, '?'));
}

TEST(Column, EveryDayComesBackAndNoOtherIsAccepted) {
    const dbf::Column column{.type = 'D', .width = 8};
    char field[8];
    for (Date day(1895, 1, 1); day.year() < 2105; day = day.addDays(1)) {
        column.write_date(field, day);
        ASSERT_EQ(column.read_date(field), day);
    }
    for (const char* empty : {"        ", "00000000"}) EXPECT_EQ(column.read_date(empty), Date());
    // 1900 was no leap year. The colon follows '9' in ASCII, so unchecked digit arithmetic would
    // take "0:" for day 10.
    for (const char* bad : {"19000229", "20241301", "20240100", "2024 101", "2024010:"})
        EXPECT_THROW(column.read_date(bad), Failure) << bad;
    EXPECT_THROW(column.write_date(field, Date(10000, 1, 1)), Failure);
}
