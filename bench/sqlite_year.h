#pragma once

#include "bench/database.h"
#include "inventory/documents/rules/movement.h"

/// The yardstick: the same rows in SQLite, and the same work done on them. Lines are indexed by item and by
/// document, headers by number, and items by code and by name.
class SqliteYear {
public:
    /// Every query can be run either way.
    enum class Plan { by_index, by_scan };

    /// Enough of an answer to see that both sides did the same work.
    struct Digest {
        std::size_t rows = 0;
        Decimal<2> quantity; ///< in stock, over all rows

        bool operator==(const Digest&) const = default;
    };

    SqliteYear(const QString& path, const Tables& year);

    /// Checks the stock, takes the numbers, stores the document and posts its lines.
    void save_exit(const Document& typed);

    Digest items_named(const QString& text, Plan plan);

    /// Makes an index that covers all the figures of the two reports below. It is not there from the start,
    /// for it would slow SQLite's saves.
    void index_the_figures();
    Digest summary(Period period, Plan plan);
    Digest balance_by_category(Period period, Plan plan);

private:
    template <class Row>
    void load(const Tables& year);
    template <class Row>
    void insert(const Row& row);

    Database database_;
};
