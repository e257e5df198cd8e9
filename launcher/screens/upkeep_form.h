#pragma once

#include "common/ui/form.h"
#include "launcher/rules/upkeep.h"

inline const QString quoted_product = QStringLiteral("\"TOL-VUR\"");

/// The launcher's frame around a modal form, with the network warning and "Cancelar".
class UpkeepForm : public Form {
public:
    /// Shows the form until it is closed. True (`sw_crea_`) when it has done its work.
    bool run();

protected:
    UpkeepForm(QWidget* chooser, const QString& name, const QString& caption, const QString& warning);

    /// Fills the form, which is on show by then. It may have to say that there is nothing to work on.
    virtual void begin() {}
    /// The buttons that stand before "Cancelar".
    void add_buttons(const Items& buttons);

    Button* cancel_;
};

/// The upkeep forms that show a company's data and act on "Aceptar".
class CompanyForm : public UpkeepForm {
protected:
    /// The longest name that the forms which show a stored company hold, and show whole.
    static constexpr int shown_name_length = 100;

    CompanyForm(QWidget* chooser, Tables& root, const QString& name, const QString& caption,
                const QString& warning, int longest_name = shown_name_length);

    virtual void on_accept() = 0;

    /// The six boxes, of which two are marked as required unless the form only shows them.
    QLayout* company_fields(const QString& name_label, bool marked);
    /// The body of the forms that have a year and a period.
    void add_fields_and_year(const QString& name_label, QWidget* year);

    /// Shows all but the year and its type.
    void show_company(const CompanyData& data);
    /// Shows the type, or says that there is none.
    void show_year_type(std::optional<int> type);
    CompanyData typed(int year) const;

    /// The question that asks the other users to leave. `opening` stands before the product's name.
    bool confirm_alone(const QString& question, const QString& title,
                       const QString& opening = "Si el SOFTWARE  ");
    bool confirm_warning(const QStringList& lines, const QString& question, const QString& title);
    /// Like `refused`. When the refusal leads to "Cancelar", nothing else is left enabled.
    bool stopped_by(const Verdict& verdict);
    void finish(const QString& text, const QString& title, Icon icon);

    static constexpr auto processing = "P R O C E S A N D O...\nEspere por favor";

    Tables& root_;
    TextBox* name_;
    TextBox* address_ = new TextBox("txtdireccion", 100);
    NumberBox* telephone_ = new NumberBox("txtno_telf", "999999999999999");
    NumberBox* nit_ = new NumberBox("txtno_ruc", "999999999999999");
    TextBox* city_ = new TextBox("txtciudad", 15);
    TextBox* employer_number_ = new TextBox("txtptronal", 20);
    ChoiceBox* period_ = nullptr;
    QLabel* year_heading_ = nullptr;

private:
    void disable_controls();

    QString stored_name_;
};
