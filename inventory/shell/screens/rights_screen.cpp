/*
 * Lets a user pick an account from a list, tick its options in a grid, and then store the ticks or
 * delete the account. Choosing an account reads it afresh and fills both the grid and a copy of
 * the marks as read. Saving hands over that copy along with the grid's present rows, so that a
 * change made here can be told from one made elsewhere. Saving and deleting go by the name kept at
 * the last choice, not by the highlighted row, and both leave the screen once they succeed.
 */
#include "common/data/merge.h"
#include "common/ui/grid.h"
#include "inventory/shell/rules/accounts.h"
#include "inventory/shell/screens/account_screens.h"

#include <QListWidget>

namespace {

class RightsScreen : public Screen {
public:
    RightsScreen(Globals& globals, QWidget* main_window)
        : Screen(globals, main_window, {.name = "cn_usuar", .caption = "Usuarios", .frame = Frame::nom}) {
        auto* remove =
            new Button("Command1", {"Elimina Usuario", "vur_borra.bmp"}, [this] { delete_user(); });
        list_->setObjectName("List1");
        list_->setFixedWidth(170);
        options_->show_rows(16);
        add_to_body({row(
            {column({subtitle("Seleccione Usuario :"), list_, subtitle("Eliminar Usuario"), remove}),
             column(
                 {row({subtitle("Usuario Seleccionado:"), name_, number_, stretch}), subtitle("OPCIONES:"),
                  "Para habilitar ó deshabilitar las diferentes opciones marque en la CASILLA DE VERIFICACION.",
                  options_, row({mark_all_, apply_, stretch})})})});
        add_to_band(
            {stretch, new Button("cmd_acepta", {"&Guardar", "vur_disquete.bmp"}, [this] { save(); }),
             way_out(new Button("cmd_cancela", {"&Cancelar", "vur_cancelar.bmp"}, [this] { leave(); }))});
        // Both wait until choose() has put an account's options in the grid.
        mark_all_->setEnabled(false);
        apply_->setEnabled(false);

        tables.open<CN_OPCIO>();
        list_accounts();
        connect(list_, &QListWidget::itemSelectionChanged, this,
                [this] { guarded(this, [this] { choose(); }); });
        // Enter leads to the account's options, not to the button that deletes it.
        on_enter(list_, [this] {
            // An empty list has no current item. Selecting one that was not yet selected runs
            // choose() through the signal, so the options are loaded before the focus moves to
            // them.
            if (QListWidgetItem* account = list_->currentItem()) account->setSelected(true);
            focus_on(options_);
        });
    }

private:
    void list_accounts() {
        // Clearing the list would otherwise signal a change of selection and run choose() while
        // the list is being rebuilt.
        const QSignalBlocker quiet(list_);
        list_->clear();
        // Kept in the order of the list's rows, because choose() uses a row number as an index
        // into this vector.
        accounts_ = tables.table<USUARIO>().all();
        for (const USUARIO& account : accounts_) list_->addItem(account.usuario);
    }

    // While the mouse is dragged, the current row lags behind the highlighted one. The marks are those stored
    // now, not those of when the list was read.
    void choose() {
        const auto highlighted = list_->selectedItems();
        // Losing the highlight does not undo a choice: the account chosen last stays on show, and
        // save() still stores to it.
        if (highlighted.isEmpty()) return;
        const auto account =
            tables.table<USUARIO>().read(accounts_.at(list_->row(highlighted.first())).record);
        // The record may have gone since the list was read. Returning here leaves the name, the
        // marks and the grid of the earlier choice as they were, still matching one another.
        if (!account) return passing_notice("No existen Datos");
        // These marks are what save() later compares against, so they are kept apart from the
        // grid's own rows, which the user edits.
        shown_ = options_with_marks(tables, account->clave1);
        options_->set_rows(shown_);
        chosen_ = account->usuario.trimmed();
        name_->set_value(chosen_);
        number_->set_value(account->no_usuario);
        if (options_->rows().empty()) return passing_notice("No existen Datos");
        mark_all_->setEnabled(true);
        apply_->setEnabled(true);
    }

