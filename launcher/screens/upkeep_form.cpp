/*
 * Builds the launcher's modal forms in two layers, one with the network warning and the cancel
 * button, the other with a company's boxes. A form is built first and filled later: run() starts
 * the event loop, which then calls begin(). Stored data goes into the boxes through show_company()
 * and comes back through typed(), and both rely on the stored name. Work that is done ends in
 * finish(), a refusal goes through stopped_by().
 */
#include "launcher/screens/upkeep_form.h"

#include "launcher/rules/year_types.h"

#include <QAbstractSpinBox>
#include <QTimer>

namespace {

constexpr int form_width = 780;

QLabel* required_mark() {
    auto* mark = label("*");
    mark->setProperty("role", "alert");
    return mark;
}

} // namespace

UpkeepForm::UpkeepForm(QWidget* chooser, const QString& name, const QString& caption, const QString& warning)
    : Form(chooser, {.name = name, .caption = caption, .frame = Frame::heavy, .band = Band::footer}),
      cancel_(new Button("CMD_Cancelar", {"&Cancelar", "vur_5cancel_24a.bmp"}, [this] { done(Rejected); })) {
    auto* heading = label(warning);
    heading->setProperty("role", "alert");
    auto* network = paragraph("Si el SOFTWARE CONTABLE " + quoted_product +
                              " está trabajando en RED de Computadoras, deben abandonar los demas usuarios.");
    network->setMinimumWidth(form_width);
    add_to_body({panel({heading, network})});
    close_like(cancel_);
}

// The timer of zero fires once exec() has started its event loop, so begin() meets a form on show
// and done() has a loop to end. If begin() were called directly, exec() would still open a form
// that had just been rejected.
bool UpkeepForm::run() {
    QTimer::singleShot(0, this, [this] {
        if (!guarded(this, [this] { begin(); })) done(Rejected);
    });
    return exec() == Accepted;
}

void UpkeepForm::add_buttons(const Items& buttons) {
    add_to_band({stretch, row(buttons), cancel_});
}

CompanyForm::CompanyForm(QWidget* chooser, Tables& root, const QString& name, const QString& caption,
                         const QString& warning, int longest_name)
    : UpkeepForm(chooser, name, caption, warning),
      root_(root),
      name_(new TextBox("txtempresa", longest_name)) {
    // A new company's name is typed longer than any window could show.
    if (longest_name <= shown_name_length) name_->showing_whole();
    add_buttons({new Button("CMD_Aceptar", {"&Aceptar", "vur_5ok_24a.bmp"}, [this] { on_accept(); })});
}

QLayout* CompanyForm::company_fields(const QString& name_label, bool marked) {
    // Makes a new mark at each call, since a widget can stand in only one place of a layout.
    // Without marks a stretch fills the place, so the rows keep their shape.
    const auto mark = [marked]() -> Item { return marked ? Item(required_mark()) : Item(stretch); };
    QGridLayout* boxes =
        fields({{name_label, spanning(3, name_), mark()},
                {"Dirección :", spanning(3, address_)},
                {"Teléfono :", telephone_, "NIT :", nit_},
                {"Ciudad :", row({city_, mark(), stretch}), "No. Patronal :", employer_number_}});
    boxes->setColumnStretch(3, 1);
    return boxes;
}

void CompanyForm::add_fields_and_year(const QString& name_label, QWidget* year) {
    std::vector<Choice> types;
    // Codes count from 1 in the order of the names: the size is read before the push, so the first
    // type gets 0 + 1 = 1.
    for (const char* type : year_type_names) types.push_back({std::ssize(types) + 1, type});
    period_ = new ChoiceBox("cmbPeriodo", types);
    period_->setMinimumWidth(200);
    year_heading_ = subtitle("Seleccione año y periodo");
    add_to_body({subtitle("Ingrese información de su empresa ó institución"),
                 company_fields(name_label, true), year_heading_,
                 row({"Año (Inicio Periodo):", year, "Periodo :", period_, stretch, required_mark(),
                      "Datos requeridos"})});
}

void CompanyForm::show_company(const CompanyData& data) {
    stored_name_ = data.name;
    name_->set_value(data.name);
    address_->set_value(data.address);
    telephone_->set_value(data.telephone);
    nit_->set_value(data.nit);
    city_->set_value(data.city);
    employer_number_->set_value(data.employer_number);
}

void CompanyForm::show_year_type(std::optional<int> type) {
    period_->select(type);
    if (!type) tell("Error en periodo ", "Inicializa periodo", Icon::information);
}

// With a box of 100 characters and a stored name of 120, text equal to the first 100 gives back
// all 120; other text is taken as typed. The type is empty for a form that never called
// add_fields_and_year(), as period_ is still null there.
CompanyData CompanyForm::typed(int year) const {
    // A stored name may be longer than this form's box: it stays whole unless the user changes it.
    return {.name = name_->text() == stored_name_.left(name_->maxLength()) ? stored_name_ : name_->text(),
            .address = address_->text(),
            .telephone = telephone_->whole(),
            .nit = nit_->whole(),
            .city = city_->text(),
            .employer_number = employer_number_->text(),
            .year = year,
            .year_type = period_ ? period_->code() : std::nullopt};
}

bool CompanyForm::confirm_alone(const QString& question, const QString& title, const QString& opening) {
    return confirm_warning({opening + quoted_product + " está  ", "trabajando en RED de Computadoras, ",
                            "deben abandonar los demas usuarios.  "},
                           question, title);
}

bool CompanyForm::confirm_warning(const QStringList& lines, const QString& question, const QString& title) {
    return confirm("ADVERTENCIA!!!         \n\n" + lines.join('\n') + "\n\n" + question, title, Icon::stop);
}

bool CompanyForm::stopped_by(const Verdict& verdict) {
    if (verdict && verdict->field == cancel_->objectName()) {
        show_company({});
        for (auto* list : findChildren<QComboBox*>()) list->clear();
        for (auto* year : findChildren<QAbstractSpinBox*>()) year->setProperty("value", 0);
        // This disables the cancel button too, so it is enabled again next, before refused() gets
        // the verdict that names it.
        disable_controls();
        cancel_->setEnabled(true);
    }
    return refused(verdict);
}

void CompanyForm::finish(const QString& text, const QString& title, Icon icon) {
    // Disabled before the notice, so that nothing on the form can start the work again once it is
    // done.
    disable_controls();
    tell(text, title, icon);
    leave();
}

void CompanyForm::disable_controls() {
    for (auto* control : findChildren<QWidget*>()) {
        // Labels and plain containers take no focus and are passed over. Disabling a container
        // would disable what it holds, and stopped_by() could then not enable the cancel button
        // alone.
        if (control->focusPolicy() != Qt::NoFocus) control->setEnabled(false);
    }
}
