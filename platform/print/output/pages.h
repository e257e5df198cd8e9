#pragma once

#include "platform/print/letterhead.h"
#include "platform/print/output/table.h"

namespace print {

/// A report broken into pages, the same for every device. Page breaks are found only as far as someone asks,
/// and all that is kept of a page is where it starts.
///
/// A row is never parted from the group headings above it nor from the totals and the closing block below
/// it. Should that be more than a whole page holds, the page is reduced to fit.
///
/// Whatever reads rows throws what the report's `read` throws.
class Pages {
public:
    Pages(Report report, Letterhead letterhead);
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

    const Report& report() const { return report_; }
    const Letterhead& letterhead() const { return letterhead_; }
    /// In points.
    QSizeF paper() const;

    /// The pages found so far, at least one; all of them once `complete`.
    int known() const { return static_cast<int>(starts_.size()); }
    bool complete() const { return complete_; }
    /// Whether there is a page `index`, counting from 0. Finds the breaks up to it.
    bool reach(int index);

    /// `index` must have been reached.
    Page page(int index) const;

private:
    /// A place between two rows.
    struct Position {
        struct OpenGroup {
            std::size_t first_row = 0;
            Totals totals;
        };

        std::size_t row = 0;
        std::size_t opening = 0; ///< the groups of this level and deeper begin with `row`
        std::vector<OpenGroup> groups;
        Totals totals;
    };

    Span across() const;
    double bottom() const;
    Position fill(Galley& galley, Position at) const;
    void set_group_headings(Galley& galley, const Position& at, std::size_t from, std::size_t to) const;
    void set_step(Galley& galley, const Position& at, const Report::Line& line, std::size_t ending) const;
    void add(Position& at, const Report::Line& line) const;
    void advance(Position& at, std::size_t ending) const;

    Report report_;
    Letterhead letterhead_;
    Table table_;
    std::vector<Position> starts_;
    bool complete_ = false;
};

} // namespace print
