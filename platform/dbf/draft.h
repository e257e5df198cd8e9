#pragma once

#include "platform/dbf/change.h"
#include "platform/dbf/structure.h"

#include <map>

namespace dbf {

/// A table as it will be if the write in hand commits: the stored records, or a staged file that is to
/// replace them, with changed and appended records on top, in memory. The table itself is not touched.
class Draft {
public:
    Draft(const DiskFile& table, const Structure& structure, RecordNumber stored_count);

    RecordNumber count() const;
    bool is_changed() const { return staged_ || !changed_.empty() || !appended_.empty(); }
    void read(RecordNumber first, RecordNumber count, char* into) const;

    void append(std::string_view record);
    /// `before` is how the record reads now, and differs from `after`.
    void put(RecordNumber number, std::string_view before, std::string_view after);

    /// Where the next staged file is to be written.
    QString staging_path() const;
    /// From now on the table is this file of `count` records.
    void adopt(std::unique_ptr<TemporaryFile> staged, RecordNumber count);

    /// What the journal has to do. From here on a staged file is the journal's to remove.
    Change to_change(std::uint32_t revision);
    /// Takes back the staged file of a change that the journal did not accept.
    void withdraw();

private:
    struct Changed {
        std::string bytes;
        std::size_t begin = SIZE_MAX; ///< of the stretch that differs from what is stored
        std::size_t end = 0;
    };

    std::vector<Patch> take_patches();
    void spill_if_large();

    const DiskFile& table_;
    const Structure& structure_;
    std::unique_ptr<TemporaryFile> staged_;
    RecordNumber base_count_; ///< records in the staged file, or else in the table
    std::map<RecordNumber, Changed> changed_;
    std::string appended_;
};

} // namespace dbf
