/*
 * Carries out a write over several tables as one unit. The constructor locks the journal and the
 * tables, recovers the journal and begins a draft in each table. The functions at the end change
 * those drafts, and commit() gathers the changes into one journal commit. Drafts that were not
 * committed are dropped on release.
 */
#include "platform/dbf/transaction.h"

#include "platform/dbf/journal.h"
#include "platform/dbf/record_writer.h"
#include "platform/dbf/table_file.h"

namespace dbf {

Transaction::Transaction(Journal& journal, std::vector<TableFile*> tables, const OnBusy& on_busy)
    : journal_(journal) {
    // Thrown before anything is locked, so the locks of the outer write stay untouched.
    if (journal.is_locked()) throw std::logic_error("a write inside another");
    for (TableFile* table : tables) {
        if (std::ranges::count(tables_, table) == 0) tables_.push_back(table);
    }
    try {
        while (!try_lock_all()) {
            // Gives back a partial set before waiting, so that two writers do not each sit on a
            // lock the other wants.
            release();
            on_busy ? on_busy() : wait_a_moment();
        }
        // Comes before begin(), so that the drafts start from recovered files.
        journal_.recover();
        for (TableFile* table : tables_) table->begin();
    } catch (...) {
        // The destructor does not run when the constructor throws.
        release();
        throw;
    }
}

Transaction::~Transaction() {
    release();
}

bool Transaction::try_lock_all() {
    return journal_.try_lock() && std::ranges::all_of(tables_, &TableFile::try_lock);
}

void Transaction::release() noexcept {
    for (TableFile* table : tables_) {
        // Changes are withdrawn while the table is still locked.
        table->end(TableFile::Ending::dropped);
        table->unlock();
    }
    journal_.unlock();
}

void Transaction::commit(const Progress& progress) {
    std::vector<Change> changes;
    for (TableFile* table : tables_) table->prepare(changes);
    try {
        if (!changes.empty()) journal_.commit(changes, progress);
    } catch (const UnfinishedWrite&) {
        // Any other exception leaves the drafts for release() to drop.
        for (TableFile* table : tables_) table->end(TableFile::Ending::unfinished);
        throw;
    }
    for (TableFile* table : tables_) table->end(TableFile::Ending::committed);
}

RecordNumber append_row(const BoundTable& table, const void* row) {
    std::string record = table.file().structure().blank_record();
    table.binding().store(row, record.data());
    return table.file().append(record);
}

bool edit_record(const BoundTable& table, RecordNumber number, const std::function<void(char*)>& edit) {
    return table.file().update(number, edit);
}

bool delete_record(const BoundTable& table, RecordNumber number) {
    return table.file().update(number, [](char* record) { *record = deleted_mark; });
}

void empty_table(TableFile& table) {
    table.replace([](RecordWriter&) {}, {});
}

void rewrite_table(TableFile& table, const std::function<bool(char*, RecordNumber)>& keep,
                   const Progress& progress) {
    const auto fill = [&](RecordWriter& writer) {
        std::string edited = table.structure().blank_record();
        for (Cursor cursor(table); const char* record = cursor.next();) {
            // The whole buffer is overwritten, so what `keep` did to one record does not show in
            // the next.
            std::copy_n(record, edited.size(), edited.data());
            if (keep(edited.data(), cursor.number())) writer.add(edited.data());
        }
    };
    table.replace(fill, progress);
}

// Live records close up over deleted ones: if 2 of records 1 to 3 is deleted, 3 becomes 2.
void pack_table(TableFile& table, const Progress& progress) {
    rewrite_table(
        table, [](char*, RecordNumber) { return true; }, progress);
}

} // namespace dbf
