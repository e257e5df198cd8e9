#pragma once

#include "base/decimal.h"

#include <map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

/// An SQLite file with a rollback journal and full flushing, and cache enough to hold all of it. Amounts are
/// stored as whole numbers of their last decimal, and dates as day numbers. Errors are exceptions.
class Database {
public:
    using Cell = std::variant<Whole, std::string>;
    using Cells = std::vector<Cell>;

    explicit Database(const QString& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement and fetches all its rows. It is prepared only the first time.
    std::vector<Cells> run(const std::string& sql, const Cells& parameters = {});

private:
    void check(bool succeeded) const;

    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};
