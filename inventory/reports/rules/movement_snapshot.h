#pragma once

// The movements as they stood when a screen opened. A year may hold a million lines, so a line keeps only
// the fields that the listings use, and its texts as positions in a list of the different ones.

#include "common/data/dictionary.h"
#include "common/data/tables.h"

#include <memory>

struct MovementSnapshot {
    struct Header {
        Whole no_orden = 0;
        Date fecha;
        Whole no_tmov = 0;
        Whole no_party = 0; ///< the supplier of an entry, the client of an exit
        Whole no_empe = 0;
    };
    struct Line {
        std::uint32_t code = 0; ///< in `codes`
        std::uint32_t unit = 0; ///< in `units`
        Whole no_orden = 0;
        Date fecha;
        Decimal<2> cantidad;
        Decimal<6> costo_bs;
        Decimal<3> importe_bs;
    };
    struct Invoiced {
        Whole no_fact = 0;
        Decimal<2> imp_fac_bs;
        Decimal<3> imp_iva_bs;
    };
    struct Sold {
        Decimal<3> pvta_bs;
        Decimal<3> imp_vta_bs;
    };
    /// The documents of one kind, in stored order.
    struct Documents {
        std::vector<Header> headers;
        std::vector<Line> lines;
        std::vector<Invoiced> invoiced; ///< one for each line, of entries only
        std::vector<Sold> sold;         ///< one for each line, in a snapshot of the sales only
    };

    Documents entries;
    Documents exits;
    std::vector<QString> codes;
    std::vector<QString> units;

    const Documents& of_kind(Whole e_s) const { return e_s == e_s_entry ? entries : exits; }
};

/// Shared by a screen and the listings made from it.
using Snapshot = std::shared_ptr<const MovementSnapshot>;

Snapshot snapshot_of_movements(Tables& tables);

/// Only the headers that have a sale number, and the exit lines that have a sale price.
Snapshot snapshot_of_sales(Tables& tables);
