/*
 * Shows the data of a company read-only under a backup warning and deletes the company once the
 * clerk has confirmed twice. Opening the form looks up the register record and the fiscal years,
 * and stops if either is lacking. Accepting looks the record up again before deleting, because the
 * company may have gone while the form or its questions were open.
 */
#include "launcher/rules/deletion.h"
#include "launcher/screens/upkeep_form.h"
#include "launcher/screens/upkeep_forms.h"

namespace {

QFrame* backup_warning() {
    auto* heading = label("     ADVERTENCIA  ! ! !     ");
    heading->setProperty("role", "alert");
    heading->setAlignment(Qt::AlignCenter);
    return panel(
        {heading,
         paragraph(
             "ANTES DE BORRAR EMPRESA, DEBE OBTENER UN  BACKUP (COPIA DE RESPALDO) . LA COPIA DE RESPALDO DEBE SER DE TODAS LAS GESTIONES (Ejem. 2013, 2014, 2015 ...201X)"),
         paragraph(
             "EL BORRAR EMPRESA  SIGNIFICA ELIMINAR TODAS LAS GESTIONES (AÑOS) ,  Y NO PODRÁ RECUPERAR NUNCA SI USTED NO CUENTA CON LA COPIA DE RESPALDO COMPROBADO DE TODAS LAS GESTIONES QUE TIENE LA EMPRESA.")});
}

class DeleteCompanyForm : public CompanyForm {
public:
    DeleteCompanyForm(QWidget* chooser, Tables& root, QString code)
        : CompanyForm(chooser, root, "cn_del_emp", "BORRADO DE EMPRESA Ó INSTITUCIÓN",
                      "ADVERTENCIA !!!, para borrar  datos de la EMPRESA ó INSTITUCION..."),
          code_(std::move(code)) {
        add_to_body({subtitle("Datos de la empresa ó institución"), company_fields("Nombre empresa:", false),
                     backup_warning()});
        // This has to follow add_to_body(), since it reaches only the text boxes that the form
        // already holds.
        for (auto* box : findChildren<QLineEdit*>()) display_only(box);
    }

private:
    void begin() override {
        const Refusal nothing_to_delete = no_fiscal_year("Borrado de Empresa");
        const auto title = title_record(root_, code_);
        if (!title) stopped_by(nothing_to_delete);
        const Records years = fiscal_years(root_, code_);
        if (years.empty()) stopped_by(nothing_to_delete);
        // stopped_by() does not end this method by itself. Without this return, title would be
        // dereferenced while empty, or back() called on an empty list.
        if (!title || years.empty()) return;
        CompanyData data = CompanyData::of(years.back());
        // The name comes from the register, not from the year: changing a company's name writes
        // the register only, so the copy in the fiscal year may be out of date.
        data.name = title->empresa.trimmed();
        show_company(data);
    }

    // The second question, which carries the backup warning, is put only if the first was
    // accepted; declining either one deletes nothing.
    bool confirm_twice() {
        const QString question = "Desea borrar la empresa realmente  ?";
        return confirm_alone(question, deletion_title) &&
               confirm_warning({"ANTES DE BORRAR EMPRESA DEBE OBTENER UN BACKUP (COPIA DE SEGURIDAD).  ",
                                "LA COPIA DE SEGURIDAD DEBE SER DE TODAS LAS GESTIONES DE LA EMPRESA, ",
                                "(Ejem. 2013, 2014, 2015 ....201X)  "},
                               question, deletion_title);
    }

    void on_accept() override {
        if (!confirm_twice()) return;
        // The form has no field for the year, so typed() gets 0.
        if (stopped_by(title_record(root_, code_) ? check_deletion(typed(0))
                                                  : no_company_data(deletion_title)))
            return;
        // The notice is a temporary that lives until the end of this statement, so it spans the
        // whole deletion and is gone before the messages below.
        const auto deletion = delete_company(root_, code_, ProgressNotice(processing).pulser());
        if (stopped_by(deletion.refusal())) return;
        // Remains of the folder do not count as a failure: the company is already deleted, so the
        // clerk is told what is left and the form still finishes as a success.
        if (!deletion->leftover.isEmpty()) {
            tell("La empresa fue borrada y su copia está completa, pero queda parte de su carpeta.\n" +
                     deletion->leftover,
                 deletion_title, Icon::exclamation);
        }
        finish("Reinicie el SISTEMA CONTABLE para confirmar el borrado de la Empresa o Institución ",
               "Borrado de datos de una Empresa o Intitución", Icon::information);
    }

    QString code_;
};

} // namespace

bool cn_del_emp(QWidget* chooser, Tables& root, const QString& code) {
    return DeleteCompanyForm(chooser, root, code).run();
}
