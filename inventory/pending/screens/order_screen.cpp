/*
 * Browses stored purchase orders and takes down new ones. A DocumentFrame drives the screen
 * through the callbacks of frame_declaration(): they give it the order numbers, show an order,
 * begin a new one and save it. While an order is being entered its lines live in the list of
 * lines_, and save() builds the document from the boxes and that list. shown_ keeps the order last
 * put on view and feeds the printout. Setting the lines and removing one both end in
 * show_totals(), so the total follows the list.
 */
#include "common/data/figure_formats.h"
#include "common/ui/document_frame.h"
#include "common/ui/purchase_totals.h"
#include "inventory/parties/screens/party_lookups.h"
#include "inventory/pending/layouts/pending_layouts.h"
#include "inventory/pending/rules/order_lines.h"
#include "inventory/pending/rules/orders.h"
#include "inventory/pending/screens/line_entry.h"
#include "inventory/pending/screens/pending_screens.h"

namespace {

using Line = IN_TRANS_POC;

/// The code of the supplier list's first row, which opens the quick add.
constexpr Whole new_supplier = 0;
constexpr int notice_milliseconds = 900;

class OrderScreen : public Screen {
public:
    OrderScreen(Globals& globals, QWidget* main_window)
        : Screen(globals, main_window, {"in_oc", {}, order_title, Frame::modulo, Band::header}) {
        setWindowTitle(order_title);
        tables.open<IN_GLOSA_POC, IN_TRANS_POC, FC_CODIG, IN_ITEMS, IN_PROV>();
        // enter_line() hands this global on with the line it enters. Without a settings row the
        // value already there stays.
        if (const auto settings = tables.table<CN_CODIG>().first()) globals.p_cf_ivae = settings->p_cf_iva;

        auto* search = new Button("Cmd_Prov", {.picture = "find_18.bmp", .tooltip = "Buscar"},
                                  [this] { look_up_supplier(); });
        suppliers_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        add_to_body({row({"No. Ord. Compra", number_, "Fecha", date_, "TCambio", rate_, "Proveedor",
                          suppliers_, search}),
                     subtitle("DETALLES"),
                     lines_.boxes("Codigo", {{"Cantidad", lines_.quantity}, {"Importe Total", lines_.money}}),
                     lines_.list,
                     row({frame_.search_button, lines_.remove_button, stretch,
                          totals_.layout("Importe Total (+IVA)")})});
        // number_ is left out because it is for display: begin_new() proposes it and the user
        // doesn't type it.
        frame_.states.enable({date_, rate_, suppliers_, search, lines_.code, lines_.quantity, lines_.money,
                              lines_.remove_button},
                             {DocumentState::new_document});

        seek_rate_on_leave(context(), date_, rate_);
        suppliers_->on_change([this] { offer_new_supplier(); });
        on_enter(suppliers_, [this] { focus_on(lines_.code); });
        // Shift-tab and up leave the amount without entering the line, so that the quantity can
        // still be corrected. Leaving in another way enters the line, and false is returned
        // because enter_line() then places the focus.
        on_leave(lines_.money, [this](Leave how) {
            const bool goes_back = how == Leave::back_tab || how == Leave::up;
            if (!goes_back) enter_line();
            return goes_back;
        });
        on_key(Qt::Key_F5, [this] { lines_.remove_button->click(); });
        // The amount box is enabled for a new order, so the key does nothing while stored orders
        // are browsed.
        on_key(Qt::Key_F12, [this] {
            if (lines_.money->isEnabled()) focus_on(lines_.money);
        });

        list_suppliers();
        // Opens on the latest order: if the next number is 58, browsing starts at 57. If it is 1,
        // browsing starts at 0, the same number that is declared for an empty register.
        frame_.browse(next_numbers(tables).no_oc - 1);
    }

private:
    // Called while frame_ is being initialised, before lines_, the boxes and shown_ exist. Those
    // members are therefore named inside lambdas alone, and the lambdas must not run until the
    // screen is built.
    DocumentFrame::Declaration frame_declaration() {
        // Looks at shown_, not at the list: begin_new() empties shown_, so lines typed since then
        // do not count and there is nothing to print yet.
        const auto has_lines = [this] { return !shown_.lines.empty(); };
        const auto report = [this] {
            return order_report(shown_, supplier_of(tables, shown_.header), own_company(tables));
        };
        return {.documents = {.numbers = [this] { return order_numbers(tables); },
                              .show =
                                  [this](Whole number) {
                                      show_order(load_order(tables, number, globals.today()));
                                  },
                              .has_lines = has_lines,
                              .number_when_empty = 0},
                .add = [this] { begin_new(); },
                .save = [this] { save(); },
                .printouts = {{"cmd_print", "&Visualizar", report, has_lines}},
                .search_item = [this] { lines_.search_item(lines_.quantity); }};
    }

    // Like frame_declaration(), this runs during member initialisation and may touch other members
    // only inside its lambdas. item_found answers false when check_orderable() refuses the item,
    // after the user has been told.
    LineEntry::Declaration lines_declaration() {
        return {.columns = {{"Código", 20, &Line::cod_prod},
                            {"Descripción", 44, &Line::nom_prod},
                            {"Unidad", 13, &Line::nom_unid},
                            {"Cantidad", 10, &Line::cantidad, "999,999.99"},
                            {"Total (Bs.)", 13, &Line::imp_fac_bs, cents_mask},
                            {"Precio U. (Bs.)", 14, &Line::precio_bs, value_mask},
                            {"Costo U. (Bs.)", 16, &Line::costo_bs, unit_cost_mask},
                            {"Sub Total (Bs.)", 15, &Line::importe_bs, value_mask}},
                .quantity_mask = "9999.99",
                .money = new NumberBox("IMPORTEB", "9999999999.99"),
                .unknown_item_title = "Items",
                .removal_title = "Compras",
                .item_found = [this](const IN_ITEMS& item) { return !refused(check_orderable(item)); },
                .line_removed = [this] { show_totals(); }};
    }

