/*
 * Answers the launcher's questions about the table EMPRESAS, where one company has a title record
 * and one record for each fiscal year, told apart by `tit`. open_register() checks the folder and
 * gives the Tables that the queries read; they return copies, so filtering a list never changes
 * the register. The company and year picked from those lists go through choose_year(), whose
 * result program_of() turns into a path or a refusal.
 */
#include "launcher/rules/company_register.h"

#include "base/file_names.h"
#include "base/text.h"
#include "platform/dbf/disk.h"
#include "platform/desktop/drive.h"

#include <QDir>

namespace {

/// A fiscal year has an EMPRESAS too, but that is only the copy of its own record.
bool has_register(const QString& folder) {
    return dbf::table_exists(folder, "EMPRESAS") && !dbf::table_exists(folder, "IN_ITEMS");
}

bool is_title(const EMPRESAS& record) {
    return upper(record.tit.trimmed()) == title_mark;
}

// Codes are compared as text, so "7" does not find "07". A blank code matches nothing, not even
// records whose own code is blank.
bool belongs_to(const EMPRESAS& record, const QString& code) {
    return !code.trimmed().isEmpty() && record.cod_emp.trimmed() == code.trimmed();
}

// Takes the records by value and thins that copy, keeping their order.
template <class Predicate>
Records keeping(Records records, Predicate wanted) {
    std::erase_if(records, std::not_fn(wanted));
    return records;
}

} // namespace

Tables open_register(const QString& root_folder, dbf::OnBusy on_busy) {
    if (!has_register(root_folder)) {
        throw Failure(QString("No se encuentra el registro de empresas (EMPRESAS.DBF) en la carpeta %1.\n"
                              "Inicie el sistema desde la carpeta %2 de su instalación.")
                          .arg(QDir::toNativeSeparators(root_folder), root_folder_name));
    }
    Tables root(root_folder, std::move(on_busy));
    root.open<EMPRESAS>();
    return root;
}

Records live_companies(const Tables& root) {
    return keeping(root.table<EMPRESAS>().ordered<&EMPRESAS::cod_emp>(),
                   [](const EMPRESAS& record) { return is_title(record) && !record.emp_dele; });
}

Records live_records(const Tables& root, const QString& code) {
    return root.table<EMPRESAS>().where(
        [&](const EMPRESAS& record) { return belongs_to(record, code) && !record.emp_dele; });
}

std::optional<EMPRESAS> title_record(const Tables& root, const QString& code) {
    const Records titles = keeping(live_records(root, code), is_title);
    if (titles.empty()) return std::nullopt;
    return titles.front();
}

// toInt() gives 0 for a folder name that is not a number, so such a record is dropped along with
// the titles and the deleted ones.
Records fiscal_years(const Tables& root, const QString& code) {
    return keeping(root.table<EMPRESAS>().order(2), [&](const EMPRESAS& record) {
        return belongs_to(record, code) && !is_title(record) && !record.emp_dele && record.sdir2.toInt() > 0;
    });
}

QStringList listed_years(const Tables& root, const QString& code) {
    QStringList years;
    for (const EMPRESAS& record : root.table<EMPRESAS>().order(2)) {
        if (belongs_to(record, code) && record.tit.trimmed().isEmpty()) years << record.sdir2.trimmed();
    }
    return years;
}

// Takes the last record in order 1 as the highest code, so the codes need their leading zero: as
// text "09" sorts before "10", but "9" would sort after it. After "07" the result is 8; an empty
// register gives 1.
int next_company_code(const Tables& root) {
    const Records companies = root.table<EMPRESAS>().order(1);
    return companies.empty() ? 1 : companies.back().cod_emp.toInt() + 1;
}

QString company_folder_name(const QString& code) {
    return code + "-EMPRE";
}

QString company_line(const EMPRESAS& company) {
    return company.cod_emp.trimmed() + "  " + company.empresa.trimmed();
}

Records companies_named(Records companies, const QString& part) {
    // Searches code and name together, ignoring case: both "07" and "sur" find "07  Sur". A blank
    // part keeps every company.
    return keeping(std::move(companies), [wanted = upper(part.trimmed())](const EMPRESAS& company) {
        return upper(company_line(company)).contains(wanted);
    });
}

// Matches the digits anywhere in the number: "102" finds 1023 and 51024. Blank input keeps every
// company.
Records companies_with_nit(Records companies, const QString& digits) {
    return keeping(std::move(companies), [&](const EMPRESAS& company) {
        return QString::number(company.no_ruc).contains(digits.trimmed());
    });
}

Outcome<ChosenYear> choose_year(const QString& code, const QString* year) {
    const QString no_company = "Empresa no Seleccionada";
    // Tested first because the checks below read `*year`.
    if (!year) return Refusal{"Debe seleccionar la empresa ", no_company};
    if (code.toInt() < 1 || code.toInt() > highest_company_code) {
        return Refusal{"Debe seleccionar la Empresa ", no_company};
    }
    if (year->toInt() <= 0) return Refusal{"Debe seleccionar la Gestión ", "Gestión no Seleccionada"};
    // Code "07" and year "2015" give the folders "07-EMPRE" and "2015".
    return ChosenYear{company_folder_name(code), *year};
}

Outcome<QString> program_of(const Tables& root, const ChosenYear& year) {
    // An empty register gives a blank name here instead of a missing record.
    const QString dir1x = root.table<EMPRESAS>().first().value_or(Stored<EMPRESAS>{}).dir1.trimmed();
    // The years are those of the root that the installation names, and of no other folder: every user of the
    // company may write the register. Under its usual name, or the root's own, it means the root, so a
    // renamed copy of the tree opens its own years, never those of the original.
    if (upper(dir1x) != root_folder_name && upper(dir1x) != upper(QFileInfo(root.folder()).fileName())) {
        const QString shown = QDir::toNativeSeparators(path_in(root.folder(), "EMPRESAS.DBF"));
        return Refusal{QString("El registro de empresas %1 nombra la carpeta \"%2\" (DIR1) en lugar de %3.\n"
                               "No se abre ninguna gestión desde otra carpeta.")
                           .arg(shown, dir1x, root_folder_name),
                       "Carpeta no válida"};
    }
    const QString rutax = path_in(root.folder(), year.sdir1x + '/' + year.sdir2x);
    // Its tables would be those of whatever folder a link points at.
    for (const QString& folder : {QFileInfo(rutax).path(), rutax}) {
        if (dbf::is_link(folder)) return Refusal{dbf::not_plain_folder(folder).text(), "Carpeta no válida"};
    }
    const QString program = path_in(rutax, inventory_program_name);
    try {
        // A Failure from this test becomes a refusal, so the caller can show it like the others.
        if (dbf::plain_file_exists(program)) return program;
    } catch (const Failure& failure) {
        return Refusal{failure.text(), "Carpeta no válida"};
    }
    return Refusal{"No existe la Gestión Seleccionada", "Gestión inexistente"};
}
