/*
 * Sends goods out of the store to a client, against a project. Each override for starting, showing
 * and reading a document first lets OutgoingScreen do its part and then deals with the project
 * list, the one header value added here. The chosen project travels in the header field no_fuente,
 * which entries use for their funding source.
 */
#include "common/data/items.h"
#include "inventory/catalogue/screens/item_lookups.h"
#include "inventory/documents/layouts/vouchers.h"
#include "inventory/documents/screens/document_screens.h"
#include "inventory/documents/screens/outgoing_screen.h"
#include "inventory/parties/rules/parties.h"
#include "inventory/parties/screens/party_lookups.h"

namespace {

// The code is both the value of a choice and the start of its text: project 7 named "Norte " is
// listed as "7 - Norte".
std::vector<Choice> projects(Tables& tables) {
    std::vector<Choice> choices;
    for (const IN_PROYECTO& project : project_rules.all(tables))
        choices.push_back(
            {project.no_proyec, QString::number(project.no_proyec) + " - " + project.nom_proyec.trimmed()});
    return choices;
}

class ExitScreen : public OutgoingScreen {
public:
    ExitScreen(Globals& globals, QWidget* main_window)
        : OutgoingScreen(globals, main_window,
                         {.movement = Movement::exit,
                          .name = "in_pedid",
                          .title = "SALIDA DE ALMACEN",
                          .columns = exit_columns("Bs"),
                          .choose_item = choose_item_for_movement,
                          .vouchers = {{"cmd_print", "&Visualizar", exit_voucher}},
                          .frame = {.calculator_picture = "vur_calcula_24.bmp"}}) {
        header.document_label->setText("Nota Entrega:");
        auto* project_button =
            new Button("CMD_BProyecto", {.picture = "find_18.bmp", .tooltip = "Buscar proyecto"},
                       [this] { look_up_project(); });
        auto* project_row = row({project_, project_button});
        project_row->setStretch(0, 1);
        arrange(header_fields(
                    {{"No Salida:",
                      spanning(3, row({header.number, stretch, header.document_label, header.document_number,
                                       stretch, "Fecha:", header.date, stretch, "TCambio:", header.rate}))},
                     {"Concepto:", header.concept_box, label("Tipo de Salida:", "lblNo_mov"), header.type},
                     {"Destino (Cliente) :", spanning(3, client.layout)},
                     {label("Proyecto:", "lblfuente"), project_row},
                     {"Autorizado por:", authoriser.layout},
                     {"Entregado a:", receiver.layout}}),
                row({"Importe Total ", total}));
        // The edit state is left out, so the project can be picked only while the exit is new.
        frame.states.enable({project_, project_button}, {DocumentState::new_document});
        project_->setCurrentIndex(0);
        frame.browse();
    }

private:
    void begin_new() override {
        OutgoingScreen::begin_new();
        // A new exit keeps the project last shown; the first one is taken only when the list has
        // no choice.
        if (!project_->code()) project_->setCurrentIndex(0);
    }

    void show_own(const Document& exit) override {
        OutgoingScreen::show_own(exit);
        // A document without a number leaves the list where it is. A project that is no longer
        // listed leaves no choice, which begin_new then makes good.
        if (exit.header.no_orden > 0) project_->select(exit.header.no_fuente);
    }

    void read_own(Document& exit) const override {
        OutgoingScreen::read_own(exit);
        exit.header.no_fuente = project_->code().value_or(0);
    }

    void show_totals() override { total->set_value(line_totals().importe_bs); }

    void look_up_project() {
        const auto chosen = choose_project(context());
        if (!chosen) return;
        // The list dates from when the screen was built, so it is filled again before selecting,
        // or a project added since would be missing. One that has gone even from the fresh list
        // leaves no choice, and the user is told.
        project_->fill(projects(tables));
        project_->select(chosen->no_proyec);
        project_->code() ? focus_on(project_) : tell(chosen_item_is_gone().text, "Proyecto");
    }

    ChoiceBox* project_ = new ChoiceBox("CMB_Proyecto", projects(tables));
};

} // namespace

ScreenMaker exit_screen() {
    return maker<ExitScreen>();
}
