#pragma once

// The controls that the screens of entries, exits and sales, and those that modify them, have in common.

#include "common/data/figure_formats.h"
#include "common/ui/line_grid.h"
#include "inventory/documents/rules/movement.h"

/// What every header has.
struct HeaderBoxes {
    HeaderBoxes(Tables& tables, Whole e_s, int longest_concept);

    /// The type list keeps its row when the header's type is not in it.
    void show(const IN_GLOSA& header) const;
    /// A concept longer than its box stays whole unless it was edited.
    void read(IN_GLOSA& header) const;

    /// What applies to a line being typed: `iva`, but only once the document has its number.
    Decimal<2> line_iva(Decimal<2> iva) const { return document_number->whole() > 0 ? iva : Decimal<2>{}; }

    NumberBox* number = display_only(new NumberBox("txtNo_orden", "9999999999"));
    QLabel* document_label = label({}, "Lbl_No_Doc");
    NumberBox* document_number = new NumberBox("txtNo_Fact", "999999999999");
    DateBox* date = new DateBox("txtFecha");
    NumberBox* rate = new NumberBox("txtTc", rate_box_mask);
    TextBox* concept_box;
    ChoiceBox* type;
};

/// Two columns of labelled controls. The first, with the concept and the party, is the wider.
QLayout* header_fields(const std::vector<Items>& rows);

std::vector<Choice> funding_sources(Tables& tables);
/// Suppliers or clients.
std::vector<Choice> party_list(Tables& tables, Whole e_s);
std::vector<Choice> staff_list(Tables& tables);

/// Chooses the row with that code, or keeps the row it has when there is none.
void select_if_listed(ChoiceBox* list, Whole code);

/// A party or a person of the header: a name that only its look-up button changes.
/// The longest names that the header boxes show whole: the register's clients and suppliers, and the
/// surnames of a member of the staff as far as the documents show them.
constexpr int longest_client = 75;
constexpr int longest_supplier = 50;
constexpr int longest_surnames = 50;

class LookedUp {
public:
    /// `who` completes the names of the controls: Prov, EmpA or EmpE. The name box has room for the longest
    /// name of that many letters.
    LookedUp(const QString& who, const QString& tooltip, int longest_name);

    /// A blank name is nobody, whatever the code.
    void show(Whole code, const QString& name);
    Whole code() const { return code_->whole(); }

    /// Lays an invisible button over the name.
    void cover_name(Button* zone);

    Button* const button;
    QGridLayout* const layout = new QGridLayout;

private:
    TextBox* name_;
    NumberBox* code_;
};

/// Works out every line again.
void cost_lines(LineGrid& grid, Movement movement, Decimal<2> iva);

/// `currency` is how the headings write it.
LineGrid::Columns entry_columns(const QString& currency, Typing codes = Typing::as_typed);
LineGrid::Columns exit_columns(const QString& currency, Typing codes = Typing::as_typed);

QString entry_document_label(bool invoiced);
