/*
 * Changes the name and the NIT of a company in the register, with the other fields shown but
 * disabled. begin() keeps the data as read in shown_, and on_accept() passes it along with what
 * was typed, so that the change can be told apart from one made by another user.
 */
#include "common/data/merge.h"
#include "launcher/screens/upkeep_form.h"
#include "launcher/screens/upkeep_forms.h"
#include "launcher/screens/year_spinner.h"

namespace {

class EditCompanyForm : public CompanyForm {
public:
    EditCompanyForm(QWidget* chooser, Tables& root, QString code)
        : CompanyForm(chooser, root, "cn_mod_emp", "MODIFICACIÓN DE DATOS DE LA  EMPRESA Ó INSTITUCIÓN",
                      "ADVERTENCIA !!!, para modificar datos de la EMPRESA ó INSTITUCION..."),
          code_(std::move(code)) {
        add_fields_and_year("Nombre empresa:", year_);
        // Nothing but the name and the NIT is written by change_name_and_nit(), so a field left
        // enabled here would take input that is then lost.
        for (QWidget* fixed : std::vector<QWidget*>{address_, telephone_, city_, employer_number_,
                                                    year_heading_, year_, period_}) {
            fixed->setEnabled(false);
        }
    }

private:
    /// Says so when there is none.
    std::optional<EMPRESAS> find_company() {
        auto title = title_record(root_, code_);
        if (!title) stopped_by(no_company_data("Modificación de Datos"));
        return title;
    }

    void begin() override {
        const auto title = find_company();
        if (!title) return;
        // This is the baseline for the next accept and must match what the form displays, so both
        // are set together.
        shown_ = CompanyData::of(*title);
        show_company(shown_);
        year_->set_value(shown_.year);
        show_year_type(shown_.year_type);
        focus_on(name_);
    }

    void on_accept() override {
        if (!confirm_alone("Desea Modificar realmente  ?", "MODIFICAR DATOS DE LA EMPRESA")) return;
        const CompanyData data = typed(year_->year());
        if (!find_company() || refused(check_required(data, new_company_title))) return;
        // The lambda limits the life of the notice to the write itself; it is gone before a
        // refusal or the final message appears.
        const Verdict verdict = [&] {
            const ProgressNotice notice(processing);
            // If only the NIT was retyped, say from 100 to 200, data and shown_ hold the same
            // name, and the name in the register is left alone.
            return change_name_and_nit(root_, code_, shown_, data);
        }();
        // Another user changed the company first: the form shows it as stored, for the clerk to change again.
        if (is_overtaken(verdict)) begin();
        if (refused(verdict)) return;
        finish(
            "Reinicie el SISTEMA CONTABLE para confirmar la modificacion de datos la Empresa o Institución ",
            "Modificacion de datos de una Empresa o Intitución", Icon::information);
    }

    QString code_;
    CompanyData shown_;
    YearSpinner* year_ = new YearSpinner;
};

} // namespace

bool cn_mod_emp(QWidget* chooser, Tables& root, const QString& code) {
    return EditCompanyForm(chooser, root, code).run();
}
