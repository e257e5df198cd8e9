#pragma once

#include "common/ui/form.h"

/// Moves through the saved documents of one kind: first, previous, go to, next, last, and the go-to panel.
/// Its list of numbers is a snapshot, read again only by first, last and `reload`.
class DocumentNavigator {
public:
    struct Source {
        /// Of all saved documents, ascending.
        std::function<std::vector<Whole>()> numbers;
        /// Puts a document on the screen. 0 is the empty one.
        std::function<void(Whole number)> show;
        /// Whether the document on the screen has lines; taken to be so when not given.
        std::function<bool()> has_lines;
        /// With no document saved, what the go-to panel opens on: by default the number it last had, which
        /// then names no document; 0 asks for a number instead.
        std::optional<Whole> number_when_empty;
    };

    /// `on_panel` is told when the go-to panel opens and closes.
    DocumentNavigator(Form& form, const QString& go_to_label, Source source,
                      std::function<void(bool open)> on_panel);

    QLayout* buttons() const { return buttons_; }
    QWidget* go_to_panel() const { return panel_; }
    void set_enabled(bool enabled);

    /// Reads the list again and shows that document, or the last one.
    void reload(std::optional<Whole> number = std::nullopt);
    /// Shows that document with nothing else in the list, as after a header correction.
    void show_alone(Whole number);
    /// False, and nothing changes, when the list does not hold the number.
    bool show_listed(Whole number);
    /// As if the user had typed the number into the go-to panel, whatever the screen was doing.
    void go_to(Whole number);
    /// Gives back the buttons that an end of the list has disabled.
    void leave_end();

private:
    enum class End { first, last };

    void show(Whole number);
    void arrive_at(End end);
    void jump_to(End end);
    void step_towards(End end);
    void open_panel();
    void accept_number();

    Form& form_;
    Source source_;
    std::function<void(bool)> on_panel_;
    std::vector<Whole> numbers_;
    Whole current_ = 0;

    Button* first_ = new Button("cmd_bof", {{}, "vur_top_.bmp", "Primero"}, [this] { jump_to(End::first); });
    Button* previous_ =
        new Button("cmd_skip_", {{}, "vur_back_.bmp", "Anterior"}, [this] { step_towards(End::first); });
    Button* go_ = new Button("cmd_go", {"&Ir a", "vur_go_.bmp", "Ir a un número"}, [this] { open_panel(); });
    Button* next_ =
        new Button("cmd_skip", {{}, "vur_next_.bmp", "Siguiente"}, [this] { step_towards(End::last); });
    Button* last_ = new Button("cmd_eof", {{}, "vur_end_.bmp", "Último"}, [this] { jump_to(End::last); });
    Spinner* spinner_ = new Spinner("Spn1_go", "9999999999");
    QLayout* buttons_;
    QWidget* panel_;
};
