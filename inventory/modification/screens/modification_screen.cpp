#include "inventory/modification/screens/modification_screen.h"

#include "common/data/document_checks.h"
#include "common/data/figure_formats.h"
#include "common/data/merge.h"
#include "common/ui/purchase_totals.h"
#include "inventory/catalogue/screens/item_lookups.h"
#include "inventory/documents/layouts/vouchers.h"
#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/screens/header_boxes.h"
#include "inventory/modification/rules/modification.h"

namespace {

/// What tells the twins apart, besides the entry's IVA box, funding source and three totals.
struct Twin {
    Movement movement;
    QString name;
    QString caption;
    QString number_label;
    QString type_label;
    QString party_label;
    QString modified_text;
    LineGrid::Columns columns;
    print::Report (*voucher)(const Document&, const HeaderNames&);
};

class ModificationScreen : public Screen {
public:
    ModificationScreen(Globals& globals, QWidget* main_window, const Twin& twin)
        : Screen(globals, main_window, {twin.name, twin.caption, twin.caption, Frame::nom, Band::header}),
          twin_(twin) {
        tables.open<IN_ITEMS, IN_TRANS>();
        auto* first_row = row({header_.number, stretch});
        std::vector<Items> rows{{twin.number_label, spanning(3, first_row)},
                                {"Concepto", header_.concept_box, twin.type_label, header_.type},
                                {twin.party_label, spanning(is_entry() ? 1 : 3, party_)},
                                {"Autorizado por", authoriser_, "Entregado a", receiver_}};
        QLayout* totals = is_entry() ? add_entry_controls(first_row, rows[2]) : add_exit_controls();
        add(first_row, {header_.document_label, header_.document_number, stretch, "Fecha",
                        display_only(header_.date), stretch, "TCambio", display_only(header_.rate)});
        add_to_body({header_fields(rows), subtitle("DETALLES"), lines_,
                     row({frame_.search_button, stretch, totals})});
        frame_.states.enable(
            {header_.document_number, header_.concept_box, header_.type, party_, authoriser_, receiver_},
            {DocumentState::edit});
        // The receiver shows the surnames of whoever the list lacks, and the longest would widen the window
        // past the screen.
        receiver_->setMinimumWidth(receiver_->minimumSizeHint().width());
        receiver_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        frame_.browse();
    }

private:
    bool is_entry() const { return twin_.movement == Movement::entry; }
    /// How the lines of the document shown are worked out: those of a sale as a sale's.
    Movement line_movement() const { return movement_of(shown_.header); }
    Whole kind() const { return kind_of(twin_.movement); }
    bool invoiced() const { return shown_.header.f_r == f_r_invoice; }
    Decimal<2> iva() const { return iva_on(shown_.header, globals.p_cf_ivae); }
    /// What a changed line is worked out at: the rate of the document's other lines.
    Decimal<2> line_rate() const {
        return header_.line_iva(
            document_rate(shown_.header, lines_->rows(), shown_.lines, globals.p_cf_ivae));
    }

    QLayout* add_entry_controls(QHBoxLayout* first_row, Items& party_row) {
        iva_box_ = display_only(new CheckBox("Chk_sn_iva", "C/ IVA"));
        source_ = new ChoiceBox("cmbfuente", funding_sources(tables));
        add(first_row, {iva_box_});
        party_row.insert(party_row.end(), {"Fuente (Recursos)", source_});
        frame_.states.enable({source_}, {DocumentState::edit});
        // The lines keep the figures they were stored with until the credit starts or stops applying, which
        // only an invoice's can: a receipt takes none, with a number or without.
        on_leave(header_.document_number, [this](Leave) {
            if (!invoiced()) return true;
            const bool numbered = header_.document_number->whole() > 0;
            if (std::exchange(numbered_, numbered) == numbered) return true;
            costed_again_ = true;
            cost_lines(*lines_, Movement::entry, iva());
            show_totals();
            return true;
        });
        return entry_totals_.emplace().layout();
    }

