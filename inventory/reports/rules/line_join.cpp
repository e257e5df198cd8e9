/*
 * Joins the lines of a snapshot to their headers and masters and offers the result as rows made on
 * request. `Joined` does the selecting and sorting in its constructor and keeps only small rows of
 * indexes. `joined_lines` builds a full row from them at each call, while `totals_per_item` walks
 * them at once and keeps one finished row for each item. Lines name their item by its position
 * among the snapshot's codes, so `items_`, the item ranks and `item_wanted` must stay parallel to
 * those codes.
 */
#include "inventory/reports/rules/line_join.h"

#include "base/text.h"

#include <numeric>

namespace {

using Header = MovementSnapshot::Header;
using Line = MovementSnapshot::Line;

/// For each of `count` things, its place in the order of `less`. Equal things share a place.
template <class Less>
std::vector<std::uint32_t> ranks(std::size_t count, Less less) {
    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, less);
    std::vector<std::uint32_t> rank(count);
    // The rank rises only where a thing is really greater than the one before it. Keys 30, 10, 30
    // are ordered 10, 30, 30 and so get ranks 1, 0, 1. The sort need not be stable, as equal
    // things end up with the same rank.
    for (std::size_t at = 1; at < count; ++at)
        rank[order[at]] = rank[order[at - 1]] + (less(order[at - 1], order[at]) ? 1 : 0);
    return rank;
}

/// Headers and items are looked up and ranked once each, so that a line costs one hash probe and sorting
/// compares plain numbers.
class Joined {
public:
    Joined(Tables& tables, Snapshot snapshot, const LineJoin& join);

    std::size_t size() const { return rows_.size(); }
    const Line& line(std::size_t index) const { return documents_.lines[rows_[index].line]; }
    MovementSnapshot::Invoiced invoiced(std::size_t index) const {
        return beside(documents_.invoiced, index);
    }
    ListedLine row(std::size_t index) const;

private:
    /// Its members stand in the order in which they are compared.
    struct Row {
        // The rank of the document when the join has a document order, otherwise the day of the
        // line.
        std::uint32_t major = 0;
        std::uint32_t item_rank = 0;
        // Differs in every row, so it settles all remaining ties by stored order. The header below
        // never decides, and an unstable sort is enough.
        std::uint32_t line = 0;
        std::uint32_t header = 0;

        auto operator<=>(const Row&) const = default;
    };

    /// Zeros where the snapshot keeps no such values.
    template <class Values>
    Values beside(const std::vector<Values>& values, std::size_t index) const {
        // The values stand parallel to the lines, so the row's line index is used and not `index`
        // itself.
        return values.empty() ? Values{} : values[rows_[index].line];
    }

    void read_masters(Tables& tables);
    bool wants(const Header& header) const;
    bool wants(const std::optional<FiledItem>& item) const;
    std::vector<std::uint32_t> document_ranks() const;
    std::vector<std::uint32_t> item_ranks() const;

    Snapshot snapshot_;
    LineJoin join_;
    // Refers into the snapshot, so `snapshot_` must be declared before it, to be initialised
    // first, and must be held as long as this object lives.
    const MovementSnapshot::Documents& documents_;
    Names parties_;
    Names types_;
    QHash<Whole, StaffName> staff_;
    // An entry is empty when the code is not filed, and also when the join does not need items.
    std::vector<std::optional<FiledItem>> items_; ///< one for each code of the snapshot
    std::vector<Row> rows_;
};

Joined::Joined(Tables& tables, Snapshot snapshot, const LineJoin& join)
    : snapshot_(std::move(snapshot)), join_(join), documents_(snapshot_->of_kind(join.e_s)) {
    // Has to come first: choosing the headers and ranking the items both look into the masters.
    read_masters(tables);
    std::unordered_map<Whole, std::uint32_t> headers;
    // Headers that are not wanted stay out of the map, so their lines fail the lookup below. Where
    // a number is repeated, the first wanted header counts.
    for (std::uint32_t at = 0; at < documents_.headers.size(); ++at)
        if (wants(documents_.headers[at])) headers.emplace(documents_.headers[at].no_orden, at);

    const auto document_rank = document_ranks();
    const auto item_rank = item_ranks();
    std::vector<bool> item_wanted;
    // Decided once for each code, so that a line only has to look up the answer.
    for (const auto& item : items_) item_wanted.push_back(wants(item));
    rows_.reserve(documents_.lines.size());
    for (std::uint32_t at = 0; at < documents_.lines.size(); ++at) {
        const Line& line = documents_.lines[at];
        if (!join_.document_order && !join_.period.contains(line.fecha)) continue;
        const auto header = headers.find(line.no_orden);
        if (header == headers.end() || !item_wanted[line.code]) continue;
        // Days and ranks both become plain numbers, and one listing uses only one of the two, so
        // they are never compared with each other.
        const auto major = join_.document_order ? document_rank[header->second]
                                                : static_cast<std::uint32_t>(line.fecha.toJulianDay());
        rows_.push_back({major, item_rank[line.code], at, header->second});
    }
    std::sort(rows_.begin(), rows_.end());
}

void Joined::read_masters(Tables& tables) {
    const LineJoin::Needs& needs = join_.needs;
    if (needs.party) parties_ = party_names(tables, join_.e_s);
    if (needs.type) types_ = type_names(tables, join_.e_s);
    if (needs.receiver) staff_ = staff_names(tables);

    // Done before the early return, since the ranks and each line index this vector even when no
    // item is needed.
    items_.resize(snapshot_->codes.size());
    if (!needs.item && !needs.categories) return;
    const auto items = filed_items(tables);
    for (std::size_t code = 0; code < items_.size(); ++code)
        if (const auto item = items.find(snapshot_->codes[code]); item != items.end()) items_[code] = *item;
}

