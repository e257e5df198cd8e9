#pragma once

// The frame of the document pattern: its states, its band of buttons, its navigation and its keys. There
// is no cancel button: typing ends with a save or by leaving the screen.

#include "common/ui/document_navigator.h"
#include "common/ui/screen.h"
#include "common/ui/state_table.h"

enum class DocumentState { browse, go_to, new_document, edit };

// The frame's buttons, for a document screen that does not browse.
inline const QString usual_calculator_picture = QStringLiteral("vur_calc_.bmp");
Face add_face();
Face save_face();
Face print_face(const QString& caption);
/// "Buscar Item". It takes F2 too.
Button* item_search_button(Form& form, std::function<void()> search);
Button* calculator_button(Form& form, const QString& picture = usual_calculator_picture);
Button* exit_button(Form& form);

class DocumentFrame {
public:
    struct Printout {
        QString button;
        QString caption;
        std::function<print::Report()> report;
        std::function<bool()> possible; ///< when it says no, the button does nothing
    };

    struct Declaration {
        DocumentNavigator::Source documents;
        QString go_to_label = "Nro. a Mostrar";
        Face new_face = add_face();
        std::function<void()> add;
        std::function<void()> edit; ///< without it there is no "Editar"
        std::function<void()> save; ///< runs once the user has confirmed
        std::vector<Printout> printouts;
        std::function<void()> search_item;
        /// The state in which lines are typed, and so items searched.
        DocumentState typing_lines = DocumentState::new_document;
        QString calculator_picture = usual_calculator_picture;
    };

    /// Fills the screen's band, and begins its body with the go-to panel.
    DocumentFrame(const Context& context, Declaration declaration);

    /// For the screen to add its own controls to.
    StateTable<DocumentState> states;
    DocumentNavigator navigator;
    /// "Buscar Item", which the screen places beside its lines.
    Button* const search_button;
    Button* const save_button;

    DocumentState state() const { return states.current(); }
    void enter(DocumentState state);
    /// Back to browsing, with the list read again, on that document or on the last one.
    void browse(std::optional<Whole> number = std::nullopt);
    /// A further button after "Adicionar" and "Editar", enabled in every state.
    void add_link(Button* button) { actions_->addWidget(button); }
    /// Enables the print buttons for a document that is not saved yet, until the state next changes.
    void allow_printing();

private:
    Context context_;
    std::vector<QWidget*> print_buttons_;
    QHBoxLayout* actions_ = row({});
};

/// Asks before a save. After No it says that nothing was saved.
bool confirm_save(Form& form);
void tell_saved(Form& form);

/// Grey while IVA and value add up to the invoiced total exactly, white otherwise.
void shade_when_balanced(NumberBox* iva_total, bool balanced);

/// Esc asks, and on Yes leaves the form.
void leave_on_escape(Form& form);

/// When the date box is left: a date outside the fiscal year keeps the focus, and any other puts its rate
/// into the rate box.
void seek_rate_on_leave(const Context& context, DateBox* date, NumberBox* rate);
