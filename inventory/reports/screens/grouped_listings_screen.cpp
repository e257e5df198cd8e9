/*
 * Prints listings of movements for one of five subjects and exports the full movement to a file.
 * The option chosen becomes the state of a state table, which enables that subject's controls and
 * tells print() which of them to read. Entries and exits are grouped by type or sub category; the
 * other three subjects go through a party picker. Each printed listing is built from one snapshot
 * and shown only if its rule does not refuse.
 */
#include "common/ui/report_screen.h"
#include "common/ui/state_table.h"
#include "inventory/reports/layouts/full_movement_sheet.h"
#include "inventory/reports/layouts/grouped_listings.h"
#include "inventory/reports/rules/full_movement.h"
#include "inventory/reports/screens/listing_screens.h"

namespace {

/// The options of OPG_VARIOS, each named for what it turns on.
enum class Subject { entrada_on = 1, salida_on, cliente_on, proveedor_on, personal_on };

/// A list of parties, and the tick that stands for them all.
struct PartyPicker {
    Party party;
    ChoiceBox* list;
    CheckBox* all;

    void fill(Tables& tables) const {
        std::vector<Choice> choices;
        for (const auto& [code, name, columns] : parties_by_name(tables, party))
            choices.push_back({code, name, columns});
        list->fill(choices);
    }

    // The row and the tick are reset together, as choice() hands both on and either one left
    // behind would reach the next listing.
    void clear() const {
        list->select(std::nullopt);
        all->setChecked(false);
    }

    PartyChoice choice() const {
        // With no row picked the name is absent, not blank. The tick travels separately, so a
        // ticked box with a picked row sends both to listing_by_party.
        const auto code = list->code();
        return {party, all->isChecked(),
                code ? std::optional(PartyName{*code, list->currentText()}) : std::nullopt};
    }
};

/// Its reports are of the movements as they stood when it opened; its export is of those of the moment.
class GroupedListingsScreen : public ReportScreen {
public:
    GroupedListingsScreen(Globals& globals, QWidget* main_window)
        : ReportScreen(globals, main_window, "in_p_varios", listings_caption, entries_and_exits_title,
                       without_title_bar) {
        add_to_body({subjects_and_choices(), period_panel(period_title)});
        add_captioned_buttons(
            {new Button("Command2", {"&Aceptar", "vur_aceptar1.bmp"}, [this] { print(); }), export_});

        staff_.list->setMinimumContentsLength(44);
        staff_.list->show_columns({100, 100, 100, 50});
        fill_lists();

        states_.enable({entries_by_}, {Subject::entrada_on});
        states_.enable({exits_by_}, {Subject::salida_on});
        states_.enable({clients_.list, clients_.all}, {Subject::cliente_on});
        states_.enable({suppliers_.list, suppliers_.all}, {Subject::proveedor_on});
        states_.enable({staff_.list, staff_.all}, {Subject::personal_on});
        // Entered before the handler is attached, so that change_subject() has a current state to
        // compare with from its first run.
        states_.enter(Subject::entrada_on);
        subject_->on_change([this] { change_subject(); });
    }

private:
    /// All five lines are equally high, so that each subject stands beside its own controls.
    QLayout* subjects_and_choices() {
        // The two groupings have no tick beside them, so they span both columns that the lists and
        // ticks take up.
        QGridLayout* choices = fields({{spanning(2, row({entries_by_}))},
                                       {spanning(2, row({exits_by_}))},
                                       {clients_.list, clients_.all},
                                       {suppliers_.list, suppliers_.all},
                                       {staff_.list, staff_.all}});
        for (int line = 0; line < choices->rowCount(); ++line) {
            choices->setRowMinimumHeight(line, entries_by_->sizeHint().height());
            subject_->option(line + 1)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        }
        // A margin above or below would shift the options against the grid lines they stand for.
        subject_->layout()->setContentsMargins(9, 0, 9, 0);
        return row({subject_, choices});
    }

    void fill_lists() {
        // The loop copies the pickers, but a copy holds the same widget pointers, so the lists on
        // the screen are the ones filled.
        for (const PartyPicker& picker : {clients_, suppliers_, staff_}) picker.fill(tables);
    }

