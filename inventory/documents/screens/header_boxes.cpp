/*
 * Moves header values between a document and the controls that the movement screens share, and
 * supplies their choice lists and grid columns. HeaderBoxes::show fills the boxes and
 * HeaderBoxes::read takes them back into a header, which should already hold the values that were
 * shown. Where a list depends on the direction of the movement, e_s picks the table: suppliers and
 * entry types for an entry, clients and exit types for anything else.
 */
#include "inventory/documents/screens/header_boxes.h"

#include "base/text.h"
#include "common/data/figure_formats.h"
#include "inventory/documents/rules/line_typing.h"
#include "inventory/documents/rules/names.h"

namespace {

// Takes the code through a pointer to member, and the name through std::invoke, so that the name
// may be either a field, as for suppliers, or a function of the row, as listed_name is for the
// staff.
template <class Row, class Name>
std::vector<Choice> choices_of(const std::vector<Stored<Row>>& rows, Whole Row::*code, Name name) {
    std::vector<Choice> choices;
    for (const Row& row : rows) choices.push_back({row.*code, std::invoke(name, row).trimmed()});
    return choices;
}

std::vector<Choice> movement_types(Tables& tables, Whole e_s) {
    if (e_s == e_s_entry)
        return choices_of(tables.table<IN_TENT>().all(), &IN_TENT::no_tent, &IN_TENT::nom_tent);
    return choices_of(tables.table<IN_TSAL>().all(), &IN_TSAL::no_tsal, &IN_TSAL::nom_tsal);
}

} // namespace

HeaderBoxes::HeaderBoxes(Tables& tables, Whole e_s, int longest_concept)
    : concept_box(new TextBox("txtRef", longest_concept, Typing::capitals)),
      type(new ChoiceBox("cmbnom_tmov", movement_types(tables, e_s))) {}

void HeaderBoxes::show(const IN_GLOSA& header) const {
    number->set_value(header.no_orden);
    document_number->set_value(header.no_fact);
    date->set_value(header.fecha);
    rate->set_value(header.tc);
    concept_box->set_value(header.ref);
    select_if_listed(type, header.no_tmov);
}

// left_in is given the header's present value along with the box, so a correction must pass in the
// stored header: a blank one would lose the end of a concept too long for its box. The type has no
// such fallback, and no choice is read as 0.
void HeaderBoxes::read(IN_GLOSA& header) const {
    header.no_orden = number->whole();
    header.no_fact = left_in(*document_number, header.no_fact);
    header.fecha = left_in(*date, header.fecha);
    header.tc = left_in(*rate, header.tc);
    header.ref = left_in(*concept_box, header.ref).trimmed();
    header.no_tmov = type->code().value_or(0);
}

// Columns 1 and 3 hold the controls, so spare width goes to them, two parts to one, and not to the
// labels.
QLayout* header_fields(const std::vector<Items>& rows) {
    auto* layout = fields(rows);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(3, 1);
    return layout;
}

std::vector<Choice> funding_sources(Tables& tables) {
    // Ordered by code, so the first row, on which a new entry starts, does not depend on how the
    // table is stored.
    return choices_of(tables.table<CN_FUENT>().ordered<&CN_FUENT::no_fuente>(), &CN_FUENT::no_fuente,
                      &CN_FUENT::nom_fuente);
}

std::vector<Choice> party_list(Tables& tables, Whole e_s) {
    if (e_s == e_s_entry)
        return choices_of(tables.table<IN_PROV>().all(), &IN_PROV::no_prov, &IN_PROV::nom_prov);
    return choices_of(tables.table<IN_CLIE>().all(), &IN_CLIE::no_clie, &IN_CLIE::nom_clie);
}

std::vector<Choice> staff_list(Tables& tables) {
    return choices_of(tables.table<IN_PERSO>().all(), &IN_PERSO::no_emp, listed_name);
}

void select_if_listed(ChoiceBox* list, Whole code) {
    if (list->has(code)) list->select(code);
}

LookedUp::LookedUp(const QString& who, const QString& tooltip, int longest_name)
    : button(new Button("Cmd_" + who, combo_face(tooltip))),
      name_(display_only(new TextBox("TxtNom_" + who, 75, Typing::capitals))->showing_whole(longest_name)),
      code_(display_only(new NumberBox("TxtNo_" + who, "9999999999"))) {
    layout->setSpacing(2);
    layout->addWidget(name_, 0, 0);
    layout->addWidget(button, 0, 1);
    layout->addWidget(code_, 0, 2);
    // Hidden but still in use: this box is where the party's code is kept, and code() reads it
    // back.
    code_->hide();
}

// The button shares the name's grid cell and, being added later, lies on top and takes its clicks.
// The ignored size policy keeps it from stretching the cell, and click focus keeps it out of the
// tab order.
void LookedUp::cover_name(Button* zone) {
    zone->setProperty("faceless", true);
    zone->setFocusPolicy(Qt::ClickFocus);
    zone->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(zone, 0, 0);
}

void LookedUp::show(Whole code, const QString& name) {
    // show(12, "  ") therefore keeps code 0, and a document read from the boxes names no party.
    code_->set_value(name.trimmed().isEmpty() ? 0 : code);
    name_->set_value(name.trimmed());
}

void cost_lines(LineGrid& grid, Movement movement, Decimal<2> iva) {
    grid.change_all([&](std::vector<IN_TRANS>& lines) {
        for (IN_TRANS& line : lines) subtotal(movement, line, iva);
    });
}

// The currency changes the headings only: "Bs" gives "Total (Bs)", but the figures come from the
// _bs fields whatever is passed. A caller showing another currency has to put its amounts in those
// fields first.
LineGrid::Columns entry_columns(const QString& currency, Typing codes) {
    const QString in_currency = " (" + currency + ")";
    return {LineGrid::code_column(codes),
            LineGrid::name_column(),
            LineGrid::unit_column(),
            LineGrid::quantity_column(),
            {"Total" + in_currency, 13, &IN_TRANS::imp_fac_bs, cents_mask, true},
            {"Precio U." + in_currency, 13, &IN_TRANS::precio_bs, value_mask},
            {"Costo U." + in_currency, 15, &IN_TRANS::costo_bs, unit_cost_mask},
            {"Sub Total" + in_currency, 14, &IN_TRANS::importe_bs, value_mask}};
}

LineGrid::Columns exit_columns(const QString& currency, Typing codes) {
    const QString in_currency = " (" + currency + ")";
    return {LineGrid::code_column(codes),
            LineGrid::name_column(),
            LineGrid::unit_column(),
            LineGrid::quantity_column(),
            {"Costo U." + in_currency, 17, &IN_TRANS::costo_bs, unit_cost_mask},
            {"Importe" + in_currency, 16, &IN_TRANS::importe_bs, value_mask}};
}

QString entry_document_label(bool invoiced) {
    return invoiced ? "Factura Proveedor" : "Nota de Recepción";
}
