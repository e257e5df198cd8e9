/*
 * Assembles a document screen's band of buttons and moves the screen between its states. The
 * constructor turns the Declaration into buttons and tells the state table in which states each is
 * enabled or shown. enter() then switches the navigator and the table together, so the two agree.
 * A save goes from the question through save_once() to the screen's own function, and
 * browse_saved() or browse_corrected() brings the screen back to browsing afterwards.
 */
#include "common/ui/document_frame.h"

#include "common/data/document_date.h"
#include "common/data/rates.h"
#include "platform/dbf/journal.h"

namespace {

bool confirm_save(Form& form) {
    // On No the state is left alone, so typing can go on.
    if (form.confirm("Está seguro de Grabar ?", "Inventarios")) return true;
    waiting_notice("NO FUE GRABADO EN MOVIMIENTO ...Presione un Tecla");
    return false;
}

} // namespace

DocumentFrame::DocumentFrame(const Context& context, Declaration declaration)
    : navigator(*context.form, declaration.go_to_label, declaration.documents,
                [this](bool open) {
                    // Runs with false both when a number was accepted and when the panel was
                    // cancelled.
                    enter(open ? DocumentState::go_to : DocumentState::browse);
                    if (!open) focus_on(context_.form->findChild<QWidget*>("Grid1"));
                }),
      search_button(item_search_button(*context.form, declaration.search_item)),
      save_button(new Button("cmd_save", save_face(),
                             [this, save = declaration.save] {
                                 // The function is copied because the declaration is gone once the
                                 // constructor ends, while the button lives on.
                                 if (confirm_save(*context_.form)) save_once(*context_.form, save);
                             })),
      context_(context) {
    Form& form = *context.form;
    std::vector<QWidget*> browsing{new Button("cmd_new", declaration.new_face, declaration.add)};
    if (declaration.edit) {
        browsing.push_back(
            new Button("cmd_edit", {"&Editar", "vur_edita4_.bmp", {}, "vur_edit_24_.bmp"}, declaration.edit));
    }
    // Must be chosen before the print buttons join the vector, or back() would be one of them.
    // Without an edit function both ends are "cmd_new".
    main_button_ = declaration.typing_lines == DocumentState::edit ? browsing.back() : browsing.front();
    for (QWidget* button : browsing) actions_->addWidget(button);
    form.add_to_band({actions_, save_button});

    for (const Printout& printout : declaration.printouts) {
        browsing.push_back(new Button(printout.button, print_face(printout.caption), [this, printout] {
            // A printout that has no such function can always be printed.
            if (printout.possible && !printout.possible()) return;

            preview_then_print(context_, printout.report());
        }));
        form.add_to_band({browsing.back()});
        print_buttons_.push_back(browsing.back());
    }
    form.add_to_band({stretch, navigator.buttons(), stretch,
                      calculator_button(form, declaration.calculator_picture), exit_button(form)});
    form.add_to_body({navigator.go_to_panel()});

    // The vector now holds the print buttons too, which is why an unsaved document needs
    // allow_printing().
    states.enable(browsing, {DocumentState::browse});
    states.enable({save_button}, {DocumentState::new_document, DocumentState::edit});
    states.enable({search_button}, {declaration.typing_lines});
    states.show({navigator.go_to_panel()}, {DocumentState::go_to});

    leave_on_escape(form);
}

void DocumentFrame::enter(DocumentState state) {
    navigator.set_enabled(state == DocumentState::browse);
    states.enter(state);
}

void DocumentFrame::browse(std::optional<Whole> number) {
    enter(DocumentState::browse);
    // Must follow enter(), which enables all five navigation buttons; reload() then disables the
    // two that lead past the end. The other way round they would come back on.
    navigator.reload(number);
    focus_on(main_button_);
}

void DocumentFrame::browse_saved(Whole number, const QString& text, Icon icon) {
    announce([&] { navigator.reload(number); }, text, icon);
}

void DocumentFrame::browse_corrected(Whole number) {
    announce([&] { navigator.show_alone(number); }, "DATOS MODIFICADO  ", Icon::none);
}

void DocumentFrame::announce(const std::function<void()>& show, const QString& text, Icon icon) {
    Form& form = *context_.form;
    // Comes first so that the save button is already disabled if showing the document fails, and
    // while the message waits.
    enter(DocumentState::browse);
    focus_on(main_button_);
    const bool shown = guarded(&form, show);
    form.tell(text, "Inventario", icon);
    if (!shown) form.leave();
}

void DocumentFrame::allow_printing() {
    // Goes past the state table, which takes over again at the next enter().
    for (QWidget* button : print_buttons_) button->setEnabled(true);
}

Face add_face() {
    return {"&Adicionar", "vur_adiciona_.bmp", {}, "vur_new_24_.bmp"};
}

Face save_face() {
    return {"&Guardar", "vur_graba_.bmp", {}, "vur_disk_24_.bmp"};
}

Face print_face(const QString& caption) {
    return {caption, "vur_ver_1.bmp", "Vista Previa"};
}

Button* item_search_button(Form& form, std::function<void()> search) {
    auto* button = new Button("cmdBuscar", {"&Buscar Item  [F2]  ", "find_18.bmp"}, std::move(search));
    // click() does nothing on a disabled button, so F2 obeys the same states as the button.
    form.on_key(Qt::Key_F2, [button] { button->click(); });
    return button;
}

Button* calculator_button(Form& form, const QString& picture) {
    return new Button("cmd_cal", {"&Calculadora", picture}, [&form] { open_calculator(&form); });
}

Button* exit_button(Form& form) {
    // No access key: it drops what was typed without asking. The keyboard's way out is Esc, which asks.
    return new Button("cmd_exit", {"Salir", "vur_salir_.bmp"}, [&form] { form.leave(); });
}

void save_once(Form& form, const std::function<void()>& save) {
    // Any other exception passes on to the caller, and the screen stays open with what was typed.
    try {
        save();
    } catch (const dbf::UnfinishedWrite&) {
        // Throws the current exception again inside guarded(), so that it is handled like any
        // other failure before the form closes. This works only within the catch block.
        guarded(&form, [] { throw; });
        form.leave();
    }
}

void leave_on_escape(Form& form) {
    form.on_key(Qt::Key_Escape, [&form] {
        if (form.confirm("Desea Salir ", "Entrada de Items (Producto)")) form.leave();
    });
    form.close_like(Qt::Key_Escape);
}

void seek_rate_on_leave(const Context& context, DateBox* date, NumberBox* rate) {
    context.tables.open<CN_TC>();
    // The context and both pointers are captured by copy, so the boxes must live as long as the
    // form can call this.
    context.form->on_leave(date, [=](Leave) {
        // Returning here leaves the rate box as it was.
        if (context.form->refused(check_document_date(context.globals.year(), date->date()))) return false;
        rate->set_value(rate_of(context.tables, date->date()));
        return true;
    });
}
