#pragma once

// Reading the movement store. Nothing here takes a lock or slows down as the year grows.

#include "common/data/dictionary.h"
#include "common/data/document_totals.h"
#include "common/data/tables.h"

enum class Movement { entry, exit, sale };

/// Exits and sales are one kind, in one series of numbers.
constexpr Whole kind_of(Movement movement) {
    return movement == Movement::entry ? e_s_entry : e_s_exit;
}

/// What a stored header is: a sale is an exit that bears a sale number.
constexpr Movement movement_of(const IN_GLOSA& header) {
    if (header.e_s == e_s_entry) return Movement::entry;
    return header.no_venta > 0 ? Movement::sale : Movement::exit;
}

struct Document {
    IN_GLOSA header;
    std::vector<IN_TRANS> lines;
    /// They count only while the header's receiver is the group mark.
    std::vector<IN_AGRUPO> shares;
};

/// Without a stored header it has a blank one, of that kind and number and dated today.
Document load_document(Tables& tables, Whole e_s, Whole number, Date today);

/// The number that the next document will get unless another user saves first.
Whole number_preview(Tables& tables, Whole e_s);

/// The numbers of the saved documents of one kind. No document is ever deleted, so each reading only has to
/// look at the headers appended since the last.
class KindList {
public:
    KindList(Tables& tables, Whole e_s) : headers_(tables.table<IN_GLOSA>()), e_s_(e_s) {}

    /// Ascending.
    std::vector<Whole> read();

private:
    Table<IN_GLOSA>& headers_;
    Whole e_s_;
    RecordNumber seen_ = 0;
    std::vector<Whole> numbers_;
};
