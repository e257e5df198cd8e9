// How a grid shows its cells. How it is moved through and typed into is in grid_keys.cpp.

#include "common/ui/grid_view.h"

#include "common/ui/messages.h"

#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int cell_padding = 12;

// Colours the current cell and its row from the grid's current index, not from Qt's selection,
// which the grid turns off.
class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(QTableView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

private:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_MouseOver);
        if (index == grid_->currentIndex() && grid_->hasFocus()) {
            option->backgroundBrush = QColor(49, 106, 197);
            option->palette.setColor(QPalette::Text, Qt::white);
        } else if (index.row() == grid_->currentIndex().row() && option->backgroundBrush == Qt::NoBrush) {
            option->backgroundBrush = QColor(214, 228, 248);
        }
        if (option->displayAlignment & Qt::AlignRight) shrink_to_fit(*option);
    }

    // A number is never cut short.
    static void shrink_to_fit(QStyleOptionViewItem& option) {
        const int needed = option.fontMetrics.horizontalAdvance(option.text);
        const int room = option.rect.width() - 8;
        // With a cell 88 pixels wide, room is 80; a text of 100 pixels in a 10 point font is drawn
        // at 10 * 80 / 100 * 0.95 = 7.6 points. A column too narrow for the margin keeps its font,
        // as the size must stay above zero.
        if (needed > room && room > 0)
            option.font.setPointSizeF(option.font.pointSizeF() * room / needed * 0.95);
        option.textElideMode = Qt::ElideNone;
    }

    QTableView* grid_;
};

} // namespace

// Holds no cells: their values are fetched from the grid when the view asks. Just the row count is
// copied, because Qt must see it change between beginResetModel and endResetModel, while the
// grid's rows have already been replaced by then.
class GridView::Model : public QAbstractTableModel {
public:
    explicit Model(GridView* grid) : QAbstractTableModel(grid), grid_(grid) {}

    void reload() {
        beginResetModel();
        rows_ = grid_->row_count();
        endResetModel();
    }

    int rowCount(const QModelIndex& /*parent*/) const override { return rows_; }
    int columnCount(const QModelIndex& /*parent*/) const override {
        return static_cast<int>(grid_->headings_.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? grid_->headings_[section].text
                                                                        : QVariant{};
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // The rows may already have shrunk while the view still goes by the old count, until
        // reload.
        if (index.row() >= grid_->row_count()) return {};
        const GridHeading& heading = grid_->headings_[index.column()];
        const auto value = [&] { return grid_->cell(index.row(), index.column()); };
        // An unset rule and an invalid colour both give an empty variant, which lets the painter
        // tint the current row.
        const auto colour = [&](const auto& rule) {
            const QColor chosen = rule ? rule(index.row(), index.column()) : QColor{};
            return chosen.isValid() ? QVariant{QBrush(chosen)} : QVariant{};
        };
        switch (role) {
        case Qt::DisplayRole:
            if (heading.is_check || (heading.blank_zero && value() == Value{Number{}})) return QString{};
            return shown(value(), heading.mask);
        case Qt::ToolTipRole:
            return heading.mask || heading.is_check ? QString{} : shown(value()).toHtmlEscaped();
        case Qt::CheckStateRole:
            if (!heading.is_check) return {};
            return value() == Value{Number{1}} ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return static_cast<int>(
                Qt::AlignVCenter |
                (std::holds_alternative<Number>(value()) ? Qt::AlignRight : Qt::AlignLeft));
        case Qt::BackgroundRole: return colour(grid_->background);
        case Qt::ForegroundRole: return colour(grid_->foreground);
        default: return {};
        }
    }

private:
    GridView* grid_;
    int rows_ = 0;
};

// headings_ is declared before editors_, so its size is known when editors_ is built. setModel
// connects the model while the derived class does not exist yet; the model answers from its own
// zero rows_, so row_count, still pure virtual here, is not needed. A reload from this constructor
// would call it.
GridView::GridView(const QString& name, std::vector<GridHeading> headings)
    : headings_(std::move(headings)), model_(new Model(this)), editors_(headings_.size()) {
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new CellPainter(this));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionsClickable(false);

