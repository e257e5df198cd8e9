/*
 * Spells an amount out by cutting its whole part into groups of three digits, millions, thousands
 * and units, and giving each to group_words, which indexes the word tables. Each word carries its
 * own trailing blank, so the pieces are simply joined.
 */
#include "common/data/amount_words.h"

#include "base/mask.h"

#include <array>

namespace {

constexpr std::array below_twenty{"",        "Un ",        "Dos ",        "Tres ",      "Cuatro ",
                                  "Cinco ",  "Seis ",      "Siete ",      "Ocho ",      "Nueve ",
                                  "Diez ",   "Once ",      "Doce ",       "Trece ",     "Catorce ",
                                  "Quince ", "Dieciseis ", "Diecisiete ", "Dieciocho ", "Diecinueve "};
constexpr std::array tens{"",           "",         "Veinte ",  "Treinta ", "Cuarenta ",
                          "Cincuenta ", "Sesenta ", "Setenta ", "Ochenta ", "Noventa "};
constexpr std::array hundreds{"",
                              "Ciento ",
                              "Doscientos ",
                              "Trescientos ",
                              "Cuatrocientos ",
                              "Quinientos ",
                              "Seiscientos ",
                              "Setecientos ",
                              "Ochocientos ",
                              "Novecientos "};

/// A group of three digits followed by its name; nothing when it is 0.
QString group_words(Whole group, const char* name) {
    if (group == 0) return {};
    // Exactly 100 is "Cien", while 101 to 199 start with "Ciento". The index stays in range only
    // because letrasX passes groups of at most 999.
    QString words = group == 100 ? "Cien " : hundreds.at(group / 100);
    const Whole rest = group % 100;
    if (rest < 20) return words + below_twenty.at(rest) + name;
    words += tens.at(rest / 10);
    // 34 gives "Treinta y Cuatro ", 30 just "Treinta ".
    if (rest % 10 != 0) words += "y ";
    return words + below_twenty.at(rest % 10) + name;
}

} // namespace

QString letrasX(Decimal<2> amount) {
    // The upper bound keeps the millions to three digits, and refusing negatives keeps the
    // remainders below from being negative.
    if (amount < 0 || amount >= 1'000'000'000) return Mask("999,999,999.99").format(amount);
    const Whole whole = amount.units() / 100;
    const QString cents = QString::number(amount.units() % 100).rightJustified(2, '0') + "/100";
    if (whole == 0) return "0. " + cents + " ";

    const Whole millions = whole / 1'000'000;
    // One million takes the singular, which group_words would render as "Un Millones ".
    const QString lead = millions == 1 ? "Un Millón " : group_words(millions, "Millones ");
    // 2,000,100 becomes "Dos Millones Cien ": the empty thousands group drops its "Mil " too.
    return lead + group_words(whole / 1000 % 1000, "Mil ") + group_words(whole % 1000, "") + " " + cents;
}

QString literal_bse(Decimal<2> total) {
    return "Son: " + letrasX(total) + " Bolivianos";
}