    QLayout* add_exit_controls() {
        header_.document_label->setText("Nota de Entrega");
        exit_total_ = display_only(new NumberBox("txtTimporte_bs", value_mask));
        return row({"Importe Total ", exit_total_});
    }

    DocumentFrame::Declaration frame_declaration() {
        return {.documents = {.numbers = [this] { return saved_.read(); },
                              .show = [this](Whole number) { Total_orden(number); }},
                .new_face = {"Bo&rrar", "vur_borra_.bmp"},
                .add = [this] { refused(refusal_to_delete(kind())); },
                .edit = [this] { begin_edit(); },
                .save = [this] { save(); },
                .printouts = {{"cmd_print", "&Visualizar",
                               [this] { return twin_.voucher(shown_, names_of(tables, shown_.header)); }}},
                .search_item = [this] { lines_->search_item(); },
                .typing_lines = DocumentState::edit};
    }

    LineGrid::Rules line_rules() {
        return {.code_left = [this](IN_TRANS& line) { return seek_code(line); },
                .amount_left = [this](IN_TRANS& line) { return amount_left(line); },
                .choose_item = [this] { return choose_item_for_modification(context()); },
                .item_chosen =
                    [this](IN_TRANS& line, const QString& code) {
                        held_ = line;
                        const Verdict gone =
                            put_item(tables, twin_.movement, code, line, GoneItem::empties_line);
                        if (gone) {
                            give_back(line);
                            return gone;
                        }
                        held_.reset();
                        return seek_code(line);
                    },
                .lines_changed = [this] { show_totals(); }};
    }

    /// The code column remembers what the row held before a code was typed over it.
    LineGrid::Columns remembering_rows(LineGrid::Columns columns) {
        auto& code = columns.front().cell.set;
        code = [this, set = code](IN_TRANS& line, const Value& typed) {
            held_ = line;
            set(line, typed);
        };
        return columns;
    }

    /// A stored line leaves the document only by "Borra Registro": a mistyped code over a row that held an
    /// item of the stored document gives the row back as it was, where a new document's row is emptied.
    bool give_back(IN_TRANS& line) {
        const std::optional<IN_TRANS> held = std::exchange(held_, std::nullopt);
        return held && give_back_stored_line(shown_.lines, *held, line);
    }

    /// A line whose item has changed is worked out again at once, so that it shows what will be stored.
    Verdict seek_code(IN_TRANS& line) {
        const Verdict verdict = seek_modified_code(tables, line_movement(), shown_.lines, line);
        if (give_back(line)) return verdict;
        if (!line.cod_prod.trimmed().isEmpty() && !kept_as_stored(line))
            subtotal(line_movement(), line, line_rate());
        return verdict;
    }

    Verdict amount_left(IN_TRANS& line) {
        if (is_entry() && kept_as_stored(line)) return {};
        // The stock goes out as from any exit, and a sale's line is worked out at its price.
        const Verdict verdict = accept_figures(tables, twin_.movement, line, line_rate(),
                                               quantity_held(shown_.lines, line.cod_prod));
        subtotal(line_movement(), line, line_rate());
        return verdict;
    }

    /// A line that still reads as stored keeps its figures, those of an entry until the credit moves.
    bool kept_as_stored(IN_TRANS& line) {
        return !costed_again_ && keep_stored_figures(line_movement(), shown_.lines, line);
    }

    void show_totals() {
        const DocumentTotals totals = stored_totals(lines_->rows());
        is_entry() ? entry_totals_->show(totals) : exit_total_->set_value(totals.importe_bs);
    }

    void Total_orden(Whole number) {
        shown_ = load_document(tables, kind(), number, globals.today());
        const IN_GLOSA& header = shown_.header;
        header_.show(header);
        header_.type->select(header.no_tmov);
        party_->select(is_entry() ? header.no_prov : header.no_clie);
        authoriser_->select(header.no_empa);
        receiver_->setPlaceholderText(surnames_of(tables, header.no_empe));
        receiver_->select(header.no_empe);
        if (is_entry()) {
            iva_box_->setChecked(invoiced());
            header_.document_label->setText(entry_document_label(invoiced()));
            source_->select(header.no_fuente);
        }
        lines_->set_rows(shown_.lines);
        lines_->set_mode(LineGrid::Mode::view);
        show_totals();
    }

