/*
 * Plays the user of the program under test: it sends keys and clicks, finds controls by name and
 * reads back what they show. Input and window commands pass through act, which runs them in the
 * program, gives the keyboard to the front window and inspects its size and Tab order. An event
 * filter records windows as they are shown, and the latest one still visible counts as the front.
 * Most helpers start from working_window, which fails while a message box is in front, so a test
 * has to answer a message before it goes on. Fatal problems are thrown through fail.
 */
#include "tests/driver/clerk.h"

#include "common/ui/focus_keeper.h"
#include "common/ui/grid_view.h"
#include "platform/print/output/preview_window.h"
#include "platform/print/output/printing.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>
#include <QtTest/QTest>

namespace {

/// What the borders of a window manager leave of a screen's width, and what a task bar and a title bar leave
/// of a 768-pixel height: the windows fit a 1,280 × 1,024 screen and a 1,366 × 768 one.
constexpr int border_room = 16;
constexpr int tallest_window = 700;
// Two minutes for one call of wait_until, which then fails instead of hanging.
constexpr int longest_wait_milliseconds = 120'000;

// boundedTo takes the smaller of each side, so the sizes are equal only if neither side is over.
// With 1,280 × 1,024 available, 1,264 × 700 still passes and 1,265 × 700 does not.
bool small_enough(const QWidget* window) {
    const QRect screen = window->screen()->availableGeometry();
    const QSize largest(screen.width() - border_room, std::min(screen.height(), tallest_window));
    return window->size().boundedTo(largest) == window->size();
}

QString picture_path(const QString& file) {
    const QString folder = qEnvironmentVariable("PICTURES_FOLDER");
    // An empty path means that no picture is wanted or the folder could not be made. Otherwise %1
    // in the file name becomes the test's name, in which a slash would be read as a folder.
    if (folder.isEmpty() || !QDir().mkpath(folder)) return {};
    // The benchmarks work the screens outside any test.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString name = test ? QString(test->name()).replace('/', '-') : QString("bench");
    return QDir(folder).filePath(file.arg(name));
}

/// The layouts that hold a control, from the window's own down to the one in which it stands.
using Holders = std::vector<std::pair<const QLayout*, int>>;

// Walks the layouts depth first. holders is the path to the current item and is shared by the
// whole walk; each widget gets a copy of it. A widget with a layout of its own is entered with the
// path still growing, so the controls inside it carry the outer layouts too.
void find_holders(const QLayout* layout, Holders& holders, std::map<const QWidget*, Holders>& found) {
    for (int at = 0; at < layout->count(); ++at) {
        QLayoutItem* item = layout->itemAt(at);
        holders.emplace_back(layout, at);
        if (const QWidget* widget = item->widget()) {
            found[widget] = holders;
            if (widget->layout()) find_holders(widget->layout(), holders, found);
        } else if (item->layout()) {
            find_holders(item->layout(), holders, found);
        }
        holders.pop_back();
    }
}

/// Above, or on the same line and to the left.
bool reads_before(QRect a, QRect b) {
    // Overlapping heights make one line: a control from 10 to 30 and one from 28 to 48 are
    // compared by their left edges.
    const bool same_line = a.top() < b.bottom() && b.top() < a.bottom();
    return same_line ? a.left() < b.left() : a.top() < b.top();
}

/// Where Tab leads against the order in which the window reads, if anywhere. Tab goes round, so the round
/// begins at the control that reads first. Side by side, what stands on the left comes first.
QString tab_against_reading(QWidget* window) {
    const FocusKeeper* keeper = nullptr;
    for (QObject* child : window->children()) {
        if (const auto* found = dynamic_cast<const FocusKeeper*>(child)) keeper = found;
    }
    if (!keeper || !window->layout()) return {};
    std::vector<QWidget*> round;
    // Stops at no neighbour or at the first control met twice, so a round that never returns to
    // its start still ends.
    for (QWidget* control = keeper->neighbour(nullptr, true);
         control && std::ranges::find(round, control) == round.end();
         control = keeper->neighbour(control, true)) {
        round.push_back(control);
    }
    std::map<const QWidget*, Holders> holders;
    Holders outermost;
    find_holders(window->layout(), outermost, holders);
    const auto place = [window](const QWidget* control) {
        return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    };
    const auto before = [&](const QWidget* a, const QWidget* b) {
        // A control outside the layouts gets an empty path here and is then compared by position.
        // Adding it to the map leaves the other reference valid.
        const Holders& of_a = holders[a];
        const Holders& of_b = holders[b];
        // The first difference is where the two paths part: the same layout, but different places
        // in it. If that layout is horizontal, the place decides, so everything in a left column
        // comes before a right column even where the right one has a control higher up. In other
        // layouts the positions on the screen decide.
        const auto [in_a, in_b] = std::ranges::mismatch(of_a, of_b);
        const auto* side_by_side = in_a != of_a.end() && in_b != of_b.end()
                                       ? qobject_cast<const QHBoxLayout*>(in_a->first)
                                       : nullptr;
        return side_by_side ? in_a->second < in_b->second : reads_before(place(a), place(b));
    };
    const auto first = std::ranges::find_if(round, [&](const QWidget* control) {
        return std::ranges::none_of(round, [&](const QWidget* other) { return before(other, control); });
    });
    // Mixing both rules need not give a first control, and an empty round has none.
    if (first == round.end()) return {};
    // Only the starting point changes: C, A, B with A reading first becomes A, B, C. All pairs are
    // then compared, not just neighbours.
    std::ranges::rotate(round, first);
    for (size_t at = 0; at < round.size(); ++at) {
        for (size_t later = at + 1; later < round.size(); ++later) {
            if (before(round[later], round[at]))
                return round[at]->objectName() + " comes before " + round[later]->objectName();
        }
    }
    return {};
}

} // namespace

