/*
 * Pins down the rules of the base library: exact decimal arithmetic, number masks, Windows-1252
 * text, month names and file names that ignore case. The tests stand alone; only the one on file
 * names touches the disk, in a scratch folder.
 */
#include "base/date.h"
#include "base/failure.h"
#include "base/file_names.h"
#include "base/text.h"
#include "tests/support/support.h"

TEST(Decimal, RoundsHalvesAwayFromZero) {
    // As a binary double 1.005 lies just below the half and would round to 1.00; the decimal
    // literal is exact.
    EXPECT_EQ(rounded<2>(1.005_d), 1.01_d);
    EXPECT_EQ(rounded<2>(-1.005_d), -1.01_d);
    EXPECT_EQ(rounded<2>(1.004999_d), 1);
    EXPECT_EQ(divide<6>(100.00_d, 3_d), 33.333333_d);
    EXPECT_EQ(divide<6>(200.00_d, -3_d), -66.666667_d);
    EXPECT_EQ(divide<0>(1_d, 2_d), 1);
    // The exact product is 99.999999, which becomes 100.000 at three decimals.
    EXPECT_EQ(multiply<3>(33.333333_d, 3.00_d), 100);
    // 13 % of 10.05 is 1.3065, a half at the third decimal.
    EXPECT_EQ(percent_of<3>(10.05_d, 13.00_d), 1.307_d);
    // Rounding the product first would give 9.999.
    EXPECT_EQ(subtract_product<3>(10.000_d, 1.00_d, 0.000500_d), 10);
    EXPECT_EQ(0.1_d + 0.25_d - 1, -0.65_d);
}

TEST(Decimal, LargeOperandsStayExactAndOverflowFails) {
    // Counted in their last decimals the operands are about 10^13 and 10^6. Their product, near
    // 10^19, exceeds 64 bits although the rounded result fits, so the intermediate value needs
    // more room.
    EXPECT_EQ(multiply<3>(9'999'999.999999_d, 9'999.99_d), 99'999'899'999.990_d);
    EXPECT_THROW(multiply<6>(999'999'999.999999_d, 999'999'999.99_d), Failure);
    EXPECT_THROW(Decimal<0>{INT64_MAX} + 1, Failure);
    EXPECT_THROW(divide<2>(1_d, 0_d), Failure);
}

TEST(Mask, ShowsAndReadsNumbers) {
    // The cases cover a half rounded up, a sign that takes no place from the mask, a small
    // negative that must not show as minus zero, and a number wider than its mask, which is shown
    // whole.
    const std::tuple<Mask, Number, QString> cases[] = {
        {"999,999,999.99", 1234567.895_d, "1,234,567.90"},
        {"999,999.999", -123456_d, "-123,456.000"},
        {"999,999.99", -0.004_d, "0.00"},
        {"9.999999", 0.5_d, "0.500000"},
        {"999", 123456, "123456"},
    };
    for (const auto& [mask, number, text] : cases) {
        EXPECT_EQ(mask.format(number), text);
        EXPECT_EQ(Number::parse(text), number.rounded(mask.decimals));
    }
    // The value is rounded before it is measured: 99.994 becomes 99.99 and fits, while 99.995
    // becomes 100.00 and needs another digit.
    EXPECT_TRUE(Mask{"99.99"}.holds(99.994_d));
    EXPECT_FALSE(Mask{"99.99"}.holds(99.995_d));
    for (const QString bad : {"", "-", "1.2.3", "1e5", "99999999999999999999"})
        EXPECT_FALSE(Number::parse(bad));
}

TEST(Text, FollowsTheCodePage) {
    std::string every_byte;
    for (int code = 0; code < 256; ++code) every_byte += static_cast<char>(code);
    // Windows-1252 leaves a few bytes, such as 0x81, without a character; they too must survive
    // the round trip.
    EXPECT_EQ(encode_1252(decode_1252(every_byte)), every_byte);
    EXPECT_EQ(encode_1252(u"ñ€Ж"), "\xF1\x80?");
    // ß has no single capital and that of µ is a Greek letter outside the code page, so both stay
    // as they are.
    EXPECT_EQ(upper("cañería ßµ"), "CAÑERÍA ßµ");
    // Codes compare character by character, not as numbers: the third character decides, '1'
    // before '2'.
    EXPECT_LT(compare_codes(u"1-10-0001", u"1-2-0001"), 0);
    // The order is that of the code page, 0x80 before 0xD1; Unicode would put € after Ñ.
    EXPECT_LT(compare_codes(u"€", u"Ñ"), 0);
    EXPECT_EQ(compare_codes(u"AB  ", u"AB"), 0);
}

TEST(Text, QuotedPrintablyWithEveryControlCharacterShown) {
    const std::pair<QString, QString> cases[] = {{QString::fromLatin1("A\0B", 3), "A<NUL>B"},
                                                 {QString(60, QChar::Null), "<NUL>×60"},
                                                 {"\x1B[2J\tÑ", "<1B>[2J<09>Ñ"},
                                                 {"\x7F\x7F", "<7F>×2"}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(printable(text), shown);
}

TEST(Dates, NameTheirMonthInSpanish) {
    EXPECT_EQ(nom_mesy({2016, 1, 31}), "Enero");
    EXPECT_EQ(nom_mesy({2016, 9, 1}), "Septiembre");
    EXPECT_EQ(nom_mesy({2016, 12, 31}), "Diciembre");
    EXPECT_EQ(nom_mesy({}), "");
}

TEST(FileNames, IgnoreCase) {
    const ScratchFolder folder;
    QDir(folder.path()).mkdir("Bmp");
    write_file(folder.filePath("Bmp/Año.gif"), "x");
    // Parts that exist take their spelling from the disk, and a backslash separates like a slash.
    // In the next case the missing last part keeps the spelling asked for.
    EXPECT_EQ(path_in(folder.path(), "BMP\\AÑO.GIF"), folder.filePath("Bmp/Año.gif"));
    EXPECT_EQ(path_in(folder.path(), "bmp/Nuevo"), folder.filePath("Bmp/Nuevo"));
    for (const QString name : {"", "..", "a/b", "a\\b", "C:x"}) EXPECT_FALSE(is_plain_name(name));
}
