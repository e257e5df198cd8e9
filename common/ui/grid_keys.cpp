// How a grid is moved through and typed into.

#include "common/ui/grid_view.h"
#include "common/ui/messages.h"
#include "common/ui/notice.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

// Row and column are -1 without a current cell, so both are tested before headings_ is indexed and
// before takes_typing is asked.
bool GridView::is_editable(int row, int column) const {
    return editing_ && row >= 0 && column >= 0 && headings_[column].editable &&
           (!takes_typing || takes_typing(row, column));
}

bool GridView::takes_text() const {
    return editing_ && std::ranges::any_of(headings_, [](const GridHeading& heading) {
               return heading.editable && !heading.is_check;
           });
}

// The search begins one column beyond the given one, so -1 forwards covers the whole row. With
// columns 0 and 3 editable, 0 forwards gives 3 and 3 forwards gives -1. takes_typing is not
// consulted here.
int GridView::next_editable(int column, int direction) const {
    for (column += direction; column >= 0 && column < std::ssize(headings_); column += direction) {
        if (headings_[column].editable) return column;
    }
    return -1;
}

void GridView::begin_typing() {
    const GridHeading& heading = headings_[current_column()];
    InputBox*& editor = editors_[current_column()];
    if (!editor) {
        editor = heading.mask ? static_cast<InputBox*>(new NumberBox({}, *heading.mask))
                              : new TextBox({}, heading.limit, heading.typing);
        editor->setParent(viewport());
        editor->setFocusPolicy(Qt::NoFocus);
        editor->on_change([this] { typed_ = true; });
        editor->on_filled([this] { filled_ = true; });
    }
    editor_ = editor;
    typed_ = false;
    // visualRect gives a place within the viewport, so the cell is scrolled into view before the
    // box is laid over it.
    scrollTo(currentIndex());
    editor_->set_value(cell(current_row(), current_column()));
    editor_->setGeometry(visualRect(currentIndex()));
    editor_->show();
    // The focus stays with the grid, so the box is sent a focus event of its own to make it show a
    // cursor.
    QFocusEvent shows_cursor(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(editor_, &shows_cursor);
    editor_->selectAll();
}

void GridView::cancel_typing() {
    if (editor_) std::exchange(editor_, nullptr)->hide();
}

// Does nothing without an open editor, which lets go_to and may_leave call it freely. The value is
// read before cancel_typing drops the editor, and the editor is dropped before store and edited_
// run, so a callback that ends up here again finds nothing left to store.
void GridView::finish_typing() {
    if (!editor_) return;
    const Value typed = editor_->value();
    cancel_typing();
    if (!typed_) return; // the editor shows the cell rounded or cut to its own size
    store(current_row(), current_column(), typed);
    if (edited_) edited_(current_row(), current_column());
    viewport()->update();
}

void GridView::toggle() {
    const bool ticked = cell(current_row(), current_column()) == Value{Number{1}};
    store(current_row(), current_column(), Number{ticked ? 0 : 1});
    if (edited_) edited_(current_row(), current_column());
    viewport()->update();
}

bool GridView::may_leave(Leave how) {
    finish_typing();
    if (!cell_check_ || !is_editable(current_row(), current_column())) return true;
    // A model reset makes this index invalid. So a check that replaces the rows and makes one
    // current, moves to another cell or sends the focus elsewhere stops the pending move, even
    // when it returns true.
    const QPersistentModelIndex left = currentIndex();
    const bool allowed = cell_check_(left.row(), left.column(), how);
    viewport()->update();
    return allowed && left == currentIndex() && window()->focusWidget() == this;
}

void GridView::move_to(int row, int column, Leave how) {
    if (!may_leave(how)) return;
    // The row count is read after the check, which may have changed it. In a grid of 3 rows, Down
    // from row 2 asks for row 3: past_end_, if set, takes over while editing, otherwise go_to
    // clamps back to row 2.
    if (row >= row_count() && editing_ && past_end_) return past_end_();
    go_to(row, column);
}

// Enter and Tab while editing: from one editable cell to the next, and out of the grid at either end.
void GridView::step(Leave how) {
    const int direction = how == Leave::back_tab ? -1 : 1;
    int row = current_row();
    int column = next_editable(current_column(), direction);
    // With columns 0 and 3 editable, a step forwards from row 2, column 3 finds nothing, so the
    // row becomes 3 and the search from -1 gives column 0. Backwards from row 2, column 0 it ends
    // in row 1, column 3.
    if (column < 0) {
        row += direction;
        column = next_editable(direction > 0 ? -1 : static_cast<int>(headings_.size()), direction);
    }
    if (row < 0 || (row >= row_count() && !past_end_)) return move_on(this, how);
    move_to(row, column, how);
}

bool GridView::take_typing(QKeyEvent* key) {
    if (!is_editable(current_row(), current_column())) {
        // A cell of an editable column that takes no typing says so, rather than drop the key.
        const int column = current_column();
        if (editing_ && current_row() >= 0 && column >= 0 && headings_[column].editable &&
            !key->text().isEmpty() && key->text().front().isPrint()) {
            passing_notice("Esta casilla no recibe datos.");
            return true;
        }
        return false;
    }
    if (headings_[current_column()].is_check) {
        if (key->key() == Qt::Key_Space) toggle();
        return key->key() == Qt::Key_Space;
    }
    const bool changes = (!key->text().isEmpty() && key->text().front().isPrint()) ||
                         key == QKeySequence::Paste || key->key() == Qt::Key_Backspace ||
                         key->key() == Qt::Key_Delete;
    // Qt numbers Home, End, Left, Up and Right in a row, and Up is taken out. In an open text
    // editor the rest move the cursor; in a number, or before typing starts, they move between
    // cells.
    const bool moves_cursor = editor_ && !headings_[current_column()].mask && key->key() >= Qt::Key_Home &&
                              key->key() <= Qt::Key_Right && key->key() != Qt::Key_Up;
    if (!changes && !moves_cursor) return false;
    if (!editor_) begin_typing();
    static_cast<QObject*>(editor_)->event(key);
    if (std::exchange(filled_, false)) {
        // step closes the editor and may reset the model, so the refusal is read first. After a
        // reset this index is invalid and its row is -1, which counts as another row below.
        const QPersistentModelIndex full = currentIndex();
        const auto* figure = dynamic_cast<const NumberBox*>(editor_);
        const QString refusal = figure ? figure->full_refusal() : QString{};
        further_digit_.clear();
        step(Leave::filled);
        // A figure cell full to its decimals that has moved on to the next row: a digit typed on past it
        // would land in that row's code.
        if (currentIndex().row() != full.row()) further_digit_ = refusal;
        // Out of the grid, the form has seen the move itself.
        if (currentIndex() != full && window()->focusWidget() == this) moved_by_itself(this);
    }
    return true;
}

void GridView::take_key(QKeyEvent* key) {
    if (take_typing(key)) return;
    const int row = current_row();
    const int column = current_column();
    const int last_row = row_count() - 1;
    const int last_column = static_cast<int>(headings_.size()) - 1;
    const int page = viewport()->height() / verticalHeader()->defaultSectionSize();
    const auto sideways = [&](int direction) {
        const int next = editing_ ? next_editable(column, direction) : column + direction;
        if (next >= 0 && next <= last_column) move_to(row, next, direction > 0 ? Leave::down : Leave::up);
    };
    switch (key->key()) {
    case Qt::Key_Tab: return editing_ ? step(Leave::tab) : move_on(this, Leave::tab);
    case Qt::Key_Backtab: return editing_ ? step(Leave::back_tab) : move_on(this, Leave::back_tab);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (editing_) return step(Leave::enter);
        if (row < 0) return move_on(this, Leave::enter);
        if (enter_actions_.contains(column)) return enter_actions_[column]();
        return go_to(row, column == last_column ? 0 : column + 1);
    case Qt::Key_Left: return sideways(-1);
    case Qt::Key_Right: return sideways(1);
    case Qt::Key_Up: return move_to(row - 1, column, Leave::up);
    case Qt::Key_Down: return move_to(row + 1, column, Leave::down);
    case Qt::Key_PageUp: return move_to(row - page, column, Leave::up);
    // Clamped here, since move_to would take a row past the end as a request for a new one. With
    // 10 rows, row 8 and a page of 5, 13 becomes 9. PageUp needs no clamp: go_to turns a negative
    // row into 0.
    case Qt::Key_PageDown: return move_to(std::min(row + page, last_row), column, Leave::down);
    case Qt::Key_Home: return move_to(0, column, Leave::up);
    case Qt::Key_End: return move_to(last_row, column, Leave::down);
    case Qt::Key_Escape: return cancel_typing();
    case Qt::Key_Menu:
        if (has_pop_up()) pop_up(viewport()->mapToGlobal(visualRect(currentIndex()).center()));
        return;
    default: key->ignore();
    }
}

// Qt would take Tab for itself before the key handler saw it.
bool GridView::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QTableView::event(event);
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
}

