#pragma once

// The sale prices and the stock limits, which are edited for all items at once.

#include "common/data/dictionary.h"
#include "common/data/figure_formats.h"
#include "common/data/showing.h"
#include "common/data/tables.h"

/// How the grid shows a price or limit: to the cent, blank for 0. A figure typed as shown is no change.
inline const Showing figure_showing{.mask = cents_mask, .blank_zero = true};

/// An editable figure. Only what was typed is ever saved, so what others stored meanwhile survives: a figure
/// typed as the grid showed it is no change either.
template <int N>
struct Figure {
    Decimal<N> value;
    bool typed = false;
    Decimal<N> read = value; ///< as the grid read it

    Decimal<N> typed_or(Decimal<N> stored) const { return typed && value != read ? value : stored; }
    void type(const Value& typed_value) {
        value = left_otherwise(Number(read), typed_value, figure_showing)
                    ? std::get<Number>(typed_value).to<N>()
                    : read;
        typed = true;
    }
};

struct ItemFigures {
    RecordNumber record = 0;
    QString cod_prod; ///< like the name, without outer blanks
    QString nom_prod;
    QString nom_unid;
    Decimal<2> cantidad;
    Decimal<6> costo_bs;
    Figure<2> pvta_bs;
    Figure<3> can_min;
    Figure<3> can_max;
};

using FigureRows = std::vector<ItemFigures>;

/// In name order.
FigureRows item_figures(Tables& tables);
/// By code or by name; ties go in stored order.
void sort_figures(FigureRows& rows, QString ItemFigures::*text);

/// The first row whose name begins with the text, in any case. An empty text finds none.
std::optional<int> first_named(const FigureRows& rows, const QString& text);
/// The first row whose code begins with the text in capitals.
std::optional<int> first_coded(const FigureRows& rows, const QString& text);

// Each save is one write, and gives the codes of the items that have no row: those added meanwhile. A row
// with a figure below 0 refuses the whole save, as the documents refuse such a price or quantity. So does a
// typed figure that another user changed since the grid read it, or whose partner did: a price goes with its
// item's unit, a minimum with its maximum. That refusal is at the row, which `show_as_stored` then reads
// again. So is a figure typed for an item that another user deleted.

/// Also values every item's present stock at its price.
Outcome<QStringList> save_prices(Tables& tables, const FigureRows& rows);
/// A minimum above its maximum, where the maximum is not 0, is refused too.
Outcome<QStringList> save_limits(Tables& tables, const FigureRows& rows);

/// The row as its item is stored now, typed figures forgotten. False for a row whose item is gone.
bool show_as_stored(Tables& tables, ItemFigures& row);
