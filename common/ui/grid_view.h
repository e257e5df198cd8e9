#pragma once

// What every grid does, whatever its rows are. `Grid<Row>` in grid.h is the one to use.
//
// The grid keeps the focus while a cell is typed: its editor is only a display to which it forwards the
// keys. So no editor is ever closed by a focus change, and a cell's check runs exactly once, before the move.

#include "common/ui/boxes.h"

#include <QTableView>

struct GridHeading {
    QString text;
    int width = 10; ///< in digits; the widest text column also takes the spare room
    std::optional<Mask> mask;
    bool is_check = false;
    bool editable = false;
    int limit = 0; ///< characters that an editable text column takes
    Typing typing = Typing::as_typed;
    bool blank_zero = false;
};

class GridView : public QTableView, public SelfChecking {
public:
    using CellAction = std::function<void(int row, int column)>;
    using CellCheck = std::function<bool(int row, int column, Leave)>;

    virtual int row_count() const = 0;
    virtual Value cell(int row, int column) const = 0;

    /// -1 in an empty grid.
    int current_row() const { return currentIndex().row(); }
    int current_column() const { return currentIndex().column(); }
    /// The column last moved to, which an empty grid remembers although it has no current cell.
    int aimed_column() const { return aimed_column_; }
    /// Moves without running a check; what was being typed is kept.
    void go_to(int row, int column);
    /// Gives the grid the focus, in that column of the current row.
    void focus_column(int column);

    /// The number of rows that the grid asks room for.
    void show_rows(int count) { visible_rows_ = count; }
    /// Close rows, even columns and no scroll bar, for a grid that is always seen whole.
    void show_whole(int row_count);
    /// Whether the editable columns can be typed into now. They can unless this says otherwise.
    void set_editing(bool editing);
    bool is_editing() const { return editing_; }
    /// Stores what is being typed in its row, without a check.
    void finish_typing();

    /// Enter or a double-click in one of these columns of a read-only grid.
    void on_choose(std::vector<int> columns, std::function<void()> action);
    void on_double_click(std::vector<int> columns, std::function<void()> action);
    /// Enter in any column of a read-only grid, and a double-click in one of these columns.
    void on_choose_row(std::vector<int> double_click_columns, std::function<void()> action);
    void on_row_change(std::function<void()> action) { row_changed_ = std::move(action); }
    /// The focus has come to a cell, from another or from outside the grid. It may not show a message.
    void on_enter_cell(CellAction action) { cell_entered_ = std::move(action); }
    /// The user has stored something in a cell.
    void on_edit(CellAction action) { edited_ = std::move(action); }
    /// Runs before the user leaves an editable cell, once what was typed is in its row. False keeps the cell.
    void on_leave_cell(CellCheck check) { cell_check_ = std::move(check); }
    /// Asked to add a row when the user moves past the last one while editing.
    void on_past_end(std::function<void()> action) { past_end_ = std::move(action); }
    /// The right click's menu while editing.
    void set_pop_up(const QString& name, std::vector<std::pair<QString, std::function<void()>>> options);

    /// Colours of one cell; an invalid colour leaves the usual one.
    /// Whether an editable cell takes typing; all do when not given.
    std::function<bool(int row, int column)> takes_typing;
    std::function<QColor(int row, int column)> background;
    std::function<QColor(int row, int column)> foreground;

    bool may_leave(Leave how) override;
    bool moves_inside() const override { return true; }
    bool takes_text() const override;
    /// That of the cell that filled last.
    QString refuses_further_digit() const override { return further_digit_; }
    bool has_pop_up() const override { return editing_ && pop_up_ != nullptr; }
    void pop_up(QPoint global) override;

    QSize sizeHint() const override;

protected:
    GridView(const QString& name, std::vector<GridHeading> headings);

    virtual void store(int row, int column, const Value& value) = 0;
    /// To be called after the rows were replaced, added or removed.
    void rows_changed(int row, int column);

private:
    class Model;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* key) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* click) override;
    void mouseMoveEvent(QMouseEvent* /*drag*/) override {}
    void mouseDoubleClickEvent(QMouseEvent* click) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;

    void take_key(QKeyEvent* key);
    bool take_typing(QKeyEvent* key);
    void step(Leave how);
    void move_to(int row, int column, Leave how);
    bool is_editable(int row, int column) const;
    int next_editable(int column, int direction) const;
    void begin_typing();
    void cancel_typing();
    void toggle();
    void announce_cell();

    std::vector<GridHeading> headings_;
    Model* model_;
    InputBox* editor_ = nullptr; ///< one of `editors_` while a cell is being typed
    std::vector<InputBox*> editors_;
    QMenu* pop_up_ = nullptr;
    bool editing_ = false;
    bool typed_ = false;    ///< the editor has taken a key
    bool filled_ = false;   ///< the editor has just taken its last character
    QString further_digit_; ///< what that editor refuses a digit typed on past it with
    bool arriving_ = false; ///< the focus has just come with a click
    int aimed_column_ = 0;
    int visible_rows_ = 14;
    int natural_width_ = 0;
    std::map<int, std::function<void()>> enter_actions_;
    std::map<int, std::function<void()>> double_click_actions_;
    std::function<void()> row_changed_;
    std::function<void()> past_end_;
    CellAction edited_;
    CellAction cell_entered_;
    CellCheck cell_check_;
};