void GridView::keyPressEvent(QKeyEvent* key) {
    guarded(window(), [&] { take_key(key); });
}

// Text still being composed has an empty commit string and is skipped. Finished text, such as an
// accented letter, becomes a key press with key 0, which matches no movement and so is judged by
// its text alone.
void GridView::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) return;
    QKeyEvent composed(QEvent::KeyPress, 0, Qt::NoModifier, event->commitString());
    keyPressEvent(&composed);
}

void GridView::mousePressEvent(QMouseEvent* click) {
    const QModelIndex clicked = indexAt(click->position().toPoint());
    // The click that brings the focus leaves no cell: the current one was checked when the grid was left.
    const bool arriving = std::exchange(arriving_, false);
    if (!clicked.isValid()) return;
    guarded(window(), [&] {
        if (clicked != currentIndex()) {
            arriving ? go_to(clicked.row(), clicked.column())
                     : move_to(clicked.row(), clicked.column(), Leave::click);
        }
        // The index is compared again because a refused move leaves the current cell where it was,
        // and the box clicked must then keep its tick.
        if (clicked == currentIndex() && is_editable(clicked.row(), clicked.column()) &&
            headings_[clicked.column()].is_check) {
            toggle();
        }
    });
}

void GridView::focusInEvent(QFocusEvent* event) {
    arriving_ = event->reason() == Qt::MouseFocusReason;
    if (editing_ && current_row() >= 0 && !is_editable(current_row(), current_column()) && !arriving_) {
        go_to(current_row(), next_editable(-1, 1));
    }
    viewport()->update();
    if (event->reason() != Qt::ActiveWindowFocusReason) announce_cell();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* click) {
    const QModelIndex clicked = indexAt(click->position().toPoint());
    if (!clicked.isValid() || clicked != currentIndex()) return;
    if (double_click_actions_.contains(clicked.column())) {
        guarded(window(), double_click_actions_[clicked.column()]);
    } else if (is_editable(clicked.row(), clicked.column()) && !headings_[clicked.column()].is_check &&
               !editor_) {
        begin_typing();
        if (!headings_[clicked.column()].mask) editor_->end(false);
    }
}

void GridView::pop_up(QPoint global) {
    const QModelIndex clicked = indexAt(viewport()->mapFromGlobal(global));
    // Read before focus_on, which can change the answer. When the grid did not have the focus, no
    // cell is being left and no check runs.
    const bool had_focus = window()->focusWidget() == this;
    focus_on(this);
    guarded(window(), [&] {
        if (had_focus && !may_leave(Leave::click)) return;
        // The column stays and the row follows the pointer, so the menu's actions find the clicked
        // row as the current one.
        if (clicked.isValid()) go_to(clicked.row(), current_column());
        pop_up_->popup(global);
    });
}
