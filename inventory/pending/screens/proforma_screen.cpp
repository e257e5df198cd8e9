/*
 * Enters pro-formas, brings stored ones back and prints the one on view. The boxes and the line
 * list hold the document being worked on, and on_screen() gathers them for saving and printing.
 * begin_new() opens the new_document state, in which the fields can be edited; start-up,
 * bring_back() and a successful save() go through enter_view() to the browse state, in which
 * printing is possible. The rate that belongs to the document is kept in stored_rate_, apart from
 * the rate box, which follows the date.
 */
#include "common/data/figure_formats.h"
#include "common/data/merge.h"
#include "common/data/rates.h"
#include "common/ui/document_frame.h"
#include "inventory/pending/layouts/pending_layouts.h"
#include "inventory/pending/rules/availability.h"
#include "inventory/pending/rules/proforma_lines.h"
#include "inventory/pending/rules/proformas.h"
#include "inventory/pending/screens/client_boxes.h"
#include "inventory/pending/screens/line_entry.h"
#include "inventory/pending/screens/pending_picker.h"
#include "inventory/pending/screens/pending_screens.h"

namespace {

using Line = IN_TRANS_POC;

class ProformaScreen : public Screen {
public:
    ProformaScreen(Globals& globals, QWidget* main_window)
        : Screen(globals, main_window, {"fc_p", {}, proformas_title, Frame::modulo, Band::header}) {
        tables.open<FC_CODIG, IN_GLOSA_POC, IN_TRANS_POC, IN_ITEMS, IN_VEN, CN_TC, IN_CLIE, EMPRESAS>();
        arrange();
        on_leave(date_, [this](Leave) {
            tasa();
            return true;
        });
        // The price comes before the quantity on this screen, so leaving the quantity, in
        // whichever direction, enters the line. False is returned because enter_line() decides
        // where the focus goes.
        on_leave(lines_.quantity, [this](Leave) {
            enter_line();
            return false;
        });
        leave_on_escape(*this);

        // passes_checks() reads this percentage back from the box when a pro-forma is saved.
        if (const auto settings = tables.table<CN_CODIG>().first()) iva_debit_->set_value(settings->p_df_iva);
        show_number(proposed_proforma_number(tables));
        // The date has to be set before tasa(), which looks up the rate for the date in the box.
        date_->set_value(globals.today());
        tasa();
        enter_view();
    }

private:
    void arrange() {
        auto* save_button =
            new Button("Cmd_Save", save_face(), [this] { save_once(*this, [this] { save(); }); });
        auto* search_button = item_search_button(*this, [this] { lines_.search_item(lines_.money); });
        add_to_band({new_button_, save_button,
                     new Button("Cmd_Buscar", {"B&uscar", "find_18.bmp"}, [this] { bring_back(); }),
                     print_button_, stretch, calculator_button(*this), exit_button(*this)});
        add_to_body(
            {fields(
                 {{"No. Proforma",
                   row({number_, stretch, "Fecha", date_, stretch, "T. Cambio", rate_, stretch, "IVA (%)",
                        iva_debit_, stretch, "No. Cliente", client_.number})},
                  {"Señores", row({client_.name, client_.search_button, "NIT/CI (Cliente)", client_.nit})}}),
             row({subtitle("DETALLES"), stretch, control_}),
             lines_.boxes("Código", {{"Precio de Venta", lines_.money}, {"Cantidad", lines_.quantity}}),
             lines_.list, row({search_button, lines_.remove_button, stretch, "Importe Total ", total_}),
             row({"Son:", words_})});
        states_.enable({date_, rate_, client_.name, client_.nit, client_.search_button, control_, lines_.code,
                        lines_.quantity, lines_.money, search_button, lines_.remove_button, save_button},
                       {DocumentState::new_document});
        // Printing belongs to the browse state, which save() and bring_back() enter after setting
        // stored_rate_. print() depends on that value.
        states_.enable({print_button_}, {DocumentState::browse});
    }

