/*
 * Adds a fiscal year to an existing company. begin() reads the years on file, offers the candidate
 * years and fills the fields from the last one; changing or leaving the year box then checks the
 * pick against that same list. on_accept() checks it once more, asks the clerk, and makes sure
 * that the company still has its years before it writes.
 */
#include "launcher/screens/upkeep_form.h"
#include "launcher/screens/upkeep_forms.h"

namespace {

class NewYearForm : public CompanyForm {
public:
    NewYearForm(QWidget* chooser, Tables& root, QString code)
        : CompanyForm(chooser, root, "cn_add_gest", "ADICIÓN DE UNA NUEVA GESTIÓN",
                      "ADVERTENCIA !!!, para adicionar una nueva GESTIÓN..."),
          code_(std::move(code)) {
        year_->setMinimumContentsLength(5);
        add_fields_and_year("Nombre empresa:", year_);
        period_->setEnabled(false);
        // It reads years_ when called, not now: the list is still empty here and is filled by
        // begin(). A refused year makes it return false.
        const auto is_new = [this] { return !refused(check_picked_year(years_, year())); };
        year_->on_change(is_new);
        // The buttons stay within reach: "Aceptar" has a refusal of its own for an existing year.
        on_leave(year_, [this, is_new](Leave how) {
            // The order matters: an access key or a click on the cancel button is let through
            // before is_new() can run and complain about the year.
            return how == Leave::access_key || (how == Leave::click && cancel_->underMouse()) || is_new();
        });
    }

private:
    // Gives 0 while the box holds no choice.
    int year() const { return static_cast<int>(year_->code().value_or(0)); }

    void begin() override {
        years_ = fiscal_years(root_, code_);
        if (years_.empty()) {
            stopped_by(no_fiscal_year("Adición de una nueva gestión"));
            return;
        }
        std::vector<Choice> choices;
        for (const int year : candidate_years(years_)) choices.push_back({year, QString::number(year)});
        year_->fill(choices);
        // The list cannot be empty here, as a company without years has already returned above.
        // With 2014 and 2015 on file, the candidates run from 2013 to 2016.
        year_->select(choices.front().code);
        const CompanyData last = CompanyData::of(years_.back());
        show_company(last);
        show_year_type(last.year_type);
        focus_on(name_);
    }

    void on_accept() override {
        if (refused(check_year_to_add(years_, year()))) return;
        if (!confirm_alone("Desea adicionar una nueva gestion realmente  ?", "ADICION DE UNA NUEVA GESTION"))
            return;
        // years_ dates from the opening of the form, so the register is asked again in case the
        // company was deleted meanwhile.
        if (stopped_by(years_to_add_to(root_, code_).refusal())) return;
        const CompanyData data = typed(year());
        if (refused(check_required(data, "Creación de una nueva Gestión", year_->objectName()))) return;
        const Verdict verdict = add_fiscal_year(root_, code_, data, ProgressNotice(processing).pulser());
        if (stopped_by(verdict)) return;
        finish("Reinicie el SISTEMA DE INVENTARIOS para confirmar la adición de la Gestión ",
               "Adición de una Gestión", Icon::none);
    }

    QString code_;
    Records years_;
    ChoiceBox* year_ = new ChoiceBox("CMB_Gestion");
};

} // namespace

bool cn_add_gest(QWidget* chooser, Tables& root, const QString& code) {
    return NewYearForm(chooser, root, code).run();
}