    QFont bold = font();
    bold.setBold(true);
    int widest = -1;
    for (int column = 0; column < std::ssize(headings_); ++column) {
        const GridHeading& heading = headings_[column];
        // At 7 pixels a digit and a width of 12 the cells need 84; a bold heading of 90 is wider,
        // so the column gets 90 + 12 = 102.
        setColumnWidth(column, cell_padding + std::max(fontMetrics().horizontalAdvance('0') * heading.width,
                                                       QFontMetrics(bold).size(0, heading.text).width()));
        natural_width_ += columnWidth(column);
        if (!heading.mask && (widest < 0 || heading.width > headings_[widest].width)) widest = column;
    }
    if (widest >= 0) horizontalHeader()->setSectionResizeMode(widest, QHeaderView::Stretch);
    editing_ =
        std::any_of(headings_.begin(), headings_.end(), [](const GridHeading& h) { return h.editable; });
}

void GridView::show_whole(int row_count) {
    show_rows(row_count);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

QSize GridView::sizeHint() const {
    const bool scrolls = verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int scroll_bar = scrolls ? verticalScrollBar()->sizeHint().width() : 0;
    return {natural_width_ + scroll_bar + 2 * frameWidth(),
            horizontalHeader()->sizeHint().height() + visible_rows_ * verticalHeader()->defaultSectionSize() +
                2 * frameWidth()};
}

// Typing is dropped, not stored, because the current row number may now mean another row;
// change_all therefore calls finish_typing before it touches the rows. The reset clears the
// current index, which go_to sets again.
void GridView::rows_changed(int row, int column) {
    cancel_typing();
    const int scrolled = verticalScrollBar()->value();
    model_->reload();
    // Renews the scroll bar's range for the new rows; setValue would otherwise be clamped to the
    // old one.
    updateGeometries();
    verticalScrollBar()->setValue(scrolled);
    go_to(row, column);
}

// The typed value is stored first, while the current index still points to its cell. A column of
// -1 becomes 0, and is remembered even when there is no row. With 10 rows, row 12 becomes 9 and -1
// becomes 0; an empty grid returns early, as clamp needs a lower bound not above the upper.
void GridView::go_to(int row, int column) {
    finish_typing();
    aimed_column_ = std::max(column, 0);
    if (row_count() == 0) return;
    setCurrentIndex(model_->index(std::clamp(row, 0, row_count() - 1), aimed_column_));
    scrollTo(currentIndex());
}

void GridView::focus_column(int column) {
    go_to(current_row(), column);
    focus_on(this);
}

// What is being typed is dropped; a caller that wants it kept calls finish_typing first.
void GridView::set_editing(bool editing) {
    cancel_typing();
    editing_ = editing;
    viewport()->update();
}

void GridView::on_choose(std::vector<int> columns, std::function<void()> action) {
    for (const int column : columns) enter_actions_[column] = action;
    on_double_click(std::move(columns), std::move(action));
}

void GridView::on_choose_row(std::vector<int> double_click_columns, std::function<void()> action) {
    for (int column = 0; column < std::ssize(headings_); ++column) enter_actions_[column] = action;
    on_double_click(std::move(double_click_columns), std::move(action));
}

void GridView::on_double_click(std::vector<int> columns, std::function<void()> action) {
    for (const int column : columns) double_click_actions_[column] = action;
}

void GridView::set_pop_up(const QString& name,
                          std::vector<std::pair<QString, std::function<void()>>> options) {
    pop_up_ = new QMenu(this);
    pop_up_->setObjectName(name);
    for (auto& [text, action] : options) {
        pop_up_->addAction(text, this, [this, action = std::move(action)] { guarded(window(), action); });
    }
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    setAttribute(Qt::WA_InputMethodEnabled, editing_); // accents are composed only for a widget that asks
    viewport()->update();
    // After a model reset previous is invalid and its row is -1, so row_changed_ runs even when
    // the row number is the same as before.
    if (row_changed_ && current.isValid() && current.row() != previous.row()) guarded(window(), row_changed_);
    if (window()->focusWidget() == this) announce_cell();
}

void GridView::announce_cell() {
    if (!cell_entered_ || current_row() < 0) return;
    guarded(window(), [this] { cell_entered_(current_row(), current_column()); });
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    // The editor is a child of the viewport and does not follow its cell by itself when columns or
    // rows change size.
    if (editor_) editor_->setGeometry(visualRect(currentIndex()));
}