bool Joined::wants(const Header& header) const {
    const LineJoin::Needs& needs = join_.needs;
    // In document order the header's date decides whether the document is in the period. Otherwise
    // the date passes here, and the constructor tests that of each line.
    return (!join_.document_order || join_.period.contains(header.fecha)) &&
           (!needs.party || parties_.contains(header.no_party)) &&
           (!needs.type || types_.contains(header.no_tmov)) &&
           (!needs.receiver || staff_.contains(header.no_empe)) && (!join_.only || join_.only(header));
}

bool Joined::wants(const std::optional<FiledItem>& item) const {
    // Both names must be there: an item whose category or sub-category has no name is refused, and
    // its lines go with it.
    if (join_.needs.categories) return item && item->nom_cate && item->nom_scate;
    return item || !join_.needs.item;
}

std::vector<std::uint32_t> Joined::document_ranks() const {
    // The constructor reads the ranks only when there is a document order, so the empty result is
    // never indexed.
    if (!join_.document_order) return {};
    std::vector<LineJoin::DocumentKey> keys;
    std::ranges::transform(documents_.headers, std::back_inserter(keys), join_.document_order);
    return ranks(keys.size(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
}

std::vector<std::uint32_t> Joined::item_ranks() const {
    const auto category = [this](std::uint32_t code) {
        const auto& item = items_[code];
        // Items that are not filed compare as category 0, sub-category 0.
        return item ? std::pair(item->no_cate, item->no_scate) : std::pair<Whole, Whole>();
    };
    return ranks(items_.size(), [&](std::uint32_t a, std::uint32_t b) {
        if (join_.item_order == LineJoin::ItemOrder::code)
            return compare_codes(snapshot_->codes[a], snapshot_->codes[b]) < 0;
        // With `none` nothing is less than anything else, so all items share rank 0 and the stored
        // order decides.
        return join_.item_order == LineJoin::ItemOrder::category && category(a) < category(b);
    });
}

ListedLine Joined::row(std::size_t index) const {
    const Line& line = this->line(index);
    const Header& header = documents_.headers[rows_[index].header];
    // A listing that does not need items gets a default one, which leaves the name blank and the
    // categories at 0.
    const FiledItem item = items_[line.code].value_or(FiledItem{});
    const auto invoice = invoiced(index);
    const auto sale = beside(documents_.sold, index);
    return {.no_orden = line.no_orden,
            .no_fact = invoice.no_fact,
            .fecha = join_.document_order ? header.fecha : line.fecha,
            .no_tmov = header.no_tmov,
            .nom_tmov = types_.value(header.no_tmov),
            .no_party = header.no_party,
            .nom_party = parties_.value(header.no_party),
            .no_empe = header.no_empe,
            .receiver = staff_.value(header.no_empe),
            .no_cate = item.no_cate,
            .nom_cate = item.nom_cate.value_or(QString()),
            .no_scate = item.no_scate,
            .nom_scate = item.nom_scate.value_or(QString()),
            .cod_prod = snapshot_->codes[line.code],
            .nom_prod = item.nom_prod,
            .nom_unid = snapshot_->units[line.unit],
            .cantidad = line.cantidad,
            .imp_fac_bs = invoice.imp_fac_bs,
            .imp_iva_bs = invoice.imp_iva_bs,
            .costo_bs = line.costo_bs,
            .importe_bs = line.importe_bs,
            .pvta_bs = sale.pvta_bs,
            .imp_vta_bs = sale.imp_vta_bs};
}

} // namespace

Listing joined_lines(Tables& tables, const Snapshot& snapshot, const LineJoin& join) {
    // Shared with the returned function, so the join and its snapshot live as long as some copy of
    // the listing does.
    const auto joined = std::make_shared<const Joined>(tables, snapshot, join);
    return {joined->size(), [joined](std::size_t index) { return joined->row(index); }};
}

Listing totals_per_item(Tables& tables, const Snapshot& snapshot, const LineJoin& join) {
    // Needed only during this call, because the totals are full rows that no longer refer to it.
    const Joined joined(tables, snapshot, join);
    const auto totals = std::make_shared<std::vector<ListedLine>>();
    std::unordered_map<std::uint32_t, std::size_t> total_of_code;
    for (std::size_t index = 0; index < joined.size(); ++index) {
        const Line& line = joined.line(index);
        const auto [place, is_first] = total_of_code.try_emplace(line.code, totals->size());
        // The first line enters with its amounts already in the row, and `continue` keeps them
        // from being added again: quantities 3 and 4 give 7, not 10.
        if (is_first) {
            totals->push_back(joined.row(index));
            continue;
        }
        ListedLine& total = (*totals)[place->second];
        total.cantidad += line.cantidad;
        total.imp_fac_bs += joined.invoiced(index).imp_fac_bs;
        total.imp_iva_bs += joined.invoiced(index).imp_iva_bs;
        total.importe_bs += line.importe_bs;
    }
    std::ranges::sort(*totals, [](const ListedLine& a, const ListedLine& b) {
        // The codes are compared only within the same category and sub-category. When the join
        // needs no items these numbers are all 0, and the code alone gives the order.
        const auto categories = std::tie(a.no_cate, a.no_scate) <=> std::tie(b.no_cate, b.no_scate);
        return categories != 0 ? categories < 0 : compare_codes(a.cod_prod, b.cod_prod) < 0;
    });
    return {totals->size(), [totals](std::size_t index) { return (*totals)[index]; }};
}
