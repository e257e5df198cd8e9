/*
 * Shows all items in a grid where the clerk types prices or limits, then saves them together. Both
 * screens are one class, FigureScreen, and a Twin brings what differs. Typed figures live only in
 * the grid's rows until save hands them over, so sorting and searching work on those rows and do
 * not read the items again. A refused save keeps the screen open; a completed one closes it.
 */
#include "inventory/catalogue/screens/figure_screens.h"

#include "common/data/merge.h"
#include "common/ui/grid.h"
#include "inventory/catalogue/layouts/item_layouts.h"
#include "inventory/catalogue/rules/categories.h"
#include "inventory/catalogue/rules/item_figures.h"
#include "inventory/shell/rules/start_up.h"

namespace {

using Column = GridColumn<ItemFigures>;

// Taken from figure_showing because Figure::type compares the entry with what that showing
// displays. A limit stored as 2.004 shows as 2.00, and typing 2.00 keeps 2.004; another mask here
// would break this.
const Mask figure_mask = *figure_showing.mask;
const QString SIMBOL_BS = QStringLiteral("Bs.");

/// All in which the two screens differ.
struct Twin {
    Look look;
    Mask stock_mask;
    Column fifth;
    // Must be editable, since first_editable falls back on it without a check.
    Column sixth;
    Outcome<QStringList> (*save)(Tables&, const FigureRows&);
    print::Report (*layout)(PrintedItems);
};

template <int N>
Column read_only(const QString& heading, Decimal<N> ItemFigures::*number, Mask mask) {
    return {.heading = heading, .width = 15, .cell = number, .mask = mask, .blank_zero = true};
}

// Entries go through Figure::type, which also marks the figure as typed; with value set alone,
// typed_or would still give the stored figure.
template <int N>
Column editable(const QString& heading, Figure<N> ItemFigures::*figure) {
    const auto get = [figure](const ItemFigures& row) -> Value { return (row.*figure).value; };
    const auto set = [figure](ItemFigures& row, const Value& value) { (row.*figure).type(value); };
    return {.heading = heading,
            .width = 15,
            .cell = {get, set},
            .mask = figure_mask,
            .editable = true,
            .blank_zero = true};
}

class FigureScreen : public Screen {
public:
    FigureScreen(Globals& globals, QWidget* main_window, const Twin& twin)
        : Screen(globals, main_window, twin.look), twin_(twin) {
        add_to_body(
            {row({"Buscar por Nombre", name_box_, "Buscar por Codigo", code_box_, "Ordenar por :", order_}),
             grid_});
        add_to_band({new Button("Command2", {"&Reporte", "vur_ver3.bmp"}, [this] { report(); }), stretch,
                     save_,
                     way_out(new Button("Command5", {"&Cancelar", "vur_cancel1.bmp"}, [this] { leave(); }))});
        // Past the last row the clerk has done typing, and goes on to keep it.
        on_enter(grid_, [this] { focus_on(save_); });
        search_with(name_box_, code_box_, first_named);
        search_with(code_box_, name_box_, first_coded);
        dress_grid();
        grid_->set_rows(item_figures(tables));
        show_order();
        focus_on(grid_);
    }

private:
    // Code, name, stock and unit take columns 0 to 3. The limits begin at 4; on the price screen 4
    // is the cost, so typing begins at 5.
    int first_editable() const { return twin_.fifth.editable ? 4 : 5; }

