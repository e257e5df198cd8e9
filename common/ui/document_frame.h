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
    /// After a save: browses its document and says that it was saved. Should showing it fail, the user is
    /// told all the same and the screen closes, so that nothing on it looks unsaved.
    void browse_saved(Whole number, const QString& text = "Datos Grabados  ", Icon icon = Icon::none);
    /// The same after a header correction, which leaves its document alone in the list.
    void browse_corrected(Whole number);
    /// A further button after "Adicionar" and "Editar", enabled in every state.
    void add_link(Button* button) { actions_->addWidget(button); }
    /// Enables the print buttons for a document that is not saved yet, until the state next changes.
    void allow_printing();

private:
    void announce(const std::function<void()>& show, const QString& text, Icon icon);

    Context context_;
    QWidget* main_button_; ///< takes the focus when browsing begins
    std::vector<QWidget*> print_buttons_;
    QHBoxLayout* actions_ = row({});
};

/// Runs a save. One that fails when its document is already safe closes the screen, where it could otherwise
/// be saved again.
void save_once(Form& form, const std::function<void()>& save);

/// Esc asks, and on Yes leaves the form. So does a close box, should the window manager draw one.
void leave_on_escape(Form& form);

/// When the date box is left: a date outside the fiscal year keeps the focus, and any other puts its rate
/// into the rate box.
void seek_rate_on_leave(const Context& context, DateBox* date, NumberBox* rate);