    LineEntry::Declaration lines_declaration() {
        return {.columns = {{"Código", 20, &Line::cod_prod},
                            {"Descripción", 40, &Line::nom_prod},
                            {"Cantidad", 11, &Line::cantidad, quantity_mask},
                            {"Unidad", 13, &Line::nom_unid},
                            {"Precio Unit. (Bs.)", 15, &Line::pvtasd_bs, value_mask},
                            {"Descuento (%)", 13, &Line::descto_por, cents_mask},
                            {"Precio Unit. Descto. (Bs.)", 22, &Line::pvta_bs, value_mask},
                            {"Importe (Bs.)", 14, &Line::imppvta_bs, cents_mask}},
                .quantity_mask = "999999999999.99",
                .money = new NumberBox("TxtPreciox_bs", "999999999999.999"),
                .unknown_item_title = "Ítems",
                .removal_title = "Facturación",
                .item_found =
                    [this](const IN_ITEMS& item) {
                        // Offers the item's own price, which the user may type over. An unknown
                        // item empties the box instead, so that the price of an earlier item does
                        // not stay behind.
                        lines_.money->set_value(item.pvta_bs);
                        return true;
                    },
                .item_missing = [this] { lines_.money->set_value({}); },
                .line_removed =
                    [this] {
                        // The remaining lines go through subtotal() first, and the total is then
                        // taken from the result.
                        lines_.list->change_all([](PendingLines& lines) { subtotal(lines); });
                        show_total();
                    }};
    }

    // Ends editing. With no lines on view the focus goes to the button for a new pro-forma,
    // otherwise to the print button.
    void enter_view() {
        lines_.clear();
        states_.enter(DocumentState::browse);
        focus_on(lines_.list->rows().empty() ? new_button_ : print_button_);
    }

    // Number 0 is shown on a red ground; any other number removes the colour again.
    void show_number(Whole number) {
        number_->set_value(number);
        number_->setStyleSheet(number == 0 ? "background: red;" : "");
    }

    // An invalid date brings a notice and leaves the rate box untouched, so a caller that wants no
    // old rate there has to empty it first, as begin_new() does.
    void tasa() {
        if (!date_->date().isValid()) return passing_notice("Digite Fecha  ");
        rate_->set_value(rate_of(tables, date_->date()));
    }

    void show_lines(PendingLines lines) {
        lines_.list->set_rows(std::move(lines));
        show_total();
    }

    void show_total() {
        const Decimal<2> total = proforma_total(lines_.list->rows());
        total_->set_value(total);
        words_->set_value(total_in_words(total));
    }

    void clear_proforma() {
        control_->choose(with_stock_control);
        client_.show({}, 0);
        lines_.clear();
        show_lines({});
        // Has to come last: show_lines() runs show_total(), which has just written the words for
        // the total of an empty list.
        words_->clear();
    }

    // Takes the rate from the box, which is right for saving. print() puts stored_rate_ in its
    // place.
    PendingDocument on_screen() const {
        return {{.fecha = date_->date(),
                 .tc = rate_->decimal<2>(),
                 .no_usuario = globals.no_name_usu_,
                 .no_p = number_->whole(),
                 .no_clie = client_.identified(),
                 .nom_clie = client_.name->text().trimmed(),
                 .nit = client_.nit->whole(),
                 .controlsin = control_->chosen()},
                lines_.list->rows()};
    }

    bool controls_stock() const { return control_->chosen() == with_stock_control; }

    // The number shown is a proposal; save() replaces it with the one the pro-forma was stored
    // under. The date stays as it was, and the rate is emptied before tasa() so that no old rate
    // survives if that date is invalid.
    void begin_new() {
        if (!confirm("NUEVA PROFORMA...    DESEA CONTINUAR ?", "Proforma")) return;
        show_number(proposed_proforma_number(tables));
        clear_proforma();
        client_.begin_new();
        rate_->set_value({});
        tasa();
        states_.enter(DocumentState::new_document);
        focus_on(client_.name);
    }

    // The screen is emptied before the picker opens, as the question warns, so leaving the picker
    // without a choice does not bring the earlier contents back.
    void bring_back() {
        if (!confirm_proforma_search(*this)) return;
        clear_proforma();
        const auto picked = pick_proforma(context());
        if (!picked) return;
        const auto [header, lines] = brought_back(tables, *picked);
        // clear_proforma() has already chosen stock control, so only the other setting needs to be
        // carried over.
        if (header.controlsin == without_stock_control) control_->choose(without_stock_control);
        show_number(header.no_p);
        // Kept separately because tasa() fills the rate box from the rates table for the same
        // date, and that rate may differ from the stored one.
        stored_rate_ = header.tc;
        date_->set_value(header.fecha);
        tasa();
        client_.show(header.nom_clie, header.nit);
        show_lines(lines);
        enter_view();
    }

