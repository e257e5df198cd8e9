/*
 * Moves a screen through a list of document numbers, by steps, to either end or to a number typed
 * in a panel. numbers_ is the list as last read and current_ the number last shown; places are
 * found by binary search, so the source must give the numbers in ascending order. The list is read
 * again by reload() and when jumping to an end, not at each step.
 */
#include "common/ui/document_navigator.h"

DocumentNavigator::DocumentNavigator(Form& form, const QString& go_to_label, Source source,
                                     std::function<void(bool)> on_panel)
    : form_(form),
      source_(std::move(source)),
      on_panel_(std::move(on_panel)),
      buttons_(row({first_, previous_, go_, next_, last_})),
      panel_(panel(
          {row({stretch, subtitle(go_to_label, "lbl_go"), spinner_,
                new Button("Cmd_Acept_go", {"&Aceptar", "vur_aceptar1.bmp"}, [this] { accept_number(); }),
                new Button("Cmd_Cancel_go", {"Ca&ncelar", "vur_cancel1.bmp"}, [this] { on_panel_(false); }),
                stretch})})) {
    buttons_->setSpacing(2);
    spinner_->set_value(1);
    form.on_enter(spinner_, [this] { accept_number(); });
}

void DocumentNavigator::set_enabled(bool enabled) {
    for (QWidget* button : {first_, previous_, go_, next_, last_}) button->setEnabled(enabled);
}

void DocumentNavigator::reload(std::optional<Whole> number) {
    numbers_ = source_.numbers();
    arrive_at(End::last);
    // A given number is shown even if it is not in the list. With no number and an empty list the
    // source is asked for 0.
    show(number.value_or(numbers_.empty() ? 0 : numbers_.back()));
}

void DocumentNavigator::show_alone(Whole number) {
    // Steps find no neighbour until the list is read again.
    numbers_ = {number};
    arrive_at(End::last);
    show(number);
}

bool DocumentNavigator::show_listed(Whole number) {
    if (!std::ranges::binary_search(numbers_, number)) return false;
    show(number);
    return true;
}

void DocumentNavigator::go_to(Whole number) {
    // Opening first sets the spinner's bounds. An unlisted number then ends as if typed: with the
    // message and the panel still open.
    open_panel();
    show(current_); // what the panel's "Cancelar" returns to
    spinner_->set_value(number);
    accept_number();
}

void DocumentNavigator::leave_end() {
    if (!source_.has_lines || source_.has_lines()) set_enabled(true);
}

void DocumentNavigator::show(Whole number) {
    source_.show(number);
    // Set last, so if the source throws, current_ still names the earlier document.
    current_ = number;
}

void DocumentNavigator::arrive_at(End end) {
    set_enabled(true);
    for (QWidget* button : end == End::first ? std::array{first_, previous_} : std::array{next_, last_}) {
        // The focus moves before the button is disabled, or Qt would pick the next control itself.
        // Its target was enabled just above.
        if (button->hasFocus()) focus_on(end == End::first ? next_ : previous_);
        button->setEnabled(false);
    }
}

void DocumentNavigator::jump_to(End end) {
    if (end == End::last) return reload();
    numbers_ = source_.numbers();
    arrive_at(End::first);
    show(numbers_.empty() ? 0 : numbers_.front());
}

void DocumentNavigator::step_towards(End end) {
    leave_end();
    // With {3, 5, 9} and 5 shown, next is 9 and previous 3. If 6 is shown but not listed, they are
    // 9 and 5.
    const auto after = std::ranges::upper_bound(numbers_, current_);
    const auto here = std::ranges::lower_bound(numbers_, current_);
    if (end == End::last && after != numbers_.end()) return show(*after);
    if (end == End::first && here != numbers_.begin()) return show(*(here - 1));
    arrive_at(end);
    show(current_);
}

void DocumentNavigator::open_panel() {
    if (numbers_.empty()) {
        spinner_->set_bounds(0, 0);
        if (source_.number_when_empty) spinner_->set_value(*source_.number_when_empty);
    } else {
        spinner_->set_bounds(numbers_.front(), numbers_.back());
    }
    on_panel_(true);
    // Comes after the callback has shown the panel, as a hidden box cannot take the focus.
    focus_on(spinner_);
}

void DocumentNavigator::accept_number() {
    if (spinner_->whole() == 0) return passing_notice("Ingrese el Número");
    // The document is shown before the panel closes.
    if (show_listed(spinner_->whole())) return on_panel_(false);
    form_.tell("Número Inexistente   ", " ");
    focus_on(spinner_);
}
