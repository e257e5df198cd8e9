/*
 * Shows the window where a company and then one of its fiscal years is picked, and opens the
 * upkeep forms on the selected company. Moving through the name column, or pressing Enter in the
 * name search, sets code_ and fills the year list from it; searching, or entering the NIT column,
 * empties both. Choosing a year fills chosen and closes the window, and main1p, which has been
 * waiting in its own event loop, hands that value back. When an upkeep form reports success the
 * window closes with chosen still empty, which the caller takes as the end of the launcher.
 */
#include "launcher/screens/chooser.h"

#include "common/ui/form.h"
#include "common/ui/grid.h"
#include "common/ui/pictures.h"
#include "launcher/screens/upkeep_forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace {

// These follow the order in which list_ declares its columns, so a change to one needs the same
// change to the other.
constexpr int name_column = 0;
constexpr int nit_column = 1;

/// A button whose form works on the selected company.
struct CompanyAction {
    // Returns true when the chooser must close after the form; false keeps it open. See
    // after_form().
    bool (*form)(QWidget*, Tables&, const QString&);
    const char* no_company;
    const char* title;
    // Used when companies exist but none is selected. It equals title unless an entry gives its
    // own, as deletion does with a trailing blank.
    const char* unselected_title = title;
};

constexpr CompanyAction new_year{cn_add_gest, "No existe empresa para adicionar gestión",
                                 "Adicionar Gestión"};
constexpr CompanyAction edit{cn_mod_emp, "No existe empresa para modificar datos", "Modificación de Datos"};
constexpr CompanyAction deletion{cn_del_emp, "No existe empresa para borrar", "Borrado de empresa",
                                 "Borrado de empresa "};

Face upkeep_face(const QString& word, const QString& stem) {
    return {.caption = word,
            .picture = stem + "_off.bmp",
            .highlighted_picture = stem + "_on.bmp",
            .picture_only = true,
            .focused_picture = stem + "_ok.bmp"};
}

// A stored NIT of 0 means none, so the cell stays blank instead of showing a zero.
Value nit_of(const EMPRESAS& company) {
    return company.no_ruc == 0 ? Value{} : Value{Number{company.no_ruc}};
}

// The picture keeps its place in the layout while hidden; without that, the search row would shift
// each time the focus enters or leaves a box.
QLabel* magnifier() {
    QLabel* picture = picture_label("find_18.bmp", 18);
    QSizePolicy policy = picture->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    picture->setSizePolicy(policy);
    return picture;
}

class Chooser : public Form {
public:
    Chooser(QWidget* main_window, Tables& root)
        : Form(main_window, {.name = "main1p",
                             .caption = "Empresas y gestiones",
                             .heading = "TOL-VUR  -  Módulo de Inventarios",
                             .frame = Frame::heavy,
                             .band = Band::footer,
                             .title_bar = false,
                             .movable = false}),
          root_(root),
          companies_(live_companies(root)) {
        years_->setFixedWidth(130);
        add_to_body(
            {row({"Buscar Empresa", name_magnifier_, name_box_, "Buscar NIT", nit_magnifier_, nit_box_}),
             row({list_, years_})});
        add_buttons();
        connect_searches();
        connect_lists();
        list_->set_rows(companies_);
        // An empty register leaves nothing to select, so the focus starts on the button that adds
        // a company. That button is looked up by name, which is why add_buttons() has to run
        // before this.
        companies_.empty() ? focus_on(findChild<QPushButton*>("CMD_Add_Emp")) : focus_names();
    }

    std::optional<ChosenYear> chosen;

private:
    void add_buttons() {
        // The handler keeps a reference to the action, not a copy. That holds because new_year,
        // edit and deletion are constants at namespace scope; a temporary passed here would dangle
        // by the time the button is pressed.
        const auto for_company = [this](const CompanyAction& action) {
            return [this, &action] { run_on_company(action); };
        };
        const Face exit{.caption = "&Salir",
                        .picture = "vur_noo.bmp",
                        .highlighted_picture = "vur_sii.bmp",
                        .picture_only = true};
        add_to_band(
            {new Button("CMD_Add_Emp", upkeep_face("Nueva &empresa", "cmdhide1"),
                        [this] { after_form([this] { return cn_add_emp(this, root_); }); }),
             new Button("CMD_Add_Gest", upkeep_face("Nueva &gestión", "cmdhide2"), for_company(new_year)),
             new Button("CMD_Mod_Emp", upkeep_face("&Modificar empresa", "cmdhide3"), for_company(edit)),
             new Button("CMD_Del_Emp", upkeep_face("&Borrar empresa", "cmdhide4"), for_company(deletion)),
             new Button("CMD_Act_Ver", upkeep_face("Actualizar &versión", "cmdhide5"),
                        [this] { update_version(); }),
             stretch, way_out(new Button("Command3", exit, [this] { leave(); }))});
    }

    void connect_searches() {
        name_box_->on_change([this] { search(name_box_, nit_box_, companies_named); });
        nit_box_->on_change([this] { search(nit_box_, name_box_, companies_with_nit); });
        on_enter(name_box_, [this] {
            focus_names();
            complain_if_empty();
        });
        // Unlike Enter in the name box, this lands on the NIT column with nothing selected; the
        // clerk has to move to the name column to select the company.
        on_enter(nit_box_, [this] {
            list_->focus_column(nit_column);
            unselect();
        });
        qApp->installEventFilter(this); // after the form's own, so as to see Tab and the arrows too
    }

