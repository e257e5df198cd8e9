#pragma once

// The master pattern: a table's list with a panel that adds and modifies its records. One declaration
// serves as a menu screen (MasterScreen) and inside a look-up (MasterLookup).

#include "common/data/merge.h"
#include "common/ui/list_and_panel.h"
#include "common/ui/lookup.h"

template <class Row>
struct PanelBox {
    QString name;
    QString label;
    Cell<Row> cell;
    int limit = 0; ///< characters of a text; 0 for a date
    Typing typing = Typing::as_typed;
};

template <class Row>
struct Master {
    Look look;
    MasterRules<Row> rules;
    typename Grid<Row>::Columns columns;
    /// What is typed in the panel, after the code. The first one is the name.
    std::vector<PanelBox<Row>> boxes;
    std::function<print::Report(std::vector<Row>)> layout;

    QString code_box = "txtno_NCAMPO";
    QString code_label = "Código :";
    MasterButtons buttons;
    QString modified_text = "       Datos modificados  ";
    /// The columns in which Enter edits the row. In a look-up it chooses instead.
    std::vector<int> editing_columns{0};
    /// "Editar" on an empty list leaves "Visualizar" disabled until a panel is next closed.
    bool failed_edit_disables_print = false;
    /// Which records are listed; all when not given.
    std::function<bool(const Row&)> listed;
    /// What an add starts from, less its code; a blank row when not given.
    std::function<Row(const Globals&)> blank;
};

/// The plainest master, to which its owner adds the layout.
template <class Row>
Master<Row> code_and_name(const QString& screen, const QString& title, Whole Row::*code, QString Row::*name,
                          int limit) {
    return {.look = {screen, title, title, Frame::nom, Band::header},
            .rules = {code, name},
            .columns = {{"Código", 8, code, "99999"}, {"Nombre", 64, name}},
            .boxes = {{"txtnom_CCAMPO", "Nombre :", name, limit}}};
}

template <class Row>
class MasterPart {
public:
    /// `first_fields` are further rows of labels and controls for the top of the panel.
    MasterPart(const Context& context, Master<Row> master, Grid<Row>* list,
               const std::vector<Items>& first_fields = {})
        : context_(context),
          master_(std::move(master)),
          list_(list),
          frame_(*context.form, list, {panel_fields(first_fields)}, master_.buttons,
                 {.add = [this] { add(); },
                  .modify = [this] { modify(); },
                  .print =
                      [this] {
                          preview_then_print(context_, master_.layout(master_.rules.all(context_.tables)));
                      },
                  .save = [this] { return save(); }}) {
        refill();
    }

    /// Reads the list again, keeping only the records that `wanted` accepts.
    void refill(const std::function<bool(const Row&)>& wanted = {}) {
        auto rows = master_.rules.all(context_.tables);
        std::erase_if(rows, [&](const Row& row) {
            return (master_.listed && !master_.listed(row)) || (wanted && !wanted(row));
        });
        list_->set_rows(std::move(rows));
    }

    void modify() {
        const auto stored =
            list_->current()
                ? master_.rules.with_key_of(context_.tables.template table<Row>(), *list_->current())
                : std::vector<Stored<Row>>{};
        if (!stored.empty()) return open(Operation::modify, stored.front());
        passing_notice("Codigo no encontrado");
        if (master_.failed_edit_disables_print) frame_.print_button()->setEnabled(false);
    }

    /// The record in the panel. Its typed fields are read from their boxes only when it is saved.
    Row& record() { return record_; }
    /// Gives the record the next free code and shows it. An add does so itself unless it lacks its parent.
    void propose_code() {
        const auto parent = master_.rules.parent;
        record_.*master_.rules.code =
            parent && record_.*parent == 0 ? 0 : master_.rules.next_code(context_.tables, record_);
        code_box_->set_value(record_.*master_.rules.code);
    }
    Operation sw_op() const { return frame_.sw_op(); }
    InputBox* name_box() const { return boxes_.front(); }

    std::function<void()> on_open;
    std::function<void(const Refusal&)> on_refusal;

private:
    QLayout* panel_fields(std::vector<Items> rows) {
        rows.push_back({master_.code_label, code_box_});
        const bool long_panel = master_.boxes.size() >= 4;
        for (const auto& declared : master_.boxes) {
            InputBox* box =
                declared.limit > 0
                    ? static_cast<InputBox*>(new TextBox(declared.name, declared.limit, declared.typing))
                    : new DateBox(declared.name);
            boxes_.push_back(box);
            // The name, which the list cuts short, stands whole on a row of its own.
            if (boxes_.size() == 1) {
                if (declared.limit > 0) static_cast<TextBox*>(box)->showing_whole();
                rows.push_back({declared.label, spanning(long_panel ? 3 : 1, box)});
                continue;
            }
            // A long panel stands in two columns, under the name.
            if (!long_panel || boxes_.size() % 2 == 0) rows.emplace_back();
            rows.back().insert(rows.back().end(), {declared.label, box});
        }
        return fields(rows);
    }

