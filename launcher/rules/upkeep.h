#pragma once

// Adding a company or a fiscal year, and changing a company's name and NIT.
//
// A folder is complete and flushed before the register names it, and a failure leaves neither record nor
// folder.

#include "launcher/rules/company_register.h"

/// What the upkeep forms hold.
struct CompanyData {
    QString name;
    QString address;
    Whole telephone = 0;
    Whole nit = 0;
    QString city;
    QString employer_number;
    int year = 0;
    std::optional<int> year_type;

    static CompanyData of(const EMPRESAS& record);
};

inline const QString new_company_title = QStringLiteral("Creación de una nueva empresa");
inline const QString name_missing = QStringLiteral("Ingrese Nombre de la Empresa");
inline const QString city_missing = QStringLiteral("Ingrese Nombre de la Ciudad");

/// The refusals that leave a form nothing to work on. They lead to "Cancelar".
Refusal no_fiscal_year(const QString& title);
Refusal no_company_data(const QString& title);

Verdict check_required(const CompanyData& data, const QString& title, const QString& year_field = "Spinner1");
Verdict check_new_company(const CompanyData& data);
Verdict add_company(Tables& root, const CompanyData& data, const dbf::Progress& progress = {});

/// The year after the last, the company's own, and the year before the first. `years` is not empty.
std::vector<int> candidate_years(const Records& years);
Verdict check_picked_year(const Records& years, int year);
Verdict check_year_to_add(const Records& years, int year);
/// The company's fiscal years, unless it has been deleted while the form was open.
Outcome<Records> years_to_add_to(const Tables& root, const QString& code);
/// The new year begins as a copy of the adjacent one, without its movements, their counters and its rates.
Verdict add_fiscal_year(Tables& root, const QString& code, const CompanyData& data,
                        const dbf::Progress& progress = {});

/// Changes the register only: the fiscal years' own copies keep what they had. Of the name and the NIT only
/// what `typed` changes from `shown`, the data as the form read them, is written: what another user changed
/// meanwhile in the other stands. One that another user changed too refuses the change, with nothing
/// written.
Verdict change_name_and_nit(Tables& root, const QString& code, const CompanyData& shown,
                            const CompanyData& typed);
