/*
 * Shares a quantity of one item among members of the staff, on a form that runs until it is
 * closed. The group being built is held in group_, and the boxes and the grid of chosen people are
 * redrawn from it after each change. Choosing an item, setting the quantity and adding a person go
 * through the rules of GroupExit, whose verdict is reported after the redraw. The caller gets a
 * copy of the group only if the form is accepted; the same form, with its inputs disabled, shows a
 * saved group.
 */
#include "inventory/documents/screens/group_builder.h"

#include "base/text.h"
#include "common/data/figure_formats.h"
#include "common/ui/grid.h"
#include "inventory/catalogue/screens/item_lookups.h"
#include "inventory/documents/layouts/group_list.h"
#include "inventory/parties/rules/parties.h"

namespace {

class GroupBuilder : public Form {
public:
    GroupBuilder(const Context& caller, GroupExit group, Date date)
        : Form(caller.form, {"in_bagrupo", {}, "PERSONAL", Frame::modulo, Band::footer}),
          context_(caller.within(*this)),
          group_(std::move(group)),
          date_(date) {
        arrange();
        // Leaving either box puts the total quantity through the rule again. The share per person
        // is not passed on here: add_person reads it when someone is chosen.
        for (QWidget* box : {quantity_, share_}) {
            on_leave(box, [this](Leave) {
                report(group_.set_quantity(context_.tables, quantity_->whole()));
                return true;
            });
        }
        search_->on_change([this] { list_staff(); });
        on_enter(search_, [this] { staff_->focus_column(1); });
        staff_->on_choose_row({0}, [this] { add_person(); });
        chosen_->on_double_click({0}, [this] { remove_person(); });
        list_staff();
        show_group();
    }

    // Cancelling gives nothing, so the caller can't take a half-built group for a finished one.
    std::optional<GroupExit> build() { return exec() == Accepted ? std::optional{group_} : std::nullopt; }

    // The print and cancel buttons are left out of the list, so a saved group can still be printed
    // and the form closed. The result of exec() is dropped, as nothing goes back to the caller.
    void view() {
        for (QWidget* control :
             std::initializer_list<QWidget*>{accept_, find_, quantity_, search_, share_, staff_, chosen_}) {
            control->setEnabled(false);
        }
        exec();
    }

private:
    void arrange() {
        staff_->show_rows(10);
        chosen_->show_rows(10);
        add_to_body({subtitle("Seleccione Item y Cantidad"),
                     fields({{"Codigo", row({code_, find_}), "Unidad", unit_},
                             {"Descripcion", spanning(7, name_)},
                             {"Cantidad Total", quantity_, "Costo Unitario (Bs)", cost_, "Importe (Bs)",
                              amount_, "Cantidad por persona:", share_}}),
                     row({column({row({"Buscar (Por Apellido Paterno)", search_}), staff_,
                                  "Presione DOBLE CLICK en el codigo del Empleado para seleccionar"}),
                          column({row({subtitle("PERSONAL SELECCIONADO"), stretch, "TOTAL", total_}), chosen_,
                                  "Presione DOBLE CLICK en el codigo del Empleado para borrar"})})});
        add_to_band({new Button("cmd_print", {"&Visualizar Personal Seleccionado", "vur_ver_1.bmp"},
                                [this] { preview_then_print(context_, group_list(group_, date_)); }),
                     stretch, accept_,
                     way_out(new Button("cmd_cancel", {"&Cancelar", "vur_cancel1.bmp"},
                                        [this] { done(Rejected); }))});
    }

    // Writes the quantity back from the group, so the box shows what the rule kept and not what
    // was typed. share_ is left alone, so the same share serves for the next person chosen.
    void show_group() {
        const IN_TRANS& line = group_.line;
        code_->set_value(line.cod_prod.trimmed());
        name_->set_value(line.nom_prod.trimmed());
        unit_->set_value(line.nom_unid.trimmed());
        quantity_->set_value(line.cantidad);
        cost_->set_value(line.costo_bs);
        amount_->set_value(line.importe_bs);
        chosen_->set_rows(group_.shares);
        total_->set_value(group_.shared_out());
    }

