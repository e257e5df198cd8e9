/*
 * Supplies the letterhead, rows and layout that the print tests share. A row is worked out from
 * its index alone, so reports of whatever length need no stored data and a test can call
 * movement() again for the values it expects.
 */
#pragma once

#include "platform/print/layout.h"
#include "platform/print/letterhead.h"

struct Movement {
    Whole category = 0;
    Whole item = 0;
    QString code;
    QString name;
    Date date;
    Decimal<2> quantity;
    Decimal<3> amount;
    Decimal<2> balance;
};

// The summed and masked columns use this one mask, hence the commas and two decimals in the
// expected texts.
inline constexpr Mask money = "999,999,999.99";

// The date and time are constants, so that two printings of one report can be compared as text.
inline print::Letterhead letterhead() {
    return {"COMERCIAL ÑANDÚ S.R.L.", "La Paz - Bolivia", "Gestión 2024", {Date(2024, 3, 9), QTime(15, 4)}};
}

/// Seven movements to an item and ten items to a category; each moves 1 unit worth 10.005.
inline Movement movement(std::size_t index) {
    const auto n = static_cast<Whole>(index);
    // Index 73 gives category 1, item 10, code R73X, the short name, 14 March 2024 and balance 4.
    // The remainder by 366 keeps dates within the leap year 2024, and each fifth name is long
    // enough to try wrapping.
    return {n / 70,
            n / 7,
            QString("R%1X").arg(n),
            n % 5 == 0
                ? "TORNILLO DE ACERO INOXIDABLE CON CABEZA HEXAGONAL Y ARANDELA DE PRESIÓN, CAJA DE CIEN"
                : "CLAVO",
            Date(2024, 1, 1).addDays(n % 366),
            1,
            10.005_d,
            n % 7 + 1};
}

// Headings before the bar are shared by neighbouring columns. The balance is masked but not
// summed, and the groups go from the outer to the inner one.
inline print::Layout<Movement> movements_layout() {
    return {
        .name = "movements",
        .title = "MOVIMIENTOS",
        .subtitles = {"Expresado en Bolivianos"},
        .columns = {{"Fecha", 20, &Movement::date},
                    {"Código", 22, &Movement::code},
                    {"Nombre", 73, &Movement::name},
                    {"Entradas|Cantidad", 25, &Movement::quantity, print::summed(money)},
                    {"Entradas|Importe", 25, &Movement::amount, print::summed(money)},
                    {"Saldo", 25, &Movement::balance, print::masked(money)}},
        .groups = {{.key = &Movement::category,
                    .heading = [](const Movement& m) { return QString("Categoría %1").arg(m.category); },
                    .subtotal = "Total categoría"},
                   {.key = &Movement::item,
                    .heading = [](const Movement& m) { return QString("Artículo %1").arg(m.item); },
                    .subtotal = "Total artículo"}},
    };
}

inline print::Report movements(std::size_t count) {
    return movements_layout().over(count, movement);
}
