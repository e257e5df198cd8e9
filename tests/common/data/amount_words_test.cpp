/*
 * Checks the Spanish wording of amounts, with the cents as a fraction of 100, against a table of
 * exact texts, blanks included.
 */
#include "common/data/amount_words.h"

#include "tests/support/support.h"

TEST(AmountWords, SpellsAnAmount) {
    // The cases sit where the wording changes: Cien alone but Ciento before more, Millón for one
    // and Millones beyond, and a group of zeros left unsaid, as the thousands in 5,000,123. From a
    // thousand million up, and below zero, figures replace the words.
    const std::vector<std::pair<Decimal<2>, QString>> cases{
        {0, "0. 00/100 "},
        {0.50_d, "0. 50/100 "},
        {1, "Un  00/100"},
        {1.05_d, "Un  05/100"},
        {16, "Dieciseis  00/100"},
        {20, "Veinte  00/100"},
        {21, "Veinte y Un  00/100"},
        {100, "Cien  00/100"},
        {101, "Ciento Un  00/100"},
        {1'000, "Un Mil  00/100"},
        {1'100, "Un Mil Cien  00/100"},
        {21'000, "Veinte y Un Mil  00/100"},
        {21'010, "Veinte y Un Mil Diez  00/100"},
        {100'000, "Cien Mil  00/100"},
        {1'000'000, "Un Millón  00/100"},
        {1'500'000, "Un Millón Quinientos Mil  00/100"},
        {2'000'000, "Dos Millones  00/100"},
        {21'000'000, "Veinte y Un Millones  00/100"},
        {5'000'123, "Cinco Millones Ciento Veinte y Tres  00/100"},
        {101'000'123, "Ciento Un Millones Ciento Veinte y Tres  00/100"},
        {999'000'999.99_d, "Novecientos Noventa y Nueve Millones Novecientos Noventa y Nueve  99/100"},
        {1'000'000'000, "1,000,000,000.00"},
        {-0.5_d, "-0.50"},
    };
    for (const auto& [amount, words] : cases) EXPECT_EQ(letrasX(amount), words);
}