    /// Shows what a rule has made of the group, and then what it has to say. True when it said nothing.
    bool report(const Verdict& verdict) {
        show_group();
        return !refused(verdict);
    }

    void list_staff() {
        // The search is trimmed and put in capitals first, so "ab " looks for "AB".
        staff_->set_rows(parties_named(context_.tables, staff_rules, upper(search_->text().trimmed())));
    }

    void choose_item() {
        const auto code = choose_item_for_movement(context_);
        if (!code) return;
        // An accepted item leads on to its quantity; a refused one leads back to the button, to
        // pick another.
        report(group_.choose_item(context_.tables, *code)) ? focus_on(quantity_) : focus_on(find_);
    }

    void add_person() {
        // With no current row in the staff grid there is nobody to add, and the group stays as it
        // is.
        if (staff_->current()) report(group_.add(*staff_->current(), share_->whole()));
    }

    void remove_person() {
        const int row = chosen_->current_row();
        // The row is tested first because the question itself reads group_.shares[row], which a
        // negative row would index out of bounds. The grid's row serves as an index into the
        // shares because show_group fills the grid from them in the same order; a change to either
        // order would remove the wrong person.
        if (row < 0 ||
            !confirm("Desea Borrar datos de :" + holder_of(group_.shares[row]), "Borrado de Datos "))
            return;
        // Removal asks no rule: the total is simply worked out again from the shares that remain.
        group_.shares.erase(group_.shares.begin() + row);
        show_group();
    }

    Context context_;
    GroupExit group_;
    Date date_;

    TextBox* code_ = display_only(new TextBox("txtCod_prod", 20));
    TextBox* name_ = display_only(new TextBox("txtNom_prod", 100))->showing_whole();
    TextBox* unit_ = display_only(new TextBox("txtNom_unid", 10));
    NumberBox* quantity_ = new NumberBox("txtCantidad", "999999");
    NumberBox* cost_ = display_only(new NumberBox("txtCosto_bs", unit_cost_mask));
    NumberBox* amount_ = display_only(new NumberBox("txtImporte_bs", cents_mask));
    NumberBox* share_ = new NumberBox("txtPor_persona", "999999");
    NumberBox* total_ = display_only(new NumberBox("txtTCantidad", "999,999,999"));
    TextBox* search_ = new TextBox("txtBuscar", 60);
    Grid<IN_PERSO>* staff_ = new Grid<IN_PERSO>("Grid1", {{"Código", 7, &IN_PERSO::no_emp, "9999999999"},
                                                          {"Ap. Paterno", 14, &IN_PERSO::ap_pat},
                                                          {"Ap. Materno", 14, &IN_PERSO::ap_mat},
                                                          {"Nombre", 17, &IN_PERSO::nom_emp},
                                                          {"C.I.", 11, &IN_PERSO::ci}});
    Grid<IN_AGRUPO>* chosen_ =
        new Grid<IN_AGRUPO>("Grid2", {{"Codigo", 7, &IN_AGRUPO::no_emp, "9999999999"},
                                      {"Ap. Paterno", 14, &IN_AGRUPO::ap_pat},
                                      {"Ap. Materno", 14, &IN_AGRUPO::ap_mat},
                                      {"Nombre", 17, &IN_AGRUPO::nom_emp},
                                      {"Cantidad", 9, &IN_AGRUPO::cantidad, "999,999"}});
    Button* find_ = new Button("cmdBuscar", {"&Busca", "find_18.bmp"}, [this] { choose_item(); });
    // The whole group is checked only here, against the date of its shares. While complete()
    // refuses it, the form stays open with the group as it stands, so the clerk can go on from
    // there.
    Button* accept_ = new Button("cmd_ok", {"&Aceptar", "vur_aceptar1.bmp", "Grabar"}, [this] {
        if (!refused(group_.complete(date_))) leave();
    });
};

} // namespace

std::optional<GroupExit> build_group(const Context& caller, Date date) {
    return GroupBuilder(caller, {}, date).build();
}

void view_group(const Context& caller, const Document& saved) {
    // The group is worked out again from the stored document and dated as its header is, so a
    // printed list carries the date of the exit and not the present day.
    GroupBuilder(caller, GroupExit::of(saved), saved.header.fecha).view();
}
