/*
 * Copies the movements into memory in two scans, headers first and then lines, split into entries
 * and exits. Both public functions go through `take`, which differs for sales in what it lets in
 * and in the extra prices it keeps. Item codes and units are interned: each line holds a position,
 * and the text itself is stored once in the snapshot's lists.
 */
#include "inventory/reports/rules/movement_snapshot.h"

#include "base/text.h"
#include "inventory/reports/rules/text_places.h"

namespace {

/// Gives each different stored text one position in a list.
class Interner {
public:
    // Keeps a reference, so the list must outlive the interner. It must also start empty, since
    // positions are counted from 0.
    explicit Interner(std::vector<QString>& texts) : texts_(texts) {}

    std::uint32_t position(std::string_view stored) {
        const std::uint32_t place = places_.place_of(stored);
        // A new text gets the place that equals the current count, so it is appended exactly
        // there. With two texts stored, a third gets place 2 and becomes `texts_[2]`; a repeat of
        // the first returns 0 and decodes nothing.
        if (place == texts_.size()) texts_.push_back(decode_1252(stored));
        return place;
    }

private:
    std::vector<QString>& texts_;
    TextPlaces places_;
};

Snapshot take(Tables& tables, bool sales_only) {
    const auto snapshot = std::make_shared<MovementSnapshot>();
    // A null result means that the movement is left out: any `e_s` other than entry or exit, and
    // entries too when only sales are wanted. The scans and the reservation below all rely on this
    // one rule.
    const auto documents_of = [&](Whole e_s) -> MovementSnapshot::Documents* {
        if (e_s == e_s_exit) return &snapshot->exits;
        return e_s == e_s_entry && !sales_only ? &snapshot->entries : nullptr;
    };

    tables.table<IN_GLOSA>().scan([&](const Record<IN_GLOSA>& header) {
        const Whole e_s = header.get<&IN_GLOSA::e_s>();
        auto* documents = documents_of(e_s);
        if (!documents || (sales_only && header.get<&IN_GLOSA::no_venta>() <= 0)) return;
        documents->headers.push_back(
            {header.get<&IN_GLOSA::no_orden>(), header.get<&IN_GLOSA::fecha>(),
             header.get<&IN_GLOSA::no_tmov>(),
             e_s == e_s_entry ? header.get<&IN_GLOSA::no_prov>() : header.get<&IN_GLOSA::no_clie>(),
             header.get<&IN_GLOSA::no_empe>()});
    });

    // Room that stays unused is never touched, whereas growing would hold the lines twice for a moment.
    for (const Whole e_s : {e_s_entry, e_s_exit})
        if (auto* documents = documents_of(e_s))
            documents->lines.reserve(tables.table<IN_TRANS>().record_count());
    Interner codes(snapshot->codes);
    Interner units(snapshot->units);
    tables.table<IN_TRANS>().scan([&](const Record<IN_TRANS>& line) {
        const Whole e_s = line.get<&IN_TRANS::e_s>();
        auto* documents = documents_of(e_s);
        // Lines are judged by their own sale price, whereas headers are judged by their sale
        // number. The test must stay ahead of the interning, so that texts of skipped lines do not
        // enter the lists.
        if (!documents || (sales_only && line.get<&IN_TRANS::pvta_bs>() <= 0)) return;
        documents->lines.push_back({.code = codes.position(line.key<&IN_TRANS::cod_prod>()),
                                    .unit = units.position(line.key<&IN_TRANS::nom_unid>()),
                                    .no_orden = line.get<&IN_TRANS::no_orden>(),
                                    .fecha = line.get<&IN_TRANS::fecha>(),
                                    .cantidad = line.get<&IN_TRANS::cantidad>(),
                                    .costo_bs = line.get<&IN_TRANS::costo_bs>(),
                                    .importe_bs = line.get<&IN_TRANS::importe_bs>()});
        // `invoiced` and `sold` are matched to `lines` by index, so each must grow by one in the
        // same call that adds the line. Skipping one would shift the figures of the lines after
        // it.
        if (e_s == e_s_entry) {
            documents->invoiced.push_back({line.get<&IN_TRANS::no_fact>(), line.get<&IN_TRANS::imp_fac_bs>(),
                                           line.get<&IN_TRANS::imp_iva_bs>()});
        }
        if (sales_only)
            documents->sold.push_back({line.get<&IN_TRANS::pvta_bs>(), line.get<&IN_TRANS::imp_vta_bs>()});
    });
    return snapshot;
}

} // namespace

Snapshot snapshot_of_movements(Tables& tables) {
    return take(tables, false);
}

Snapshot snapshot_of_sales(Tables& tables) {
    return take(tables, true);
}
