#pragma once

#include "platform/print/output/galley.h"

namespace print {

/// A number for each column.
using Totals = std::vector<Number>;

/// The bands of a report's table. Each starts at the galley's position and moves it on; its height never
/// depends on the numbers in it. Group levels count from 0, the outermost.
class Table {
public:
    /// Looks at the first rows to see which columns hold numbers. The report must outlive the table.
    Table(const Report& report, Span page);

    void set_headings(Galley& galley) const;
    void set_group_heading(Galley& galley, std::size_t level, const QString& heading) const;
    void set_row(Galley& galley, const std::vector<Value>& cells) const;
    void set_subtotals(Galley& galley, std::size_t level, const QString& label, const Totals& totals) const;
    void set_grand_totals(Galley& galley, const Totals& totals) const;
    void set_foot(Galley& galley, const std::vector<std::vector<Value>>& rows) const;
    void set_no_rows(Galley& galley) const;

private:
    struct Column {
        QString upper_heading;
        QString heading;
        Format format;
        Span span;
        Span inside;

        bool summed() const { return format.summed; }
    };

    double set_upper_headings(Galley& galley) const;
    double set_totals(Galley& galley, const QString& label, const Totals& totals) const;
    void set_uprights(Galley& galley, double top, double bottom) const;

    const Report& report_;
    Span page_;
    Type plain_;
    Type strong_;
    std::vector<Column> columns_;
};

} // namespace print
