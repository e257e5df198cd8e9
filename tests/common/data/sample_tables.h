#pragma once

// Small tables for the tests of the engine, so that they do not hang on the data dictionary.

#include "common/data/tables.h"
#include "tests/support/support.h"

namespace sample {

struct PARTS {
    DBF_TABLE(PARTS);
    DBF_FIELD(QString, code, 8);
    DBF_FIELD(QString, name, 20);
    DBF_FIELD(Whole, shelf, 4);
    DBF_FIELD(Decimal<2>, stock, 10);
    DBF_FIELD(Date, counted, 8);
    DBF_FIELD(bool, active, 1);
    static constexpr std::array orders{dbf::Order{"code"}, dbf::Order{"shelf", true}, dbf::Order{"counted"}};
};

struct MOVES {
    DBF_TABLE(MOVES);
    DBF_FIELD(Whole, document, 10);
    DBF_FIELD(QString, code, 8);
    DBF_FIELD(Decimal<3>, stock, 12);
};

struct COUNTER {
    DBF_TABLE(COUNTER);
    DBF_FIELD(Whole, last, 10);
};

/// Two parts, no moves and the counter at 0.
inline void stock(const QString& folder) {
    dbf::create_table<PARTS>(
        folder, {{"B2", "Cañería ½ €", 7, 12.50_d, Date(2024, 2, 29), true}, {"A1", " Ácido", 7, -0.05_d}});
    dbf::create_table<MOVES>(folder);
    dbf::create_table<COUNTER>(folder, {{0}});
}

class Store : public ScratchFolder {
public:
    Store() { stock(path()); }
};

template <class Rows>
QString codes(const Rows& rows) {
    QStringList list;
    for (const auto& row : rows) list << row.code;
    return list.join(' ');
}

/// The text of the Failure that `action` throws; empty when it throws none.
inline QString failure_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.text();
    }
    return {};
}

/// The live records as an independent reader sees them, a line each.
inline QString dumped(const QString& path) {
    return python("import sys, dbfread\n"
                  "for r in dbfread.DBF(sys.argv[1]): print(*r.values(), sep='|')",
                  {path});
}

} // namespace sample