    void dress_grid() {
        grid_->show_rows(20);
        grid_->foreground = [](int, int) { return QColor(0, 0, 128); };
        grid_->background = [this](int row, int column) {
            if (column >= first_editable()) return QColor(Qt::white);
            return row == grid_->current_row() ? QColor(178, 206, 242) : QColor(218, 235, 252);
        };
        // The read-only columns take no focus: a click there goes to the row's figure.
        connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& cell) {
                    // go_to changes the current cell again, but by then the column is editable, so
                    // this ends after one round. The invalid cell that a failed search sets is
                    // left alone.
                    if (cell.isValid() && cell.column() < first_editable())
                        grid_->go_to(cell.row(), first_editable());
                });
    }

    void search_with(TextBox* box, TextBox* other,
                     std::optional<int> (*find)(const FigureRows&, const QString&)) {
        box->on_change([this, box, other, find] {
            // Only a box with text clears the other, so the two cannot empty each other in turn.
            // Clearing comes first so that this box's find decides the final row.
            if (!box->text().isEmpty()) other->clear();
            if (const auto found = find(grid_->rows(), box->text()))
                return grid_->go_to(*found, first_editable());
            grid_->setCurrentIndex({});
            grid_->scrollToBottom();
        });
        box->on_filled([] {});
        on_enter(box, [this] { focus_on(grid_); });
    }

    void switch_order() {
        by_code_ = !by_code_;
        // Whole rows are moved, so typed figures stay with their items.
        grid_->change_all([this](FigureRows& rows) {
            sort_figures(rows, by_code_ ? &ItemFigures::cod_prod : &ItemFigures::nom_prod);
        });
        show_order();
    }

    // The button names the order that it would select.
    void show_order() {
        order_->setText(by_code_ ? "Nombre" : "Codigo");
        grid_->go_to(0, first_editable());
    }

    void report() {
        if (const auto rewritten = load_diario(tables, globals))
            tell(*rewritten, "Reporte", Icon::information);
        // Reads the items from the tables, so figures typed but not yet saved are not in the
        // report.
        preview_then_print(context(), twin_.layout(items_by_category(tables)));
    }

    void save() {
        // The refusal's line is an index into these rows, so they must keep their order until it
        // has been used.
        const auto missing = twin_.save(tables, grid_->rows());
        // Another user changed that item first: its row shows it as stored, for the clerk to type again, or
        // goes if the item was deleted; the other rows keep what was typed.
        if (const Verdict refusal = missing.refusal(); is_overtaken(refusal)) {
            grid_->change_all([&](FigureRows& rows) {
                if (!show_as_stored(tables, rows.at(refusal->line))) rows.erase(rows.begin() + refusal->line);
            });
        }
        if (refused(missing.refusal())) return;
        // By now the figures are saved; the notices only name items that were added since the grid
        // was read.
        for (const QString& code : *missing)
            waiting_notice("CODIGO :  " + code +
                           "   NO FUE ENCONTRADO... Presione una Tecla para Continuar ");
        leave();
    }

    // Must be declared before grid_, whose initialiser reads its mask and columns: members are
    // built in the order of declaration.
    Twin twin_;
    // Starts as false to match item_figures, which gives name order.
    bool by_code_ = false;
    TextBox* name_box_ = new TextBox("Text1", 100);
    TextBox* code_box_ = with_tooltip(new TextBox("Text2", 15), "Ingrese Código aproximado");
    Button* order_ = new Button("CMDORDER", {"Codigo"}, [this] { switch_order(); });
    Button* save_ = new Button("Command1", {"&Grabar", "vur_grabar.bmp"}, [this] { save(); });
    Grid<ItemFigures>* grid_ =
        new Grid<ItemFigures>("Grid1", {{"Código", 25, &ItemFigures::cod_prod},
                                        {"Nombre Producto", 52, &ItemFigures::nom_prod},
                                        read_only("Cantidad", &ItemFigures::cantidad, twin_.stock_mask),
                                        {"Unidad", 12, &ItemFigures::nom_unid},
                                        twin_.fifth,
                                        twin_.sixth});
};

} // namespace

ScreenMaker price_screen() {
    const QString currency = "(" + SIMBOL_BS + ")";
    return maker<FigureScreen>(Twin{
        .look = {"in_pvta", "REGISTRO DEL PRECIO DE VENTA (Bs.)"},
        .stock_mask = figure_mask,
        .fifth = read_only("Costo Unitario " + currency, &ItemFigures::costo_bs, "999,999,999.999999"),
        .sixth = editable("Precio Venta " + currency, &ItemFigures::pvta_bs),
        .save = save_prices,
        .layout = price_list,
    });
}

// Both columns are editable, and save_limits judges them as a pair: a minimum of 5 is refused with
// a maximum of 3, but not with a maximum of 0.
ScreenMaker limit_screen() {
    return maker<FigureScreen>(Twin{
        .look = {"in_minmx", "REGISTRO DE MINIMOS Y MAXIMOS"},
        .stock_mask = "999,999.99",
        .fifth = editable("Cantidad Minima ", &ItemFigures::can_min),
        .sixth = editable("Cantidad Maxima ", &ItemFigures::can_max),
        .save = save_limits,
        .layout = limit_list,
    });
}