    void add() { open(Operation::add, master_.blank ? master_.blank(context_.globals) : Row{}); }

    void open(Operation operation, const Row& record) {
        record_ = record;
        code_box_->set_value(record_.*master_.rules.code);
        if (operation == Operation::add) propose_code();
        for (size_t at = 0; at < boxes_.size(); ++at)
            boxes_[at]->set_value(master_.boxes[at].cell.get(record_));
        frame_.open(operation);
        focus_on(name_box());
        if (on_open) on_open();
    }

    /// Each box as the panel read it, as the user left it and as `stored` holds it. A value that the box
    /// still shows as it showed it, in small letters or longer than the box, is left as it was.
    std::vector<Reading> readings(const Row& stored) const {
        std::vector<Reading> readings;
        for (size_t at = 0; at < boxes_.size(); ++at) {
            const auto& declared = master_.boxes[at];
            const Value before = declared.cell.get(record_);
            const Showing showing = boxes_[at]->showing();
            const Value left = boxes_[at]->value();
            readings.push_back({declared.label, before, left_otherwise(before, left, showing) ? left : before,
                                declared.cell.get(stored), 0, showing});
        }
        return readings;
    }

    void read_boxes(Row& row) const {
        const auto boxes = readings(record_);
        for (size_t at = 0; at < boxes.size(); ++at) {
            if (boxes[at].changed()) master_.boxes[at].cell.set(row, boxes[at].typed);
        }
    }

    /// Onto the record as stored now goes only what the user changed, so that what another user saved
    /// meanwhile in the other boxes stands; a box that another user changed too in `first`, the record that
    /// the panel showed, refuses the save.
    Verdict merge_boxes(Row& stored, const Row& first) const {
        const auto boxes = readings(first);
        if (auto refusal = overtaken(boxes, master_title)) return refusal;
        for (size_t at = 0; at < boxes.size(); ++at) {
            if (boxes[at].changed()) master_.boxes[at].cell.set(stored, boxes[at].typed);
        }
        return {};
    }

    bool save() {
        Row typed = record_;
        read_boxes(typed);
        const Verdict verdict =
            master_.rules.save(context_.tables, typed, sw_op(), name_box()->objectName(),
                               [this](Row& stored, const Row& first) { return merge_boxes(stored, first); });
        if (is_overtaken(verdict)) reopen();
        if (context_.form->refused(verdict)) {
            if (on_refusal) on_refusal(*verdict);
            return false;
        }
        if (sw_op() == Operation::add) {
            const Whole shown_code = record_.*master_.rules.code;
            const Whole given = typed.*master_.rules.code;
            context_.form->tell(given == shown_code ? master_added_text : code_given_text(shown_code, given),
                                master_title);
        } else {
            context_.form->tell(master_.modified_text, "modificación de datos");
        }
        refill();
        go_to_saved(typed);
        return true;
    }

    /// The record as another user left it, for the user to change again.
    void reopen() {
        const auto stored = master_.rules.with_key_of(context_.tables.template table<Row>(), record_);
        if (!stored.empty()) open(Operation::modify, stored.front());
    }

    // The clerk goes on from the record just saved: in a look-up, the next Enter chooses it.
    void go_to_saved(const Row& saved) {
        const auto& rows = list_->rows();
        const auto found =
            std::ranges::find_if(rows, [&](const Row& row) { return master_.rules.same_key(row, saved); });
        if (found != rows.end()) list_->go_to(static_cast<int>(found - rows.begin()), 0);
    }

    Context context_;
    Master<Row> master_;
    Grid<Row>* list_;
    Row record_;
    NumberBox* code_box_ = display_only(new NumberBox(master_.code_box, "9999999999"));
    std::vector<InputBox*> boxes_;
    ListAndPanel frame_;
};

template <class Row>
class MasterScreen : public Screen {
public:
    MasterScreen(Globals& globals, QWidget* main_window, const Master<Row>& master,
                 const std::vector<Items>& first_fields = {})
        : Screen(globals, main_window, master.look), list_(new Grid<Row>("Grid1", master.columns)) {
        add_to_body({list_});
        part.emplace(context(), master, list_, first_fields);
        list_->on_choose(master.editing_columns, [this] { part->modify(); });
    }

protected:
    std::optional<MasterPart<Row>> part;

private:
    Grid<Row>* list_;
};

template <class Row>
class MasterLookup : public Lookup<Row> {
public:
    MasterLookup(const Context& caller, const Master<Row>& master)
        : Lookup<Row>(caller.form, master.look, master.columns),
          part(caller.within(*this), master, this->list) {}

    MasterPart<Row> part;
};
