#pragma once

// Works a program as its user would: real key and mouse events into the window in front, controls found by
// name, real message boxes read and answered. A box that the test does not expect fails it at the next step.
//
// Each framed window in front must be small enough for the screen, and Tab must visit its controls in the
// order in which it reads: top to bottom, and left to right along a line or across columns.
//
// With PICTURES_FOLDER set in the environment, each window that a test sees is saved there as PNG and each
// printed report as PDF.

#include "common/data/refusal.h"
#include "tests/driver/program_stack.h"
#include "tests/support/support.h"

#include <QPointer>
#include <QWidget>

using Rows = std::vector<QStringList>;

class Clerk : private QObject {
public:
    Clerk();
    ~Clerk() override;

    /// Starts the program, and returns when it first waits for the user.
    void start(std::function<int()> program);
    /// Nothing while the program runs.
    std::optional<int> exit_status() const { return exit_status_; }
    /// Does something within the program, as one of its own events would.
    void act(std::function<void()> action);
    /// Lets the program run until the condition holds, for work that takes its own time.
    void wait_until(const std::function<bool()>& condition);

    // Looking. Names are those of controls of the window in front, in any case.

    /// Null when there is none.
    QWidget* front_window();
    /// The name of the window in front.
    QString window();
    template <class Control = QWidget>
    Control* find(const QString& name) {
        auto* control = dynamic_cast<Control*>(find_object(name));
        if (!control) fail(name + " is another kind of control");
        return control;
    }
    /// What a box, list, label or button shows.
    QString text(const QString& name);
    bool enabled(const QString& name);
    bool visible(const QString& name) { return find(name)->isVisible(); }
    /// Whether the window in front lies on its screen, frame and all, with room left for the borders that a
    /// window manager draws, and no taller than what a 768-pixel screen leaves under a task bar.
    bool fits_screen();
    /// Whether a box has room for all of its text.
    bool shows_whole(const QString& box);
    /// The name of the control that has the focus.
    QString focus();
    Rows rows(const QString& grid = "Grid1");
    QStringList column(int column, const QString& grid = "Grid1");
    /// The text of the notice on show, if any.
    QString notice();
    void photograph(const QString& name);
    /// The boxes of the window in front that take typing, each with the control that a full box would move on
    /// to when that control takes no typing of its own: "box > control".
    QStringList boxes_before_choices();

    // Acting.

    /// Types key by key; \n is Enter and \t is Tab.
    void type(const QString& keys);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    /// Clicks a box and types over what it holds.
    void fill(const QString& name, const QString& text);
    /// Chooses the row with that text in a drop-down list or a list box.
    void pick(const QString& name, const QString& text);
    void click_cell(int row, int column, const QString& grid = "Grid1",
                    Qt::MouseButton button = Qt::LeftButton);
    void double_click_cell(int row, int column, const QString& grid = "Grid1");
    /// Gives the box the focus as Tab would and types digits into it, after the point in a number with
    /// decimals, until it refuses one; gives the reason, which it must show without having moved on. The box
    /// is then given back what it held.
    QString overfill(const QString& box);
    /// Chooses an option of the open pop-up by its text.
    void choose(const QString& option);

    // What a window manager may offer even where the program asks it not to.

    /// The close box.
    void close_window();
    void maximise_window();
    /// Drags the window by its title bar.
    void move_window(QPoint by);

    // Message boxes and reports.

    /// The box in front must be this one. It is closed.
    void expect_message(const QString& text, const QString& title, Icon icon = Icon::none);
    /// Closes the box in front, whatever it is, and gives its text.
    QString take_message();
    /// The box in front must be this Sí/No question, with No as its default.
    void answer_yes(const QString& text, const QString& title, Icon icon = Icon::question);
    void answer_no(const QString& text, const QString& title, Icon icon = Icon::question);
    /// This notice must be on show. A key is pressed.
    void expect_notice(const QString& text);
    /// The preview of that layout must be in front. Gives the text of its pages and closes it.
    QString take_preview(const QString& layout);
    /// The same, and cancels the printer dialog that must follow.
    QString take_report(const QString& layout);

private:
    [[noreturn]] static void fail(const QString& why);
    bool eventFilter(QObject* target, QEvent* event) override;
    QWidget* working_window();
    QObject* find_object(const QString& name);
    void inspect(QWidget* window);
    void send_key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
    void click_at(QWidget* widget, QPoint point, Qt::MouseButton button);
    QPoint cell_centre(int row, int column, const QString& grid);
    void close_box(const QString& text, const QString& title, Icon icon, std::optional<bool> answer);

    std::vector<QPointer<QWidget>> shown_; ///< in the order in which they appeared
    std::optional<int> exit_status_;
    ProgramStack program_;
};