// The filter sits on the application object, which must therefore exist before a Clerk is made.
Clerk::Clerk() {
    qApp->installEventFilter(this);
}

Clerk::~Clerk() {
    // A box left open fails the test, unless it has failed already and the box may just follow
    // from that. The failure is recorded and not thrown, since an exception leaving a destructor
    // ends the process.
    if (const auto* box = qobject_cast<QMessageBox*>(front_window()); box && !testing::Test::HasFailure()) {
        ADD_FAILURE() << "Unexpected message: " << box->text().toStdString();
    }
    qApp->removeEventFilter(this);
}

// Does not return, and callers rely on it: the code after a call uses the pointer or cell that was
// just tested.
void Clerk::fail(const QString& why) {
    throw std::runtime_error(why.toStdString());
}

bool Clerk::eventFilter(QObject* target, QEvent* event) {
    if (event->type() != QEvent::Show || !target->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(target);
    // Tooltips are left out, or one would pass for the front window. A window shown again is
    // entered again at the end and so becomes the front one.
    if (widget->isWindow() && widget->windowType() != Qt::ToolTip) shown_.emplace_back(widget);
    return false;
}

void Clerk::start(std::function<int()> program) {
    exit_status_.reset();
    // The status stays empty while the program is in its form's loop and is set when that loop
    // ends.
    act([this, program = std::move(program)] { exit_status_ = program(); });
}

void Clerk::act(std::function<void()> action) {
    program_.run(std::move(action));
    // With no window manager, nothing else hands the keyboard back when a window closes.
    QWidget* front = front_window();
    // Pop-ups are left alone. The activation goes straight to program_, since calling act here
    // would start the same round again.
    if (front && front->windowType() != Qt::Popup && QApplication::activeWindow() != front) {
        program_.run([front] { front->activateWindow(); });
    }
    // The front window is asked for again, because activating may have opened or closed one.
    if (QWidget* window = front_window()) inspect(window);
}

void Clerk::wait_until(const std::function<bool()>& condition) {
    // The condition is tested before the deadline, so a late success still counts. The empty act
    // in each round gives the program a turn to get there.
    for (const QDeadlineTimer deadline(longest_wait_milliseconds); !condition(); QTest::qSleep(5)) {
        if (deadline.hasExpired()) fail("The program never got there; in front is " + window());
        act([] {});
    }
}

void Clerk::inspect(QWidget* window) {
    // Windows without this property, whatever their size, are not examined or photographed.
    if (!window->property("frame").isValid()) return;
    if (!small_enough(window)) {
        fail(QString("%1 is too large for the screen: %2 × %3")
                 .arg(window->objectName())
                 .arg(window->width())
                 .arg(window->height()));
    }
    if (const QString against = tab_against_reading(window); !against.isEmpty())
        fail(QString("In %1, Tab does not follow the screen: %2").arg(window->objectName(), against));
    photograph(window->objectName());
}

bool Clerk::fits_screen() {
    const QWidget* window = working_window();
    // Stricter than inspect: the position counts too, with the window's frame included.
    return small_enough(window) && window->screen()->availableGeometry().contains(window->frameGeometry());
}

void Clerk::photograph(const QString& name) {
    const QString path = picture_path(name + ".%1.png");
    if (!path.isEmpty()) front_window()->grab().save(path);
}

QWidget* Clerk::front_window() {
    // Closed and hidden windows are dropped on each request, so closing a dialog makes the window
    // shown before it the front one again.
    std::erase_if(shown_, [](const auto& window) { return !window || !window->isVisible(); });
    return shown_.empty() ? nullptr : shown_.back().data();
}

QWidget* Clerk::working_window() {
    QWidget* front = front_window();
    if (!front) fail("No window is open");
    if (const auto* box = qobject_cast<QMessageBox*>(front)) fail("Unexpected message: " + box->text());
    return front;
}

QString Clerk::window() {
    return working_window()->objectName();
}

QObject* Clerk::find_object(const QString& name) {
    for (QWidget* control : working_window()->findChildren<QWidget*>()) {
        const bool named = control->objectName().compare(name, Qt::CaseInsensitive) == 0;
        // findChildren also reaches into child windows, so a control of the same name in another
        // window has to be ruled out.
        if (named && control->window() == front_window()) return control;
    }
    fail(window() + " has no control " + name);
}

QString Clerk::text(const QString& name) {
    QWidget* control = find(name);
    if (const auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    // A control without such a property gives an empty text and no failure.
    return control->property(qobject_cast<QComboBox*>(control) ? "currentText" : "text").toString();
}

bool Clerk::enabled(const QString& name) {
    return find(name)->isEnabled();
}

bool Clerk::shows_whole(const QString& name) {
    const auto* box = find<QLineEdit>(name);
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margins = box->textMargins();
    // Two pixels on each side are the line edit's own margin.
    const int room = box->width() - 2 * frame - margins.left() - margins.right() - 4;
    // For a box 100 wide with a frame of 2 and no text margins, 100 - 4 - 4 leaves 92 pixels for
    // the text.
    return box->fontMetrics().horizontalAdvance(box->text()) <= room;
}

QStringList Clerk::boxes_before_choices() {
    QWidget* front = working_window();
    const FocusKeeper* keeper = nullptr;
    for (QObject* child : front->children()) {
        if (const auto* found = dynamic_cast<const FocusKeeper*>(child)) keeper = found;
    }
    if (!keeper) return {};
    const auto takes_typing = [](QWidget* control) {
        const auto* grid = dynamic_cast<GridView*>(control);
        return qobject_cast<QLineEdit*>(control) || (grid && grid->is_editing());
    };
    QStringList found;
    std::vector<QWidget*> round;
    for (QWidget* control = keeper->neighbour(nullptr, true);
         control && std::ranges::find(round, control) == round.end();
         control = keeper->neighbour(control, true)) {
        round.push_back(control);
        const auto* box = dynamic_cast<InputBox*>(control);
        QWidget* next = keeper->neighbour(control, true);
        // Lists a box that takes typing when the next Tab stop does not, as in "amount > save". A
        // grid counts as taking typing only while a cell is being edited.
        if (box && !box->isReadOnly() && next && !takes_typing(next))
            found << control->objectName() + " > " + next->objectName();
    }
    return found;
}

// Types digits until the box refuses one, then returns the reason and puts the old value back. The
// name must be in the control's own letter case: find ignores case, but the comparisons with
// focus() do not.
QString Clerk::overfill(const QString& name) {
    auto* box = find<InputBox>(name);
    const Value before = box->value();
    act([box] { focus_on(box); });
    if (dynamic_cast<NumberBox*>(box) && box->text().contains('.')) type("1.");
    // A long text is typed up to its last character at once.
    if (dynamic_cast<TextBox*>(box)) act([box] { box->setText(QString(box->maxLength() - 1, '1')); });
    for (int keys = 0; keys < 30; ++keys) {
        type("1");
        if (qobject_cast<QMessageBox*>(front_window())) {
            const QString reason = take_message();
            if (focus() != name) fail(name + " lost the focus to " + focus());
            act([box, before] { box->set_value(before); });
            return reason;
        }
        if (focus() != name) fail(name + " has moved on to " + focus());
    }
    fail(name + " takes any number of digits");
}

QString Clerk::focus() {
    const QWidget* control = working_window()->focusWidget();
    return control ? control->objectName() : QString{};
}

Rows Clerk::rows(const QString& grid) {
    const QAbstractItemModel* model = find<QAbstractItemView>(grid)->model();
    Rows rows(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            // A ticked cell reads "x" and any other cell its displayed text. The model is read,
            // not the view, so rows scrolled out of sight are included.
            rows[row] << (cell.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "x"
                                                                               : cell.data().toString());
        }
    }
    return rows;
}

QStringList Clerk::column(int column, const QString& grid) {
    QStringList cells;
    for (const QStringList& row : rows(grid)) cells << row.at(column);
    return cells;
}

QString Clerk::notice() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Looks through all top-level windows, so a notice is found whichever window is in front.
        // The name must belong to a QLabel, since the cast is unchecked.
        if (window->objectName() == "wait_window" && window->isVisible())
            return static_cast<QLabel*>(window)->text();
    }
    return {};
}

