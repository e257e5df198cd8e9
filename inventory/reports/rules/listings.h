#pragma once

// The listings of movement lines. Movements come from the snapshot and names from the masters of the moment.
// A listing without rows is refused.

#include "common/data/refusal.h"
#include "inventory/reports/rules/line_join.h"

/// By date, category and sub-category. Over a snapshot of the sales, the exits are the sales listing.
Outcome<Listing> daily_listing(Tables& tables, const Snapshot& snapshot, Whole e_s, Period period);

/// By type of movement and document.
Outcome<Listing> listing_by_type(Tables& tables, const Snapshot& snapshot, Whole e_s, Period period);

/// Each item's lines added up, by category, sub-category and code.
Outcome<Listing> listing_by_sub_category(Tables& tables, const Snapshot& snapshot, Whole e_s, Period period);

enum class Party { client, supplier, staff };

struct PartyName {
    Whole code = 0;
    QString name;
    QStringList columns; ///< of the staff: the parts of the name, and the code
};

/// The parties to choose from, by name; the staff by paternal surname, which their names begin with.
std::vector<PartyName> parties_by_name(Tables& tables, Party party);

struct PartyChoice {
    Party party = Party::client;
    bool all = false; ///< wins over `one`
    std::optional<PartyName> one;
};

struct PartyListing {
    QString TITULOX;
    Listing lines;
};

/// The exits of clients or of receiving staff, or the entries of suppliers, party by party.
Outcome<PartyListing> listing_by_party(Tables& tables, const Snapshot& snapshot, const PartyChoice& choice,
                                       Period period);
