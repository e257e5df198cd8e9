#pragma once

#include "platform/dbf/folder_lock.h"
#include "platform/dbf/table.h"

namespace dbf {

/// A write over tables of one folder. It holds their locks and the journal's from construction to
/// destruction, and drops its changes unless it is committed.
class Transaction {
public:
    /// Takes all the locks or none, calling `on_busy` between tries.
    Transaction(Journal& journal, std::vector<TableFile*> tables, const OnBusy& on_busy);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit(const Progress& progress);

private:
    bool try_lock_all();
    void release() noexcept;

    Journal& journal_;
    std::vector<TableFile*> tables_;
};

// The changes that a transaction can hold. Each throws a logic_error for a table that it does not name.

RecordNumber append_row(const BoundTable& table, const void* row);
/// False when the record is deleted or does not exist.
bool edit_record(const BoundTable& table, RecordNumber number, const std::function<void(char* record)>& edit);
bool delete_record(const BoundTable& table, RecordNumber number);
void empty_table(TableFile& table);
/// Keeps the live records for which `keep`, which may change them, answers true.
void rewrite_table(TableFile& table, const std::function<bool(char* record, RecordNumber number)>& keep,
                   const Progress& progress);
void pack_table(TableFile& table, const Progress& progress);

} // namespace dbf
