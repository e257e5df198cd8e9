/*
 * Runs what entry, exit and sale screens have in common: browsing stored documents, typing new
 * ones, correcting headers, and printing. The frame's buttons and the grid's events come in
 * through callbacks set up at construction, and the derived screen adds its own values through
 * show_own, read_own and show_totals. shown_ holds the document as last read from the store;
 * corrections and the vouchers of saved documents start from it, while a new document is gathered
 * from the controls. The frame's state decides which of these paths a button takes.
 */
#include "inventory/documents/screens/movement_screen.h"

#include "common/data/document_checks.h"
#include "common/data/merge.h"
#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/saving.h"

MovementScreen::MovementScreen(Globals& globals, QWidget* main_window, const Declaration& declaration)
    : Screen(globals, main_window, {declaration.name, {}, declaration.title, Frame::modulo, Band::header}),
      movement(declaration.movement),
      header(tables, kind_of(movement), declaration.longest_concept),
      frame(context(), frame_declaration(declaration)),
      lines(new LineGrid(*this, frame, declaration.columns, line_rules(declaration))),
      saved_(tables, kind_of(movement)) {
    tables.open<IN_ITEMS, IN_NTRAN, IN_TRANS>();
    frame.states.enable({header.document_number, header.date, header.rate, header.concept_box, header.type},
                        {DocumentState::new_document, DocumentState::edit});
    seek_rate_on_leave(context(), header.date, header.rate);
}

// Runs while the screen is still being constructed, before the line grid exists, since the grid
// takes the frame as an argument. Members may therefore be used only inside the callbacks, which
// run later, and not in the body itself.
DocumentFrame::Declaration MovementScreen::frame_declaration(const Declaration& declaration) {
    DocumentFrame::Declaration result = declaration.frame;
    result.documents = {.numbers = [this] { return saved_.read(); },
                        .show = [this](Whole number) { Total_orden(number); },
                        .has_lines = [this] { return !shown_.lines.empty(); }};
    result.add = [this] { begin_new(); };
    result.edit = [this] { begin_correction(); };
    // One button serves both kinds of save; any state other than edit saves a new document.
    result.save = [this] { frame.state() == DocumentState::edit ? save_correction() : save_new(); };
    result.search_item = [this] { lines->search_item(); };
    // Each callback captures its voucher by copy, because the declaration is only borrowed and may
    // be gone when the button is pressed.
    for (const Voucher& voucher : declaration.vouchers) {
        result.printouts.push_back(
            {voucher.button, voucher.caption, [this, voucher] { return voucher_of(voucher); }});
    }
    return result;
}

LineGrid::Rules MovementScreen::line_rules(const Declaration& declaration) {
    return {
        .code_left = [this](IN_TRANS& line) { return worked_out(line, cod_seek(tables, movement, line)); },
        .amount_left =
            [this](IN_TRANS& line) { return accept_figures(tables, movement, line, header.line_iva(iva())); },
        .choose_item = [this, choose = declaration.choose_item] { return choose(context()); },
        .item_chosen =
            [this](IN_TRANS& line, const QString& code) {
                return worked_out(line, put_item(tables, movement, code, line));
            },
        .lines_changed = [this] { show_totals(); }};
}

// The rule that gives the verdict has already run as an argument and filled in the line, so the
// subtotal uses the item's new values. A line without a code is not costed, and the verdict is
// passed on unchanged.
Verdict MovementScreen::worked_out(IN_TRANS& line, Verdict verdict) const {
    if (!line.cod_prod.trimmed().isEmpty()) subtotal(movement, line, header.line_iva(iva()));
    return verdict;
}

DocumentTotals MovementScreen::line_totals() const {
    return frame.state() == DocumentState::new_document ? stored_totals(lines->rows())
                                                        : totals_of(lines->rows());
}

void MovementScreen::arrange(QLayout* head, QLayout* totals) {
    add_to_body({head, subtitle("DETALLES"), lines, row({frame.search_button, stretch, totals})});
}

CheckBox* MovementScreen::add_iva_box(const QString& caption, std::function<QString(bool)> document_label) {
    iva_box_ = new CheckBox("Chk_sn_iva", caption);
    document_label_ = std::move(document_label);
    frame.states.enable({iva_box_}, {DocumentState::new_document});
    iva_box_->on_change([this] {
        label_document();
        cost_all_lines();
    });
    for (QWidget* control : std::initializer_list<QWidget*>{iva_box_, header.document_number}) {
        on_leave(control, [this](Leave) {
            // Only a document being typed is costed again; leaving these controls in other states
            // keeps the stored amounts.
            if (frame.state() == DocumentState::new_document) cost_all_lines();
            return true;
        });
    }
    return iva_box_;
}