    void enter_line() {
        const auto quantity = lines_.quantity->decimal<2>();
        // Read before seek() because the item_found callback writes the item's own price into this
        // box and would replace what was typed.
        const auto price = lines_.money->decimal<3>();
        // A quantity of 0 abandons the line: the code is cleared, no item is sought and the focus
        // returns to the code.
        if (quantity == 0) lines_.code->clear();
        const auto item = quantity == 0 ? std::nullopt : lines_.seek(lines_.code->text());
        if (!item) return focus_on(lines_.code);
        // Refused figures return with the boxes as they are, so that they can be corrected.
        if (refused(check_proforma_figures(quantity, price, item->costo_bs))) return;

        PendingLines lines = lines_.list->rows();
        // Without stock control the right side is not evaluated, so availability is neither
        // checked nor reported. The check receives the lines as they stand before this one is
        // added.
        if (controls_stock() && refused(check_available(tables, *item, quantity, lines))) {
            lines_.clear();
            // clear() comes first and the typed price is put back afterwards, so the user need not
            // type it again after a shortage.
            lines_.money->set_value(price);
        } else {
            // The refusal is told but does not stop here: the list is set from the copy in either
            // case.
            refused(enter_proforma_line(lines, *item, quantity, price));
            show_lines(std::move(lines));
            lines_.clear();
        }
        focus_on(lines_.code);
    }

    /// The checks may change the lines, and the list shows that before the user is told why.
    bool passes_checks(PendingDocument& proforma) {
        if (refused(check_proforma_number(proforma.header.no_p))) return false;
        // A NIT of 0 is allowed, but only after the user confirms it.
        if (proforma.header.nit == 0 && !confirm("Esta seguro del NIT 0 ?", proformas_title)) return false;
        const Verdict verdict = check_proforma(tables, globals.year(), proforma, iva_debit_->decimal<2>());
        // Shortages are gathered only if check_proforma() had no objection and stock control is
        // on; otherwise the list stays empty.
        const auto shortages =
            !verdict && controls_stock() ? cant_cola_reser(tables, proforma.lines) : std::vector<Refusal>{};
        // Skipped for an empty list, so that show_total() does not write words for a zero total
        // into the box that clear_proforma() left blank.
        if (!lines_.list->rows().empty()) show_lines(proforma.lines);
        if (!proforma.header.fecha.isValid()) date_->set_value({});
        // These are told as warnings. They do not enter the result below, so a shortage alone does
        // not stop the saving.
        for (const Refusal& shortage : shortages) refused(shortage);
        return !refused(verdict) && !refused(check_proforma_lines(proforma));
    }

    void save() {
        if (!confirm("DESEA GUARDAR LA PROFORMA?", proformas_title)) return;
        // Comes before on_screen(), which reads the client's number, name and NIT from client_.
        client_.settle();
        PendingDocument proforma = on_screen();
        if (!passes_checks(proforma)) return;
        const auto saved = save_proforma(tables, proforma, client_.identified_as());
        // Another user renamed the client first: the name shows as registered, for the clerk to type again.
        if (is_overtaken(saved.refusal())) client_.show_as_stored();
        // After a refusal the next number is read again and shown, and a new attempt takes its
        // number from that box.
        if (refused(saved)) return show_number(next_numbers(tables).no_p);
        show_number(saved->no_p);
        stored_rate_ = saved->tc;
        client_.number->set_value(saved->no_clie);
        enter_view();
        tell("Datos Grabados", "PROFORMA", Icon::information);
    }

    // Prints what is on the screen, with the document's own rate instead of the one in the box.
    // With no lines it ends without a preview.
    void print() {
        if (!confirm("DESEA IMPRIMIR LA PROFORMA " + number_->text() + " ?", proformas_title)) return;
        if (lines_.list->rows().empty()) return;
        PendingDocument shown = on_screen();
        shown.header.tc = stored_rate_;
        preview_then_print(context(), proforma_report(shown, own_company(tables)));
    }

    /// That of the pro-forma shown. The rate box shows the one of its date today, which may be none.
    Decimal<2> stored_rate_;
    StateTable<DocumentState> states_;
    ClientBoxes client_{context()};
    LineEntry lines_{context(), lines_declaration()};
    Button* new_button_ = new Button("Cmd_new_Prof", add_face(), [this] { begin_new(); });
    Button* print_button_ = new Button("Cmd_Print", print_face("&Visualizar"), [this] { print(); });
    NumberBox* number_ = display_only(new NumberBox("Txtno_p", "999999999999"));
    DateBox* date_ = new DateBox(proforma_date_box);
    NumberBox* rate_ = new NumberBox("txttasa", "99.99");
    NumberBox* iva_debit_ = display_only(new NumberBox("txtp_cf_ivae", "999.99"));
    OptionGroup* control_ = new OptionGroup(
        "opt_control", {"Control en Inventarios", "Sin Control en Inventarios"}, Qt::Horizontal);
    NumberBox* total_ = display_only(new NumberBox("txtTimporte_bs", value_mask));
    TextBox* words_ = display_only(new TextBox("TXTLITERAL_BS", 150));
};

} // namespace

ScreenMaker proforma_screen() {
    return maker<ProformaScreen>();
}
