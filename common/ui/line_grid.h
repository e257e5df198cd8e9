#pragma once

#include "common/data/movement_tables.h"
#include "common/ui/document_frame.h"
#include "common/ui/grid.h"

/// The lines of an entry, exit or sale, typed in place. The first column is the item's code; the other
/// editable ones are its quantity and amount.
class LineGrid : public Grid<IN_TRANS> {
public:
    /// Each rule changes the line as it sees fit, and may also have something to tell the user.
    struct Rules {
        std::function<Verdict(IN_TRANS&)> code_left;
        std::function<Verdict(IN_TRANS&)> amount_left;
        std::function<std::optional<QString>()> choose_item;
        std::function<Verdict(IN_TRANS&, const QString& code)> item_chosen;
        std::function<void()> lines_changed;
    };

    LineGrid(Form& form, DocumentFrame& frame, const Columns& columns, Rules rules);

    enum class Mode {
        view,
        typing,
        locked, ///< the header is being corrected
    };
    void set_mode(Mode mode);

    /// Shows the lines as the checks of a save have left them, with a blank one when none is left.
    void show_checked(std::vector<IN_TRANS> lines);

    /// Puts an item from the look-up on the current line.
    void search_item();

    static GridColumn<IN_TRANS> code_column(Typing typing = Typing::as_typed);
    static GridColumn<IN_TRANS> name_column();
    static GridColumn<IN_TRANS> unit_column();
    static GridColumn<IN_TRANS> quantity_column();

private:
    bool leave_cell(int row, int column, Leave how);
    bool apply(int row, const std::function<Verdict(IN_TRANS&)>& rule);
    void GridAddItem();
    void GridRemoveItem();

    Form& form_;
    DocumentFrame& frame_;
    Rules rules_;
    Mode mode_ = Mode::view;
    bool search_cancelled_ = false;
};