    void connect_lists() {
        list_->on_enter_cell(
            [this](int /*row*/, int column) { column == nit_column ? unselect() : select(); });
        list_->on_choose({name_column}, [this] { focus_on(years_); });
        years_->on_choose({0}, [this] { choose(); });
        on_leave(years_, [this](Leave how) {
            if (how == Leave::enter) choose(); // only an empty list lets Enter get this far
            return how != Leave::enter;
        });
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        // This filter runs before the grid handles the click. The zero timer puts the check off
        // until the event has been delivered, so that it sees the row the click left current.
        if (target == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, [this] { complain_if_empty(); });
        }
        if (target != name_box_ && target != nit_box_) return false;
        if (event->type() == QEvent::FocusIn) {
            name_magnifier_->setVisible(target != name_box_);
            nit_magnifier_->setVisible(target != nit_box_);
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The range covers Shift, Control, Meta, Alt and the Caps, Num and Scroll locks. These
            // and Enter leave the selection alone; another key pressed in a search box, Tab and
            // the arrows included, drops code_.
            const bool shifts = key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock;
            if (key != Qt::Key_Return && key != Qt::Key_Enter && !shifts) code_.clear();
        }
        // The events are only watched; returning true would keep them from reaching the widget.
        return false;
    }

    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawPixmap(rect(), backdrop_); }
    void mousePressEvent(QMouseEvent* /*event*/) override {} // it cannot be dragged

    // Only one filter applies at a time: text in one box empties the other, while a box that has
    // just been emptied leaves the other as it is. Matching starts from the whole of companies_,
    // so shortening the text brings rows back.
    void search(TextBox* box, TextBox* other, Records (*matching)(Records, const QString&)) {
        unselect();
        if (!box->text().isEmpty()) other->clear();
        list_->set_rows(matching(companies_, box->text()));
    }

    void focus_names() {
        list_->focus_column(name_column);
        select();
    }

    void complain_if_empty() {
        if (!list_->current()) tell("Seleccione Empresa o Institucion ", "Seleccion de Empresa");
    }

    void select() {
        if (!list_->current()) return;
        // The code is the first two characters of the line that the list shows, once trimmed: a
        // line starting with "07 " gives "07". A change to how company_line begins would break the
        // selection.
        code_ = company_line(*list_->current()).trimmed().left(2);
        const QStringList years = listed_years(root_, code_);
        years_->set_rows({years.begin(), years.end()});
        name_box_->clear();
        nit_box_->clear();
        name_magnifier_->show();
        nit_magnifier_->show();
    }

    // The code and the year list are emptied together, so that no years stay on show for a company
    // that is no longer selected.
    void unselect() {
        code_.clear();
        years_->set_rows({});
    }

    void choose() {
        // A refusal returns before chosen is set, so a value in chosen has passed choose_year().
        const auto year = choose_year(code_, years_->current());
        if (refused(year)) return;
        chosen = *year;
        passing_notice("Espere....");
        leave();
    }

    void run_on_company(const CompanyAction& action) {
        if (companies_.empty()) return refuse(action.no_company, action.title);
        // The record is looked up again in the register, since companies_ dates from the opening
        // of the chooser and may name a company that has gone since.
        if (!title_record(root_, code_)) return refuse("Seleccione empresa", action.unselected_title);
        after_form([this, &action] { return action.form(this, root_, code_); });
    }

    void update_version() {
        if (companies_.empty()) return after_form([this] { return cn_act_ver(this); });
        refuse("Para actualizar datos a la nueva versión, no debe existir empresas creadas ",
               "Actualización de Datos");
    }

    void refuse(const QString& text, const QString& title) {
        tell(text, title, Icon::information);
        focus_names();
    }

    /// A form that was cancelled gives the focus back to the button that opened it, which the clerk can
    /// press again or leave with Tab, whether or not the register holds a company.
    void after_form(const std::function<bool()>& form) {
        // Noted before the form opens, because opening it moves the focus away.
        QWidget* opener = focusWidget();
        const bool sw_crea_ = form();
        sw_crea_ ? leave() : focus_on(opener);
    }

    Tables& root_;
    Records companies_; ///< as they were when the chooser opened
    QString code_;      ///< of the selected company; empty when there is none
    QPixmap backdrop_ = installed_picture("panta_600_997.jpg");
    TextBox* name_box_ = new TextBox("Text1", 150);
    TextBox* nit_box_ = new TextBox("Text2", 13, Typing::digits);
    QLabel* name_magnifier_ = magnifier();
    QLabel* nit_magnifier_ = magnifier();
    Grid<Stored<EMPRESAS>>* list_ =
        new Grid<Stored<EMPRESAS>>("Grid1", {{"NOMBRE DE LA EMPRESA O INSTITUCIÓN", 84, &company_line},
                                             {"Nº de NIT", 17, &nit_of, Mask{}}});
    Grid<QString>* years_ =
        new Grid<QString>("List2", {{"GESTIÓN", 10, [](const QString& year) { return year; }}});
};

} // namespace

std::optional<ChosenYear> main1p(QWidget* main_window, Tables& root) {
    Chooser chooser(main_window, root);
    QEventLoop wait; // not modal: the main window can still be minimised
    // Closing the dialog in whatever way emits finished, including when the main window passes on
    // a close request, so the wait ends even if no year was chosen.
    QObject::connect(&chooser, &QDialog::finished, &wait, &QEventLoop::quit);
    chooser.show_over_parent();
    wait.exec();
    return chooser.chosen;
}