    void change_subject() {
        // The cast works because the enum counts from 1 in the order of the options: option 4,
        // "Proveedores", becomes proveedor_on. A new option needs its value at the same place.
        const auto subject = static_cast<Subject>(subject_->chosen());
        // Without this test, a change reported for the subject already current would wipe the
        // party picked for it.
        if (subject == states_.current()) return;
        states_.enter(subject);
        for (const PartyPicker& picker : {clients_, suppliers_, staff_}) picker.clear();
    }

    void print() {
        if (period_refused()) return;
        switch (states_.current()) {
        case Subject::entrada_on: return print_kind(e_s_entry, entries_by_);
        case Subject::salida_on: return print_kind(e_s_exit, exits_by_);
        case Subject::cliente_on: return print_party(clients_.choice());
        case Subject::proveedor_on: return print_party(suppliers_.choice());
        case Subject::personal_on: return print_party(staff_.choice());
        }
    }

    void print_kind(Whole e_s, const OptionGroup* grouping) {
        // One flag picks both the rule and the layout, so the lines fit the report that prints
        // them. For exits with option 2 chosen, listing_by_sub_category feeds
        // report_by_sub_category, both given e_s_exit.
        const bool by_type = grouping->chosen() == 1;
        const auto lines =
            (by_type ? listing_by_type : listing_by_sub_category)(tables, snapshot_, e_s, period());
        if (refused(lines)) return;
        preview_then_print(context(),
                           (by_type ? report_by_type : report_by_sub_category)(*lines, e_s, period()));
        // Reached only after a listing by sub category was accepted and previewed; the party lists
        // are then read again from the tables, while the snapshot stays as it was.
        if (!by_type) fill_lists();
    }

    void print_party(const PartyChoice& choice) {
        const auto lines = listing_by_party(tables, snapshot_, choice, period());
        if (!refused(lines)) preview_then_print(context(), report_by_party(*lines, choice.party, period()));
    }

    void export_everything() {
        if (!confirm(" Esta opcion exporta todo el movimiento del periodo, \n"
                     " Dependiendo de la cantidad de movimientos, \n"
                     " puede tomar varios minutos; \n\n"
                     " Desea Continuar  ?  ",
                     "Exporta Datos a Formato Excel "))
            return focus_on(export_);
        {
            // The inner block ends the notice before the closing message appears. Both writers
            // share its pulser, and the table is written before the spreadsheet.
            ProgressNotice notice(ExportNotices{}.filling);
            write_full_movement_table(tables, notice.pulser());
            write_full_movement_xls(globals.folder, globals.drive, notice.pulser());
        }
        tell(
            R"(FUE EXPORTADO EN FORMATO EXCEL, TODO EL MOVIMIENTO, EN LA CARPETA (\PEL-VURW\XLS\), Nombre Archivo : TODO_MOVIMIENTO_INVENTARIOS.XLS )",
            "EXPORTA DATOS EN FORMATO EXCEL", Icon::information);
        // A finished export leaves the screen, whereas declining the question only puts the focus
        // back on the button.
        leave();
    }

    static OptionGroup* grouping_options(const QString& name, const QString& by_type) {
        return new OptionGroup(name, {by_type, "Sub categoria"}, Qt::Horizontal);
    }

    // The base class is built before this member, so its tables are ready here. Nothing in the
    // class takes the snapshot again.
    Snapshot snapshot_ = snapshot_of_movements(tables);
    StateTable<Subject> states_;
    OptionGroup* subject_ =
        new OptionGroup("OPG_VARIOS", {"Entradas", "Salidas", "Clientes", "Proveedores", "Personal"});
    OptionGroup* entries_by_ = grouping_options("OPG_ENTRADA", "Tipo de Entrada");
    OptionGroup* exits_by_ = grouping_options("OPG_SALIDA", "Tipo de Salida");
    PartyPicker clients_{Party::client, new ChoiceBox("CMB_CLIE"),
                         new CheckBox("CHK_CLIE", "Todo los Clientes")};
    PartyPicker suppliers_{Party::supplier, new ChoiceBox("CMB_PROVE"),
                           new CheckBox("CHK_PROVE", "Tdos los Proveed.")};
    PartyPicker staff_{Party::staff, new ChoiceBox("CMB_EMPE"), new CheckBox("CHK_EMPE", "Todo el Pesonal")};
    Button* export_ = new Button("CMD_EXP_XLS", {"Exporta todo el movimeinto a formato EXCEL", "excel.bmp"},
                                 [this] { export_everything(); });
};

} // namespace

ScreenMaker grouped_listings_screen() {
    return maker<GroupedListingsScreen>();
}
