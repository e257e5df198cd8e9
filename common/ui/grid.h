#pragma once

#include "common/ui/cells.h"
#include "common/ui/grid_view.h"

template <class Row>
struct GridColumn {
    QString heading;
    int width; ///< in digits; the widest text column also takes the spare room
    Cell<Row> cell;
    std::optional<Mask> mask; ///< an editable number needs one
    bool editable = false;
    int limit = 0; ///< characters that an editable text takes
    Typing typing = Typing::as_typed;
    bool is_check = false; ///< a check box, ticked for 1
    bool blank_zero = false;
};

/// A grid over a private vector of rows: the working copy of its screen.
template <class Row>
class Grid : public GridView {
public:
    using Columns = std::vector<GridColumn<Row>>;

    Grid(const QString& name, Columns columns)
        : GridView(name, headings_of(columns)), columns_(std::move(columns)) {}

    const std::vector<Row>& rows() const { return rows_; }
    /// Null in an empty grid.
    const Row* current() const { return current_row() < 0 ? nullptr : &rows_[current_row()]; }

    /// The first row becomes current.
    void set_rows(std::vector<Row> rows) {
        rows_ = std::move(rows);
        rows_changed(0, current_column());
    }
    /// For rows of another type that convert to these, such as stored ones.
    template <class Other>
    void set_rows(std::vector<Other> rows) {
        set_rows(
            std::vector<Row>(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end())));
    }

    /// Changes one row in place.
    void change(int row, const std::function<void(Row&)>& change) {
        finish_typing();
        change(rows_.at(row));
        viewport()->update();
    }
    /// Changes, adds or removes any rows. The current cell stays where it is, as far as it still exists.
    void change_all(const std::function<void(std::vector<Row>&)>& change) {
        finish_typing();
        auto changed = rows_; // a failure halfway leaves the rows as they were
        change(changed);
        const bool resized = changed.size() != rows_.size();
        rows_ = std::move(changed);
        resized ? rows_changed(current_row(), current_column()) : viewport()->update();
    }

    int row_count() const override { return static_cast<int>(rows_.size()); }
    Value cell(int row, int column) const override { return columns_[column].cell.get(rows_[row]); }

private:
    static std::vector<GridHeading> headings_of(const Columns& columns) {
        std::vector<GridHeading> headings;
        for (const auto& c : columns) {
            headings.push_back(
                {c.heading, c.width, c.mask, c.is_check, c.editable, c.limit, c.typing, c.blank_zero});
        }
        return headings;
    }

    void store(int row, int column, const Value& value) override {
        columns_[column].cell.set(rows_[row], value);
    }

    Columns columns_;
    std::vector<Row> rows_;
};