    void begin_edit() {
        // The edit starts from the document as it is stored now, not as it was when it was browsed to.
        Total_orden(shown_.header.no_orden);
        if (refused(check_can_modify(shown_.header))) return;
        frame_.enter(DocumentState::edit);
        numbered_ = shown_.header.no_fact > 0;
        costed_again_ = false;
        lines_->show_checked(shown_.lines);
        lines_->set_mode(LineGrid::Mode::typing);
        focus_on(header_.document_number);
    }

    void save() {
        Document edited{shown_.header, lines_->rows()};
        IN_GLOSA& header = edited.header;
        header_.read(header);
        (is_entry() ? header.no_prov : header.no_clie) = party_->code().value_or(0);
        header.no_empa = authoriser_->code().value_or(0);
        header.no_empe = receiver_->code().value_or(0);
        if (is_entry()) header.no_fuente = source_->code().value_or(0);

        const Verdict verdict = modify_document(tables, shown_, edited, globals.p_cf_ivae);
        if (!verdict)
            return frame_.browse_saved(
                header.no_orden, twin_.modified_text + QString::number(header.no_orden), Icon::information);
        // The edit was of what another user has since replaced: the clerk begins again from what is stored.
        if (is_overtaken(verdict)) {
            frame_.browse(header.no_orden);
        } else {
            lines_->show_checked(edited.lines);
        }
        refused(verdict);
    }

    const Twin twin_;
    KindList saved_{tables, kind()};
    Document shown_;
    HeaderBoxes header_{tables, kind(), 70};
    ChoiceBox* party_ = new ChoiceBox("cmbnom_prov", party_list(tables, kind()));
    ChoiceBox* authoriser_ = new ChoiceBox("cmbnom_empa", staff_list(tables));
    ChoiceBox* receiver_ = new ChoiceBox("cmbnom_empe", staff_list(tables));
    DocumentFrame frame_{context(), frame_declaration()};
    std::optional<IN_TRANS> held_; ///< the row as it was before a code was typed over it
    LineGrid* lines_ = new LineGrid(*this, frame_, remembering_rows(twin_.columns), line_rules());

    CheckBox* iva_box_ = nullptr;
    ChoiceBox* source_ = nullptr;
    bool numbered_ = false;     ///< whether the document number was above 0 when its box was last left
    bool costed_again_ = false; ///< every line, at the present credit, since "Editar"
    std::optional<PurchaseTotals> entry_totals_;
    NumberBox* exit_total_ = nullptr;
};

} // namespace

ScreenMaker entry_modification_screen() {
    return maker<ModificationScreen>(Twin{.movement = Movement::entry,
                                          .name = "in_ord_m",
                                          .caption = "Eliminación y Modificacion de Entrada a Almacen",
                                          .number_label = "No Ingreso",
                                          .type_label = "Tipo de Ingreso",
                                          .party_label = "Proveedor",
                                          .modified_text = "Fue Modificado la ENTRADA No. ----> ",
                                          .columns = entry_columns("Bs.", Typing::capitals),
                                          .voucher = entry_voucher});
}

ScreenMaker exit_modification_screen() {
    return maker<ModificationScreen>(Twin{.movement = Movement::exit,
                                          .name = "in_ped_m",
                                          .caption = "Eliminación y Modificación de Salida de Almacen",
                                          .number_label = "No Salida",
                                          .type_label = "Tipo de Salida",
                                          .party_label = "Destino (Cliente) :",
                                          .modified_text = "Fue Modificado la SALIDA No. ----> ",
                                          .columns = exit_columns("Bs.", Typing::capitals),
                                          .voucher = exit_voucher});
}
