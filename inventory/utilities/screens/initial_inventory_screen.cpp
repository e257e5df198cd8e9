/*
 * Sets up the opening stock of a fiscal year from the previous year's folder. The constructor
 * takes the inventory tables exclusively and fills in the date and the entry types. generate
 * gathers the form into an Opening, passes it through the checks and the user's confirmations, and
 * only then calls initialise, which does the work and returns how many items were never revalued.
 * A refusal or a no before that point leaves the screen open and the tables unchanged.
 */
#include "inventory/utilities/screens/initial_inventory_screen.h"

#include "common/data/dictionary.h"
#include "inventory/utilities/rules/initial_inventory.h"

namespace {

class InitialInventoryScreen : public Screen {
public:
    InitialInventoryScreen(Globals& globals, QWidget* main_window)
        : Screen(globals, main_window,
                 {"in_inic", "Modulo  Inventarios                          [Inventario Inicial]",
                  opening_title, Frame::nom, Band::footer}) {
        add_to_body(
            {fields({{"Fecha para el  Inventario Inicial", date_},
                     {"Tipo de Cambio", rate_},
                     {stretch, current_values_},
                     {"Tipo de Ingreso", type_}}),
             panel({paragraph(
                 "Para Inicializar el Inventario debe realizar desde el COMPUTADOR PRINCIPAL. Si está trabajando en RED de computadoras deben abandonar los demas usuarios")})});
        add_to_band(
            {stretch,
             new Button("Command1", {"&Genera Inv. Inicial", "ini_gest.gif"}, [this] { generate(); }),
             way_out(new Button("Command2", {"&Cancelar", "vur_cancelar.bmp"}, [this] { leave(); }))});

        tables.open<IN_TRANS, IN_GLOSA, IN_ITEMS, IN_NTRAN>(Access::exclusive);
        date_->set_value(year().fecha_ini);
        std::vector<Choice> types;
        for (const IN_TENT& type : tables.table<IN_TENT>().all())
            types.push_back({type.no_tent, type.nom_tent});
        type_->fill(types);
    }

private:
    // Read from the table at each call; an empty table gives a row of defaults.
    EMPRESAS year() const { return tables.table<EMPRESAS>().first().value_or(Stored<EMPRESAS>{}); }

    void generate() {
        const Opening opening{date_->date(), rate_->decimal<2>(), type_->code(),
                              current_values_->isChecked()};
        if (refused(check_opening(opening))) return;
        const EMPRESAS this_year = year();
        // The session takes over the year's stored dates here, so they are updated even if the
        // user says no below.
        globals.fecha_inie = this_year.fecha_ini;
        globals.fecha_fine = this_year.fecha_fin;

        // Asked only when an inventory is already there, so repeating the work takes two
        // confirmations and a first run takes one.
        if (is_initialised(tables) &&
            !confirm("Ya fue inicializado el inventario desea inicializar nuevamente ",
                     "Inicialización del Inventario "))
            return;
        // Looked up before the last question, so that the user is not asked to confirm work that
        // has no source.
        const auto previous_year = previous_year_folder(globals.folder, this_year);
        if (refused(previous_year)) return;
        if (!confirm("ALERTA !!! Si Inicializa, los movimientos quedaran en cero,  Desea Inicializar ? ",
                     initialisation_title))
            return;

        const int never_revalued = initialise(*previous_year, opening);
        tell("Fué Generado EL INVENTARIO ", opening_title, Icon::exclamation);
        if (never_revalued > 0) {
            tell(
                QString(
                    "Items que no fueron actualizados en la gestión anterior y conservan su valor en libros: %1")
                    .arg(never_revalued),
                opening_title, Icon::information);
        }
        leave();
    }

    // A method of its own so that the notice closes before generate tells the result.
    int initialise(const QString& previous_year, const Opening& opening) {
        ProgressNotice notice("PROCESANDO..........\nEspere ............");
        return initialise_inventory(tables, previous_year, opening, notice.pulser());
    }

    DateBox* date_ = display_only(new DateBox("TxtFe_Entrada"));
    NumberBox* rate_ = new NumberBox("TxtTC", "999.99");
    CheckBox* current_values_ = new CheckBox("Chk_val_corr", "Con Saldo Actualizado a Valores Corrientes");
    ChoiceBox* type_ = new ChoiceBox("cmbnom_tmov");
};

} // namespace

ScreenMaker initial_inventory_screen() {
    return maker<InitialInventoryScreen>();
}
