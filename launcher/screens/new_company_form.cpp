/*
 * Takes the data of a new company with its first fiscal year and adds it to the register. The
 * clerk is asked first; only then are the fields read, checked and handed to add_company(), and a
 * refusal at either step returns before the form finishes.
 */
#include "launcher/screens/upkeep_form.h"
#include "launcher/screens/upkeep_forms.h"
#include "launcher/screens/year_spinner.h"

namespace {

class NewCompanyForm : public CompanyForm {
public:
    NewCompanyForm(QWidget* chooser, Tables& root)
        : CompanyForm(chooser, root, "cn_add_emp", "ADICIÓN DE UNA NUEVA EMPRESA Ó INSTITUCIÓN",
                      "ADVERTENCIA !!!, para adicionar una nueva EMPRESA ó INSTITUCION...", 150) {
        add_fields_and_year("Nombre empresa :", year_);
        // Types of fiscal year are numbered from 1, so this preselects January to December.
        period_->select(1);
    }

private:
    void on_accept() override {
        if (!confirm_alone("Desea adicionar una nueva empresa realmente  ?",
                           "ADICION DE UNA NUEVA EMPRESA ó INSTITUCION", "Si el SOFTWARE ")) {
            return;
        }
        // Read once, so that the values checked are the very ones stored.
        const CompanyData data = typed(year_->year());
        if (refused(check_new_company(data))) return;
        // The progress notice lasts until this statement ends, and so covers the whole of
        // add_company().
        const Verdict verdict =
            add_company(root_, data, ProgressNotice("P R O C E S A N D O...\nEspere por Favor").pulser());
        if (refused(verdict)) return;
        finish("Reinicie el SISTEMA DE INVENTARIOS para confirmar la adición de la Empresa o Institución ",
               "Adición de una Empresa o Intitución", Icon::information);
    }

    YearSpinner* year_ = new YearSpinner;
};

} // namespace

bool cn_add_emp(QWidget* chooser, Tables& root) {
    return NewCompanyForm(chooser, root).run();
}
