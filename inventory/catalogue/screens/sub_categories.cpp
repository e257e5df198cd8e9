/*
 * Maintains sub-categories in two ways: a screen over those of all categories, and a look-up
 * limited to one category that returns the chosen record. Both start from the same master
 * description, made by sub_categories(), and then set their own columns and look. On the screen
 * the user picks the category while adding, and the choice goes into the panel's record before a
 * code is proposed. In the look-up the category is given, so the listing, the blank record and the
 * first check are all bound to it.
 */
#include "inventory/catalogue/screens/sub_categories.h"

#include "common/ui/master.h"
#include "inventory/catalogue/layouts/code_lists.h"
#include "inventory/catalogue/rules/categories.h"
#include "inventory/catalogue/screens/code_masters.h"

namespace {

constexpr Mask number_mask = "99999";
constexpr int name_length = 60;

Master<IN_SCATE> sub_categories(const QString& name, const QString& title) {
    auto master = code_and_name(name, title, &IN_SCATE::no_scate, &IN_SCATE::nom_scate, name_length);
    master.rules = sub_category_rules();
    master.layout = sub_category_list;
    return master;
}

// Read-only boxes for a category's number and name. The boxes are created with the struct, and
// copies of it share the same widgets.
struct CategoryBoxes {
    NumberBox* number = display_only(new NumberBox("TxtNo_Cate", number_mask));
    TextBox* name = display_only(new TextBox("TxtNom_Cate", name_length));
    QString label = "Categoria :";

    void show(Whole no_cate, const QString& nom_cate) const {
        number->set_value(no_cate);
        name->set_value(nom_cate);
    }
};

Master<IN_SCATE> of_all_categories() {
    auto master = sub_categories("in_scate", "SUB CATEGORIAS");
    master.look.movable = false;
    master.columns = {{"Cod. Categ.", 8, &IN_SCATE::no_cate, number_mask},
                      {"Nombre Categoria", 40, &IN_SCATE::nom_cate},
                      {"Cod. Sub Categ.", 8, &IN_SCATE::no_scate, number_mask},
                      {"Nombe Sub Categoria", 48, &IN_SCATE::nom_scate}};
    // Positions counted from 0 in the columns above: the sub-category's own code and name. They
    // must follow if those columns are reordered.
    master.editing_columns = {2, 3};
    master.code_label = "Sub Categoria:";
    master.buttons.add.face.disabled_picture = "vur_adiciona.bmp";
    master.buttons.modify.face.disabled_picture = "vur_edita.bmp";
    master.buttons.remove.face.disabled_picture = "vur_borra.bmp";
    return master;
}

class SubCategoryScreen : public MasterScreen<IN_SCATE> {
public:
    // The base class needs the boxes and the button for its layout before any member of this class
    // exists. They are therefore made here and passed to the private constructor, which lays them
    // out and keeps the boxes.
    SubCategoryScreen(Globals& globals, QWidget* main_window)
        : SubCategoryScreen(globals, main_window, CategoryBoxes{},
                            new Button("cmd_Cate", combo_face("Elegir la categoría", "vur_combo_on_.bmp",
                                                              "vur_combo_off_.bmp"))) {}

private:
    SubCategoryScreen(Globals& globals, QWidget* main_window, const CategoryBoxes& category, Button* chooser)
        : MasterScreen(globals, main_window, of_all_categories(),
                       {{category.label, row({category.number, category.name, chooser})}}),
          category_(category) {
        chooser->on_click([this] { pick_category(); });
        part->on_open = [this, chooser] {
            // The category can be picked only for a new sub-category, so a stored one stays where
            // it is.
            chooser->setEnabled(adding());
            show_category();
            if (adding()) focus_on(chooser);
        };
        part->on_refusal = [this, chooser](const Refusal& refusal) {
            // A refusal that names the chooser while adding means the category is at fault, so its
            // look-up opens directly.
            if (adding() && refusal.field == chooser->objectName()) pick_category();
        };
    }

    bool adding() const { return part->sw_op() == Operation::add; }

    // The panel goes by the category's current name. A rename does not store it, so the list keeps the old
    // one.
    void show_category() {
        IN_SCATE& record = part->record();
        record.nom_cate = category_name(tables, record.no_cate);
        // When no name is found the number is shown as 0, not as a number without a name. The
        // record keeps its own number.
        category_.show(record.nom_cate.isEmpty() ? 0 : record.no_cate, record.nom_cate);
    }

    void pick_category() {
        const auto chosen = choose_category(context(), "in_bcate");
        if (!chosen) return;
        // The record must carry the category before the two calls below, which show it and propose
        // a code. A cancelled look-up has already returned, leaving the record untouched.
        part->record().no_cate = chosen->no_cate;
        show_category();
        part->propose_code();
        focus_on(part->name_box());
    }

    CategoryBoxes category_;
};

} // namespace

ScreenMaker sub_category_screen() {
    return maker<SubCategoryScreen>();
}

// The lambdas hold `category` by reference. That is enough because the dialog ends within this
// call, so even a temporary argument lives as long as they are used.
std::optional<IN_SCATE> choose_sub_category(const Context& caller, const IN_CATE& category) {
    auto master = sub_categories("in_bscatei", "SUB CATEGORIA");
    master.look.frame = Frame::themed;
    master.look.movable = false;
    master.columns = {{"Cod. Sub-Categ.", 8, &IN_SCATE::no_scate, number_mask},
                      {"Nombre Sub-Categ.", 64, &IN_SCATE::nom_scate}};
    master.modified_text = "  Datos modificados  ";
    master.listed = [&](const IN_SCATE& other) { return other.no_cate == category.no_cate; };
    // The braces fill the record's first two fields in order, so this depends on the category's
    // number and name being declared first.
    master.blank = [&](const Globals&) { return IN_SCATE{category.no_cate, category.nom_cate}; };
    // A rename, too, is checked against the category that was given, whatever copy of its name the row holds.
    master.rules.first_check = [&, check = master.rules.first_check](const IN_SCATE&, Operation operation) {
        return check({category.no_cate, category.nom_cate}, operation);
    };

    MasterLookup<IN_SCATE> lookup(caller, master);
    const CategoryBoxes boxes;
    boxes.show(category.no_cate, category.nom_cate);
    QWidget* given = block({row({boxes.label, boxes.number, boxes.name})});
    lookup.add_to_search_row({given});
    // The category stands beside the search and is hidden when the editing panel opens.
    lookup.part.on_open = [given] { given->hide(); };
    return lookup.choose();
}