void MovementScreen::label_document() {
    header.document_label->setText(document_label_(invoiced()));
}

// The label is set here as well because a box that already has this value reports no change. The
// screen must have called add_iva_box before.
void MovementScreen::set_invoiced(bool invoiced) {
    iva_box_->setChecked(invoiced);
    label_document();
}

// The code goes into both party fields, and e_s tells party_name which one to use. If code 12 is
// no longer registered, the stored name is shown with code 0, so the document is not tied to a
// missing party.
void MovementScreen::show_party(LookedUp& party, Whole code, const QString& stored_name) {
    const QString name = party_name(tables, {.e_s = kind_of(movement), .no_prov = code, .no_clie = code});
    name.isEmpty() ? party.show(0, stored_name) : party.show(code, name);
}

void MovementScreen::cost_all_lines() {
    cost_lines(*lines, movement, iva());
    show_totals();
}

void MovementScreen::Total_orden(Whole number) {
    shown_ = load_document(tables, kind_of(movement), number, globals.today());
    header.show(shown_.header);
    // Goes before the rows are set: a change of the box costs whatever the grid holds, and stored
    // lines must appear with the amounts they were saved with.
    if (iva_box_) set_invoiced(shown_.header.f_r == f_r_invoice);
    show_own(shown_);
    lines->set_rows(shown_.lines);
    lines->set_mode(LineGrid::Mode::view);
    show_totals();
}

void MovementScreen::begin_new() {
    // Only a preview: the number that counts is the one save_document gives, which may differ if
    // someone else saves first.
    header.number->set_value(number_preview(tables, kind_of(movement)));
    header.document_number->set_value({});
    header.date->set_value(globals.today());
    // The state changes before the totals are shown, since line_totals chooses its way of adding
    // by that state.
    frame.enter(DocumentState::new_document);
    lines->set_rows({IN_TRANS{}});
    lines->set_mode(LineGrid::Mode::typing);
    show_totals();
    focus_on(iva_box_ ? static_cast<QWidget*>(iva_box_) : header.document_number);
}

void MovementScreen::begin_correction() {
    // The correction starts from the document as it is stored now, not as it was when it was browsed to.
    Total_orden(shown_.header.no_orden);
    frame.enter(DocumentState::edit);
    // The lines can't be edited, because a correction rewrites header values and moves no stock.
    lines->set_mode(LineGrid::Mode::locked);
    focus_on(header.document_number);
}

Document MovementScreen::typed_document() const {
    Document typed{.header = {.e_s = kind_of(movement)}, .lines = lines->rows()};
    header.read(typed.header);
    if (iva_box_) typed.header.f_r = invoiced() ? f_r_invoice : f_r_receipt;
    read_own(typed);
    return typed;
}

// A new document is costed and printed from a tidied copy, so the grid keeps its blank lines. In
// any other state the stored document is printed, without corrections that are typed but not yet
// saved.
print::Report MovementScreen::voucher_of(const Voucher& voucher) {
    Document document = shown_;
    if (frame.state() == DocumentState::new_document) {
        cost_all_lines();
        document = typed_document();
        tidy(document.lines);
        // What has been printed unsaved must be begun again before it can be saved.
        frame.save_button->setEnabled(false);
    } else {
        frame.navigator.leave_end();
    }
    return voucher.layout(document, names_of(tables, document.header));
}

void MovementScreen::save_new() {
    Document typed = typed_document();
    const auto saved = save_document(tables, globals, movement, typed);
    if (!saved.refusal()) return frame.browse_saved(*saved);
    // save_document may have dropped or cleared lines in its copy, so the grid takes them over
    // before the refusal is reported.
    lines->show_checked(typed.lines);
    refused(saved);
}

void MovementScreen::save_correction() {
    // Starts from a copy of the stored document, so values without a box on the screen are kept.
    // shown_ itself stays untouched, because correct_header compares the two headers to find what
    // the clerk changed.
    Document typed = shown_;
    header.read(typed.header);
    read_own(typed);
    const Verdict verdict = correct_header(tables, globals, movement, shown_.header, typed.header);
    // What the clerk corrected another user has changed since: the clerk begins again from what is stored.
    if (is_overtaken(verdict)) frame.browse(shown_.header.no_orden);
    // After any other refusal the screen stays in correction, with what was typed still in the
    // boxes.
    if (refused(verdict)) return;
    frame.browse_corrected(typed.header.no_orden);
}