void Clerk::send_key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // The press may close the window, so the release is sent only if it still exists. The front
    // window is used without the message check, which lets take_message press Return in a box.
    const QPointer<QWindow> target = front_window()->windowHandle();
    act([=] { QTest::sendKeyEvent(QTest::Press, target.data(), key, text, modifiers); });
    act([=] {
        if (target) QTest::sendKeyEvent(QTest::Release, target.data(), key, text, modifiers);
    });
}

void Clerk::type(const QString& keys) {
    for (const QChar character : keys) {
        if (character == '\n' || character == '\t') {
            press(character == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        } else {
            // Called for its check alone: typing stops with a failure if an earlier character
            // brought up a message.
            working_window();
            // The key code comes from the capital and the text stays as typed: "a" goes out as
            // Key_A with the text "a".
            send_key(static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
        }
    }
}

void Clerk::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    working_window();
    // The keyboard gives Alt with a letter or digit its character too.
    const bool character = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    // Alt+G carries "g", while Ctrl+V, Return and Tab carry no text.
    const QString text = key == Qt::Key_Space                         ? " "
                         : character && (modifiers & Qt::AltModifier) ? QString(QChar(key).toLower())
                                                                      : "";
    send_key(key, text, modifiers);
}

void Clerk::click_at(QWidget* widget, QPoint point, Qt::MouseButton button) {
    if (!widget->isVisible()) fail(widget->objectName() + " is hidden");
    const QPointer<QWindow> target = widget->window()->windowHandle();
    const QPoint place = widget->mapTo(widget->window(), point);
    // Kept in screen coordinates so that the release can be placed in another window if this one
    // closes.
    const QPoint pointer = target->mapToGlobal(place);
    act([=] { QTest::mousePress(target.data(), button, {}, place); });
    // A press may close its window. The button is still let go, over the window then in front, as on a
    // desktop; else it stays held for every later click, also those of the tests that follow.
    QWindow* under = target ? target.data() : nullptr;
    if (!under && front_window()) under = front_window()->windowHandle();
    act([=, released = QPointer(under)] {
        if (released)
            return QTest::mouseRelease(released.data(), button, {}, released->mapFromGlobal(pointer));
        // No window is left to receive it: only the record of the buttons held is mended.
        QTestPrivate::qtestMouseButtons.setFlag(button, false);
        // Moves the test clock on, so that the next press is not taken for the second half of a
        // double click.
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    });
}

void Clerk::click(const QString& name, Qt::MouseButton button) {
    QWidget* control = find(name);
    if (!control->isEnabled()) fail(name + " is disabled");
    click_at(control, {8, control->height() / 2}, button);
}

void Clerk::fill(const QString& name, const QString& text) {
    click(name);
    if (working_window()->focusWidget() != find(name)) fail("The focus stayed in " + focus());
    // With everything selected, the first key replaces the old text; an empty text needs Delete to
    // do so.
    find<QLineEdit>(name)->selectAll();
    text.isEmpty() ? press(Qt::Key_Delete) : type(text);
}

void Clerk::pick(const QString& name, const QString& text) {
    if (auto* list = qobject_cast<QListWidget*>(find(name))) {
        const auto items = list->findItems(text, Qt::MatchExactly);
        if (items.isEmpty()) fail(name + " does not list " + text);
        return click_at(list->viewport(), list->visualItemRect(items.first()).center(), Qt::LeftButton);
    }
    auto* box = find<QComboBox>(name);
    const int row = box->findText(text);
    if (row < 0) fail(name + " does not list " + text);
    click(name);
    if (working_window()->windowType() != Qt::Popup) fail(name + " did not open");
    // The row is set directly in the open list, and Return, which goes to the pop-up in front,
    // then chooses it.
    box->view()->setCurrentIndex(box->model()->index(row, 0));
    press(Qt::Key_Return);
}

QPoint Clerk::cell_centre(int row, int column, const QString& grid) {
    auto* view = find<QAbstractItemView>(grid);
    const QModelIndex cell = view->model()->index(row, column);
    if (!cell.isValid()) fail(grid + " has no such cell");
    // Scrolling comes first because the cell's rectangle depends on it. The result is relative to
    // the whole view, headers included, as click_at expects.
    view->scrollTo(cell);
    return view->viewport()->mapTo(view, view->visualRect(cell).center());
}

void Clerk::click_cell(int row, int column, const QString& grid, Qt::MouseButton button) {
    click_at(find(grid), cell_centre(row, column, grid), button);
}

void Clerk::double_click_cell(int row, int column, const QString& grid) {
    const QPoint place = find(grid)->mapTo(working_window(), cell_centre(row, column, grid));
    act([place, target = working_window()->windowHandle()] {
        QTest::mouseDClick(target, Qt::LeftButton, {}, place);
    });
}

void Clerk::choose(const QString& option) {
    auto* menu = qobject_cast<QMenu*>(working_window());
    if (!menu) fail("No pop-up is open");
    for (QAction* action : menu->actions()) {
        if (action->text() != option) continue;
        menu->setActiveAction(action);
        return press(Qt::Key_Return);
    }
    fail("The pop-up has no option " + option);
}

void Clerk::close_window() {
    act([target = QPointer(working_window()->windowHandle())] {
        if (target) target->close();
    });
}

void Clerk::maximise_window() {
    act([window = QPointer(working_window())] {
        if (window) window->setWindowState(Qt::WindowMaximized);
    });
}

void Clerk::move_window(QPoint by) {
    act([window = QPointer(working_window()), by] {
        if (window) window->move(window->pos() + by);
    });
}

void Clerk::close_box(const QString& text, const QString& title, Icon icon, std::optional<bool> answer) {
    static const std::map<QMessageBox::Icon, Icon> icons{{QMessageBox::NoIcon, Icon::none},
                                                         {QMessageBox::Critical, Icon::stop},
                                                         {QMessageBox::Warning, Icon::exclamation},
                                                         {QMessageBox::Information, Icon::information},
                                                         {QMessageBox::Question, Icon::question}};
    auto* box = qobject_cast<QMessageBox*>(front_window());
    if (!box) fail("No message is shown; expected: " + text);
    if (box->text() != text) fail('"' + box->text() + "\" is shown; expected: \"" + text + '"');
    // A wrong text has already thrown, but a wrong title or icon is only recorded, so the box
    // still gets its answer.
    EXPECT_EQ(box->windowTitle(), title) << text.toStdString();
    EXPECT_EQ(icons.at(box->icon()), icon) << text.toStdString();
    QAbstractButton* button = box->button(!answer   ? QMessageBox::Ok
                                          : *answer ? QMessageBox::Yes
                                                    : QMessageBox::No);
    if (!button) fail("The box has other buttons: " + text);
    if (answer) {
        // A question must have No as its default, so a stray Return does not agree to anything.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    }
    // The button is clicked because Return would press the default, which is No even when Yes is
    // wanted.
    click_at(button, button->rect().center(), Qt::LeftButton);
}

void Clerk::expect_message(const QString& text, const QString& title, Icon icon) {
    close_box(text, title, icon, std::nullopt);
}

QString Clerk::take_message() {
    const auto* box = qobject_cast<QMessageBox*>(front_window());
    if (!box) fail("No message is shown");
    // Read before the key is sent, since the box may be gone afterwards.
    QString text = box->text();
    send_key(Qt::Key_Return, {}, {});
    return text;
}

void Clerk::answer_yes(const QString& text, const QString& title, Icon icon) {
    close_box(text, title, icon, true);
}

void Clerk::answer_no(const QString& text, const QString& title, Icon icon) {
    close_box(text, title, icon, false);
}

void Clerk::expect_notice(const QString& text) {
    if (notice() != text) fail("The notice is \"" + notice() + "\"; expected: \"" + text + '"');
    // Pause carries no text, so it writes nothing into the box that has the focus.
    press(Qt::Key_Pause);
}

QString Clerk::take_preview(const QString& layout) {
    const auto* preview = dynamic_cast<print::PreviewWindow*>(working_window());
    if (!preview) fail("No preview is open; in front is " + window());
    EXPECT_EQ(preview->report().name, layout);
    // Lives to the end of the function, because the text is read from the file after the preview
    // has closed.
    const ScratchFolder scratch;
    QString path = picture_path(layout + ".%1.pdf");
    if (path.isEmpty()) path = scratch.filePath("report.pdf");
    // The report belongs to the preview window, so it is written out before the click that closes
    // it.
    print::write_pdf(preview->report(), preview->letterhead(), path);
    click("close_preview");
    return pdf_text(path);
}

QString Clerk::take_report(const QString& layout) {
    QString pages = take_preview(layout);
    if (!qobject_cast<QPrintDialog*>(working_window())) fail("No printer dialog followed " + layout);
    // Leaves the printer dialog without printing.
    press(Qt::Key_Escape);
    return pages;
}