    void apply_to_all() {
        // Works on a copy and puts it back in the grid, leaving shown_ alone. With the box ticked,
        // an inventory option read as 0 becomes 1 in the grid while shown_ still says 0, so save()
        // sees it as changed. Options of other modules keep their marks.
        auto options = options_->rows();
        for (CN_OPCIO& option : options) {
            if (option.no_modulos == inventory_module) option.uno_cero = mark_all_->isChecked() ? 1 : 0;
        }
        options_->set_rows(options);
    }

    void save() {
        if (chosen_.isEmpty()) return tell("Seleccione Usuario ", "Usuario");
        const Verdict verdict = store_rights(tables, chosen_, shown_, options_->rows());
        // Another administrator got there first: the marks show as stored, or the account is gone from the
        // list, for the clerk to begin again.
        if (verdict && !is_overtaken(verdict) && !still_there()) forget_account();
        // Reading the account again renews shown_, so the next save starts from the marks stored
        // now instead of being refused for the same reason.
        if (is_overtaken(verdict)) choose();
        if (refused(verdict)) return;
        leave();
    }

    bool still_there() const {
        // chosen_ was trimmed when the account was chosen, so the stored name must be trimmed too,
        // or a padded one would not match.
        return !tables.table<USUARIO>()
                    .where([&](const USUARIO& account) { return account.usuario.trimmed() == chosen_; })
                    .empty();
    }

    void forget_account() {
        list_accounts();
        // With an empty name, save() and delete_user() ask for an account again instead of acting
        // on the one that is gone.
        chosen_.clear();
        name_->clear();
        number_->clear();
        shown_.clear();
        options_->set_rows({});
        mark_all_->setEnabled(false);
        apply_->setEnabled(false);
    }

    void delete_user() {
        if (chosen_.isEmpty()) {
            tell("Seleccione Usuario", "Selección de Usuario", Icon::information);
            return focus_on(list_);
        }
        const QString user = "El Usuario " + chosen_;
        if (!confirm(user + " Será Borrado " + "\n\n" + "   Desea Realmente Eliminar ? ",
                     "Borrado de Usuario ")) {
            return focus_on(list_);
        }
        // A refusal keeps the screen open with the account still chosen. The notice of deletion
        // follows only when nothing was refused.
        if (refused(delete_account(tables, chosen_))) return;
        tell(user + " Fue Borrado ", "Borrado de Usuario", Icon::information);
        leave();
    }

    std::vector<Stored<USUARIO>> accounts_;
    QString chosen_;              ///< its box may show it cut short
    std::vector<CN_OPCIO> shown_; ///< the chosen account's options, marked as the list read them
    QListWidget* list_ = new QListWidget;
    TextBox* name_ = display_only(new TextBox("txtnom_usue", 12));
    NumberBox* number_ = display_only(new NumberBox("txtno_usue", "9999"));
    Grid<CN_OPCIO>* options_ = new Grid<CN_OPCIO>("Grid1", {{"Módulo", 24, &CN_OPCIO::nom_modulo},
                                                            {"Opción", 78, &CN_OPCIO::nom_opcion},
                                                            {.heading = "",
                                                             .width = 2,
                                                             .cell = &CN_OPCIO::uno_cero,
                                                             .mask = "9",
                                                             .editable = true,
                                                             .is_check = true}});
    CheckBox* mark_all_ = new CheckBox("Chk_conta", "Marca ó Desmarca todas las opciones de Inventarios");
    Button* apply_ = new Button("cmd_conta", {"Aplicar Inventarios"}, [this] { apply_to_all(); });
};

} // namespace

ScreenMaker rights_screen() {
    return maker<RightsScreen>();
}
