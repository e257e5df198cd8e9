#include "common/ui/line_grid.h"

#include "common/data/figure_formats.h"
#include "common/data/items.h"

namespace {

constexpr int code_at = 0;
constexpr int quantity_at = 3;

bool is_blank(const IN_TRANS& line) {
    return line.cod_prod.trimmed().isEmpty();
}

} // namespace

LineGrid::LineGrid(Form& form, DocumentFrame& frame, const Columns& columns, Rules rules)
    : Grid("Grid1", columns), form_(form), frame_(frame), rules_(std::move(rules)) {
    show_rows(11);
    foreground = [](int, int) { return QColor(0, 0, 128); };
    background = [this, columns](int, int column) {
        const bool closed = mode_ == Mode::locked || (mode_ == Mode::typing && !columns[column].editable);
        return closed ? QColor(215, 215, 215) : QColor{};
    };
    on_leave_cell([this](int row, int column, Leave how) { return leave_cell(row, column, how); });
    on_past_end([this] { GridAddItem(); });
    set_pop_up("GridPopup", {{"Adiciona Registro", [this] { GridAddItem(); }},
                             {"Borra Registro", [this] { GridRemoveItem(); }}});
    set_mode(Mode::view);
}

GridColumn<IN_TRANS> LineGrid::code_column(Typing typing) {
    return {.heading = "Código",
            .width = 20,
            .cell = {[](const IN_TRANS& line) { return line.cod_prod; },
                     [](IN_TRANS& line, const Value& code) { set_item_code(line, std::get<QString>(code)); }},
            .editable = true,
            .limit = 20,
            .typing = typing};
}

GridColumn<IN_TRANS> LineGrid::name_column() {
    return {"Descripción", 50, &IN_TRANS::nom_prod};
}

GridColumn<IN_TRANS> LineGrid::unit_column() {
    return {"Unidad", 13, &IN_TRANS::nom_unid};
}

GridColumn<IN_TRANS> LineGrid::quantity_column() {
    return {"Cantidad", 12, &IN_TRANS::cantidad, quantity_mask, true};
}

void LineGrid::set_mode(Mode mode) {
    mode_ = mode;
    set_editing(mode == Mode::typing);
    setStyleSheet(mode == Mode::locked ? "QTableView { background: rgb(240,240,240); }" : "");
    go_to(0, code_at);
}

bool LineGrid::leave_cell(int row, int column, Leave how) {
    const bool moves_on = how == Leave::enter || how == Leave::tab;
    // A half-typed code is no offence when the user has just given up searching for the right one.
    const bool excused = column == code_at && std::exchange(search_cancelled_, false) && !moves_on;
    if (!is_blank(rows()[row])) {
        if (excused) return true;
        if (column != code_at) return apply(row, rules_.amount_left);
        const QString typed = rows()[row].cod_prod.trimmed();
        if (!apply(row, rules_.code_left)) return false;
        // A row given back its item instead of the code typed: the code is still to be typed again.
        if (rows()[row].cod_prod.trimmed() == typed) return true;
        focus_column(code_at);
        return false;
    }

    // Enter on the blank line at the end is how the keyboard finishes the lines.
    if (column == code_at && moves_on && row == row_count() - 1) {
        focus_on(std::ranges::all_of(rows(), is_blank) ? frame_.search_button : frame_.save_button);
    }
    return true;
}

/// False when the line lost its code, which is then what the user must type.
bool LineGrid::apply(int row, const std::function<Verdict(IN_TRANS&)>& rule) {
    Verdict verdict;
    change(row, [&](IN_TRANS& line) { verdict = rule(line); });
    rules_.lines_changed();
    form_.refused(verdict);
    if (!is_blank(rows()[row])) return true;
    focus_column(code_at);
    return false;
}

void LineGrid::show_checked(std::vector<IN_TRANS> lines) {
    if (lines.empty()) lines.emplace_back();
    set_rows(std::move(lines));
    rules_.lines_changed();
}

void LineGrid::search_item() {
    const auto code = rules_.choose_item();
    search_cancelled_ = !code;
    if (!code) return focus_on(this);
    if (!current()) GridAddItem();
    if (!apply(current_row(), [&](IN_TRANS& line) { return rules_.item_chosen(line, *code); })) return;
    // A row given back what it held, instead of the item chosen, waits for its code again.
    focus_column(rows()[current_row()].cod_prod.trimmed() == code->trimmed() ? quantity_at : code_at);
}

void LineGrid::GridAddItem() {
    change_all([](std::vector<IN_TRANS>& lines) {
        std::erase_if(lines, is_blank);
        lines.emplace_back();
    });
    go_to(row_count() - 1, code_at);
    focus_on(this);
    rules_.lines_changed();
}

void LineGrid::GridRemoveItem() {
    if (!current() || !form_.confirm("Desea Borrar el Registro ?", "Inventarios")) return;
    change_all([row = current_row()](std::vector<IN_TRANS>& lines) {
        lines.erase(lines.begin() + row);
        if (lines.empty()) lines.emplace_back();
    });
    rules_.lines_changed();
}