    // Puts an order on view and remembers it in shown_. show_lines() receives a copy of the lines,
    // so later edits in the list leave shown_ as it was.
    void show_order(PendingDocument order) {
        shown_ = std::move(order);
        number_->set_value(shown_.header.no_oc);
        date_->set_value(shown_.header.fecha);
        rate_->set_value(shown_.header.tc);
        select_supplier(shown_.header.no_prov);
        lines_.clear();
        show_lines(shown_.lines);
    }

    void show_lines(PendingLines lines) {
        lines_.list->set_rows(std::move(lines));
        show_totals();
    }

    void show_totals() { totals_.show(totals_of(lines_.list->rows())); }

    // Reads the suppliers afresh at each call. The quick-add row comes first under code 0, so 0
    // has to stay free of real suppliers: offer_new_supplier() could not tell them apart.
    void list_suppliers() {
        std::vector<Choice> choices{{new_supplier, "<Adicionar nuevo>"}};
        for (const IN_PROV& supplier : tables.table<IN_PROV>().ordered<&IN_PROV::no_prov>())
            choices.push_back({supplier.no_prov, supplier.nom_prov.trimmed()});
        suppliers_->fill(choices);
    }

    // A number that is not in the list may belong to a supplier registered since the list was
    // filled, so the list is read again before selecting. Number 0 means that the order has no
    // supplier yet; passing it on as a code would pick the quick-add row, so no choice is passed
    // instead.
    void select_supplier(Whole number) {
        if (!suppliers_->has(number)) list_suppliers();
        suppliers_->select(number == new_supplier ? std::nullopt : std::optional(number));
    }

    void offer_new_supplier() {
        // code() is optional, and an empty one also differs from 0, so a list without a choice
        // returns here and does not open the quick add.
        if (suppliers_->code() != new_supplier) return;
        if (const auto added = quick_add_supplier(context())) select_supplier(added->no_prov);
    }

    void look_up_supplier() {
        if (const auto supplier = pick_supplier(context())) select_supplier(supplier->no_prov);
        focus_on(suppliers_);
    }

    // Shows a document holding just today's date and the next number, which empties the supplier,
    // the rate and the lines of the order on view. The suppliers are read first so that the new
    // order starts with a current list.
    void begin_new() {
        list_suppliers();
        show_order({.header = {.fecha = globals.today(), .no_oc = next_numbers(tables).no_oc}});
        frame_.enter(DocumentState::new_document);
        focus_on(date_);
    }

    // Adds the typed item, quantity and amount to the list. A missing code sends the user back to
    // the code before the figures are checked; refused figures clear the amount and keep the code
    // and the quantity.
    void enter_line() {
        if (lines_.code->text().trimmed().isEmpty()) return focus_on(lines_.code);
        const auto quantity = lines_.quantity->decimal<2>();
        const auto amount = lines_.money->decimal<2>();
        if (refused(check_order_figures(quantity, amount))) return lines_.money->set_value({});

        if (const auto item = lines_.seek(lines_.code->text(), Icon::information)) {
            // Works on a copy of the rows. enter_order_line() changes the copy, which then
            // replaces the list whether or not the line was refused.
            PendingLines lines = lines_.list->rows();
            const bool entered =
                !refused(enter_order_line(lines, *item, quantity, amount, globals.p_cf_ivae));
            show_lines(std::move(lines));
            lines_.clear();
            focus_on(lines_.code);
            // The sign of the quantity picks the notice: an accepted -5 reports the item as
            // deleted, an accepted 5 as added.
            if (entered) timed_notice(quantity < 0 ? "ITEM BORRADO" : "ITEM AÑADIDO", notice_milliseconds);
        } else {
            lines_.money->set_value({});
            focus_on(lines_.code);
        }
    }

    void save() {
        // No choice and the quick-add row both come out as supplier number 0.
        PendingDocument order{{.fecha = date_->date(),
                               .tc = rate_->decimal<2>(),
                               .no_usuario = globals.no_name_usu_,
                               .no_oc = number_->whole(),
                               .no_prov = suppliers_->code().value_or(0),
                               .nom_prov = suppliers_->currentText()},
                              lines_.list->rows()};
        const auto saved = save_order(tables, globals.year(), order);
        if (!saved.refusal()) return frame_.browse_saved(*saved);
        // After a refusal the list is set from the document that save_order() worked on, and only
        // then is the user told why. The screen stays in the new-order state, so the order can be
        // corrected and saved again.
        show_lines(order.lines);
        refused(saved);
    }

    DocumentFrame frame_{context(), frame_declaration()};
    LineEntry lines_{context(), lines_declaration()};
    NumberBox* number_ = display_only(new NumberBox("txtNo_OC", "999999999"));
    DateBox* date_ = new DateBox("txtFecha");
    NumberBox* rate_ = new NumberBox("txtTc", "99.99");
    ChoiceBox* suppliers_ = new ChoiceBox(supplier_box);
    PurchaseTotals totals_;
    // The order last given to show_order(), without what has been typed since. Printing reads this
    // one.
    PendingDocument shown_;
};

} // namespace

ScreenMaker order_screen() {
    return maker<OrderScreen>();
}
