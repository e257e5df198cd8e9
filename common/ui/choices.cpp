/*
 * Provides drop-down lists, tick boxes and option groups that callers handle by code or number and
 * that report what the user does. Each on_change() listens to a signal that Qt sends for a user's
 * choice and not for a change of index or check state, so fill(), select() and choose() do not run
 * the action. A row keeps its code as item data and its cells, if any, under a second role, from
 * which the delegate paints columns.
 */
#include "common/ui/choices.h"

#include "common/ui/messages.h"

#include <QBoxLayout>
#include <QListView>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <numeric>

namespace {

// addItem() puts the code under Qt::UserRole itself, so the cells need a role of their own.
constexpr int cells_role = Qt::UserRole + 1;

/// Paints a row of a list as one item for each of its cells.
class Columns : public QStyledItemDelegate {
public:
    Columns(QObject* parent, std::vector<int> widths)
        : QStyledItemDelegate(parent), widths_(std::move(widths)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& row, const QModelIndex& index) const override {
        const QStringList cells = index.data(cells_role).toStringList();
        const int total = std::reduce(widths_.begin(), widths_.end());
        QStyleOptionViewItem cell = row;
        initStyleOption(&cell, index);
        // Otherwise the focus frame would be drawn around each cell instead of once for the row.
        cell.state &= ~QStyle::State_HasFocus;
        for (int column = 0, taken = 0; const int width : widths_) {
            // Both edges come from the running sum, so rounding leaves no gap between columns.
            // Widths {1, 3} in a row of 200 pixels give 0 to 49 and 50 to 199.
            cell.rect.setLeft(row.rect.left() + row.rect.width() * taken / total);
            taken += width;
            cell.rect.setRight(row.rect.left() + row.rect.width() * taken / total - 1);
            // A choice with fewer cells than there are widths gets blank columns, as value()
            // returns an empty string past the end.
            cell.text = cells.value(column++);
            row.widget->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, row.widget);
        }
    }

private:
    std::vector<int> widths_;
};

} // namespace

ChoiceBox::ChoiceBox(const QString& name, const std::vector<Choice>& choices) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The width follows the minimum length set below, not the longest name, so filling the list
    // does not widen the screen.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    setMaxVisibleItems(16);
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    setView(list);
    fill(choices);
}

void ChoiceBox::fill(const std::vector<Choice>& choices) {
    clear();
    for (const Choice& choice : choices) {
        addItem(choice.name, qlonglong{choice.code});
        if (!choice.cells.isEmpty()) setItemData(count() - 1, choice.cells, cells_role);
    }
    // Qt makes the first row added to an empty list the current one; this undoes it.
    setCurrentIndex(-1);
}

void ChoiceBox::show_columns(std::vector<int> widths) {
    setItemDelegate(new Columns(this, std::move(widths)));
}

std::optional<Whole> ChoiceBox::code() const {
    // Without this test an empty choice would read as code 0.
    if (currentIndex() < 0) return std::nullopt;
    return currentData().toLongLong();
}

bool ChoiceBox::has(Whole code) const {
    return findData(qlonglong{code}) >= 0;
}

void ChoiceBox::select(std::optional<Whole> code) {
    setCurrentIndex(code ? findData(qlonglong{*code}) : -1);
}

void ChoiceBox::on_change(std::function<void()> action) {
    // Each call adds a further action and leaves the earlier ones connected.
    connect(this, &QComboBox::activated, this,
            [this, action = std::move(action)] { guarded(window(), action); });
}

// A wheel turned in passing must not change a document's supplier.
void ChoiceBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

CheckBox::CheckBox(const QString& name, const QString& caption) : QCheckBox(caption) {
    setObjectName(name);
}

void CheckBox::on_change(std::function<void()> action) {
    connect(this, &QCheckBox::clicked, this,
            [this, action = std::move(action)] { guarded(window(), action); });
}

OptionGroup::OptionGroup(const QString& name, const QStringList& captions, Qt::Orientation orientation) {
    setObjectName(name);
    setProperty("role", "options");
    auto* layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    for (const QString& caption : captions) {
        // The count is taken before the button is added, so the first gets 1. The number must be
        // given, since Qt's own automatic ids are negative.
        const int number = layout->count() + 1;
        auto* button = new QRadioButton(caption);
        button->setObjectName(name + ".Option" + QString::number(number));
        group_.addButton(button, number);
        layout->addWidget(button);
    }
    // Needs at least one caption. The group is exclusive, so from here on one option stays chosen.
    choose(1);
}

void OptionGroup::on_change(std::function<void()> action) {
    connect(&group_, &QButtonGroup::idClicked, this,
            [this, action = std::move(action)] { guarded(window(), action); });
}
