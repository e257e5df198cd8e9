#pragma once

#include "inventory/documents/rules/names.h"
#include "inventory/documents/screens/header_boxes.h"

/// What the entry, exit and sale screens share: browsing, typing a new document, correcting a header.
/// Each of them adds its own header controls and totals, and ends its constructor with `frame.browse()`.
class MovementScreen : public Screen {
public:
    struct Voucher {
        QString button;
        QString caption;
        print::Report (*layout)(const Document&, const HeaderNames&);
    };

    struct Declaration {
        Movement movement;
        QString name;
        QString title;
        int longest_concept = 0;
        LineGrid::Columns columns;
        std::optional<QString> (*choose_item)(const Context&);
        std::vector<Voucher> vouchers;
        /// The go-to label and the calculator's picture, where they are not the usual ones.
        DocumentFrame::Declaration frame;
    };

protected:
    MovementScreen(Globals& globals, QWidget* main_window, const Declaration& declaration);

    /// The header controls, then the lines, then the totals.
    void arrange(QLayout* head, QLayout* totals);

    /// "Adicionar". Header values that this does not reset keep what the last document had.
    virtual void begin_new();
    // These two deal only with the screen's own controls.
    virtual void show_own(const Document& document) = 0;
    virtual void read_own(Document& document) const = 0;
    virtual void show_totals() = 0;

    /// Gives the screen its IVA box, which can be changed only on a new document.
    CheckBox* add_iva_box(const QString& caption, std::function<QString(bool invoiced)> document_label);
    /// Works out all lines again, with IVA exactly when the box is ticked.
    void cost_all_lines();
    /// Ticks or clears the IVA box, and labels the document number to match.
    void set_invoiced(bool invoiced);
    /// The party of a pending document. One who is no longer registered shows by the name that it stored, and
    /// the save will ask for another.
    void show_party(LookedUp& party, Whole code, const QString& stored_name);
    /// The saved document last shown.
    const Document& shown() const { return shown_; }
    /// Of the lines on the screen; of a new document, only of those that its save would store.
    DocumentTotals line_totals() const;

    const Movement movement;
    HeaderBoxes header;
    DocumentFrame frame;
    LineGrid* const lines;

private:
    DocumentFrame::Declaration frame_declaration(const Declaration& declaration);
    LineGrid::Rules line_rules(const Declaration& declaration);

    bool invoiced() const { return iva_box_ && iva_box_->isChecked(); }
    Decimal<2> iva() const { return invoiced() ? globals.p_cf_ivae : Decimal<2>{}; }
    void label_document();
    /// A line whose item has changed is worked out again at once, so that it shows what will be stored.
    Verdict worked_out(IN_TRANS& line, Verdict verdict) const;
    void Total_orden(Whole number);
    void begin_correction();
    Document typed_document() const;
    print::Report voucher_of(const Voucher& voucher);
    void save_new();
    void save_correction();

    KindList saved_;
    Document shown_;
    CheckBox* iva_box_ = nullptr;
    std::function<QString(bool)> document_label_;
};
