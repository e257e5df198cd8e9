/*
 * Keeps one SQLite connection and a store of prepared statements, found again by their SQL text.
 * Each run binds the parameters, steps through to the end while copying the rows, and resets the
 * statement so that it can be bound again.
 */
#include "bench/database.h"

#include <sqlite3.h>

namespace {

Database::Cell cell_at(sqlite3_stmt* statement, int column) {
    // Whatever is not text is read as a whole number, so a NULL arrives as 0.
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return sqlite3_column_int64(statement, column);
    // Copied at once, because SQLite's pointer does not outlast the next step or reset.
    return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

int bind(sqlite3_stmt* statement, int place, const Database::Cell& cell) {
    if (const auto* number = std::get_if<Whole>(&cell)) return sqlite3_bind_int64(statement, place, *number);
    // SQLite keeps the pointer and makes no copy; the cells belong to the caller of run and
    // outlive the stepping.
    return sqlite3_bind_text(statement, place, std::get<std::string>(cell).c_str(), -1, SQLITE_STATIC);
}

} // namespace

Database::Database(const QString& path) {
    check(sqlite3_open_v2(path.toUtf8(), &connection_,
                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                          nullptr) == SQLITE_OK);
    for (const char* setting :
         {"journal_mode = delete", "synchronous = full", "cache_size = -1000000", "temp_store = memory"})
        run(std::string("pragma ") + setting);
}

Database::~Database() {
    // Statements go first, since SQLite refuses to close a connection that still has some.
    for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Database::check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(connection_));
}

std::vector<Database::Cells> Database::run(const std::string& sql, const Cells& parameters) {
    // A reference into the map: a new text starts as null, and preparing it fills the stored entry
    // directly.
    sqlite3_stmt*& statement = statements_[sql];
    if (!statement) check(sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK);
    for (int place = 0; const Cell& parameter : parameters)
        check(bind(statement, ++place, parameter) == SQLITE_OK);

    std::vector<Cells> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Cells& row = rows.emplace_back(sqlite3_column_count(statement));
        for (int column = 0; column < std::ssize(row); ++column) row[column] = cell_at(statement, column);
    }
    // The loop ends alike on the last row and on an error; the reset reports the error of the last
    // step, so this check catches it.
    check(sqlite3_reset(statement) == SQLITE_OK);
    return rows;
}
