/*
 * Creates companies and fiscal years, and changes a company's name and NIT, keeping folders and
 * register in step. Creation runs in two stages: the slow copy fills a NewFolder under a temporary
 * name, then a short write on EMPRESAS settles what other users may have changed, adds the records
 * and gives the folder its true name. A refusal or an ordinary failure on the way leaves NewFolder
 * to remove the copy. The check functions return an empty Verdict when the data may go on, and
 * otherwise a refusal that can name the field at fault.
 */
#include "launcher/rules/upkeep.h"

#include "base/file_names.h"
#include "common/data/dictionary.h"
#include "common/data/merge.h"
#include "launcher/rules/folders.h"
#include "launcher/rules/year_types.h"
#include "platform/dbf/folder_lock.h"
#include "platform/desktop/drive.h"

#include <QDir>

namespace {

// Compared with the first day of the period, not with the year number: a fiscal year that starts
// on 1 October 2014 passes, one that starts a day earlier does not.
const Date earliest_start{2014, 10, 1};

// The year type must be set, or value() throws; check_required() refuses data without one. For
// code "07" and year 2015 the record points at folder "07-EMPRE" and, inside it, "2015".
EMPRESAS year_record(const QString& code, const CompanyData& data) {
    const Period period = fiscal_year(data.year, data.year_type.value());
    EMPRESAS record;
    record.cod_emp = code;
    record.dir1 = root_folder_name;
    record.sdir1 = company_folder_name(code);
    record.sdir2 = record.gestion = QString::number(data.year);
    record.dir_files = template_folder_name;
    record.empresa = record.razon_s = data.name.trimmed();
    record.ciudad = data.city.trimmed();
    record.pais = "Bolivia";
    record.direccion = record.dir = data.address.trimmed();
    record.no_telf = data.telephone;
    record.no_ruc = data.nit;
    record.ptronal = record.no_cns = data.employer_number.trimmed();
    record.inicio = record.mm_vigente = period.first.month();
    record.final = period.last.month();
    record.fecha_ini = period.first;
    record.fecha_fin = period.last;
    return record;
}

// The title is a copy of the first year's record and keeps its `sdir2`, so the mark in `tit` is
// what keeps it out of the fiscal years.
EMPRESAS title_for(EMPRESAS first_year) {
    first_year.tit = title_mark;
    first_year.mm_vigente = 0;
    return first_year;
}

bool has_year(const Records& years, int year) {
    return std::ranges::any_of(years,
                               [year](const EMPRESAS& record) { return record.sdir2.toInt() == year; });
}

Refusal about_year(int year, const QString& fault, const QString& title) {
    return {"La Gestion " + QString::number(year) + fault, title, Icon::exclamation, "CMB_Gestion"};
}

/// A folder without the program would make a fiscal year that can never be opened.
void copy_year(const QString& from, const QString& to, const Tables& root, const dbf::Progress& progress) {
    require_folder(from);
    // What is copied is read from the folder as it was checked, whatever takes its name meanwhile.
    const dbf::HeldFolder source(from);
    if (const QString program = path_in(from, inventory_program_name); !dbf::plain_file_exists(program)) {
        throw Failure("No se encuentra el programa " + QDir::toNativeSeparators(program) + ".");
    }
    // Held until the copy ends, so that no save lands between two files and leaves the copied
    // tables out of step.
    const dbf::FolderLock no_saves(from, root.on_busy());
    copy_files(from, to, progress);
}

// Clears the five tables in one write. IN_NTRAN is not left empty: it gets one blank record back.
void empty_movements_and_rates(const QString& folder) {
    Tables(folder).write<IN_TRANS, IN_GLOSA, IN_NTRAN, CN_TC, CN_UFV>([](Write& write) {
        write.empty<IN_TRANS>();
        write.empty<IN_GLOSA>();
        write.empty<IN_NTRAN>();
        write.append(IN_NTRAN{});
        write.empty<CN_TC>();
        write.empty<CN_UFV>();
    });
}

// The new folder's EMPRESAS holds just its own year. Working files go last, once the tables have
// been written.
void write_year_copy(const QString& folder, const EMPRESAS& record) {
    dbf::create_table<EMPRESAS>(folder, {record}, dbf::IndexFile::left_out);
    remove_working_files(folder);
}

} // namespace

// A year folder that is not a number gives year 0, which check_required() treats as no year
// chosen.
CompanyData CompanyData::of(const EMPRESAS& record) {
    return {.name = record.empresa.trimmed(),
            .address = record.direccion.trimmed(),
            .telephone = record.no_telf,
            .nit = record.no_ruc,
            .city = record.ciudad.trimmed(),
            .employer_number = record.ptronal.trimmed(),
            .year = record.sdir2.toInt(),
            .year_type = year_type_of(record.fecha_ini)};
}

Refusal no_fiscal_year(const QString& title) {
    return {"No existe gestión de la empresa ", title, Icon::information, "CMD_Cancelar"};
}

Refusal no_company_data(const QString& title) {
    return {"No existen datos de la empresa ", title, Icon::information, "CMD_Cancelar"};
}

// Reports the first gap only, in the order name, city, year, period. The caller passes the name of
// its year field, as that is not the same on every form.
Verdict check_required(const CompanyData& data, const QString& title, const QString& year_field) {
    if (data.name.trimmed().isEmpty()) return Refusal{name_missing, title, Icon::information, "txtempresa"};
    if (data.city.trimmed().isEmpty()) return Refusal{city_missing, title, Icon::information, "txtciudad"};
    if (data.year == 0) return Refusal{"Seleccione el año", title, Icon::information, year_field};
    if (!data.year_type) return Refusal{"Seleccione el Periodo", title, Icon::information, "cmbPeriodo"};
    return {};
}

Verdict check_new_company(const CompanyData& data) {
    if (auto refusal = check_required(data, new_company_title)) return refusal;
    // Reading `*data.year_type` relies on the check above having passed.
    if (fiscal_year(data.year, *data.year_type).first >= earliest_start) return {};
    return Refusal{"NO puede crear una empresa anterior al año 2015 ", new_company_title, Icon::stop,
                   "Spinner1"};
}

Verdict add_company(Tables& root, const CompanyData& data, const dbf::Progress& progress) {
    NewFolder company(root.folder());
    const QString year_folder = make_folder(company.path(), QString::number(data.year));
    // Copied before the register is locked, so other users are not kept waiting meanwhile.
    copy_year(path_in(root.folder(), template_folder_name), year_folder, root, progress);

    return company.register_with(root, [&](Write& write) -> Verdict {
        // Chosen inside the write, so that two users creating companies at once cannot get the
        // same code. After 99 the next would be 100, which is refused, and the copy is removed.
        const int code = next_company_code(root);
        if (code > highest_company_code) {
            return Refusal{"No se puede crear otra empresa: ya se usaron los 99 códigos disponibles.",
                           new_company_title, Icon::stop};
        }
        // Code 7 is stored as "07", which keeps text order and number order alike.
        const EMPRESAS year = year_record(QString::number(code).rightJustified(2, '0'), data);
        write.append(title_for(year));
        write.append(year);
        write_year_copy(year_folder, year);
        company.name_as(year.sdir1);
        return {};
    });
}

// Needs at least one year, in ascending order. With 2015 and 2016 it offers 2017, 2016, 2015 and
// 2014, so the newest comes first and the range can grow by one at either end.
std::vector<int> candidate_years(const Records& years) {
    std::vector<int> candidates{years.front().sdir2.toInt() - 1};
    for (const EMPRESAS& year : years) candidates.push_back(year.sdir2.toInt());
    candidates.push_back(candidates.back() + 1);
    std::ranges::reverse(candidates);
    return candidates;
}

Verdict check_picked_year(const Records& years, int year) {
    if (has_year(years, year)) return about_year(year, " ya existe ", "Gestion Existente");
    return {};
}

Verdict check_year_to_add(const Records& years, int year) {
    if (has_year(years, year))
        return about_year(year, " ya existe, no puede adicionar  ", "Gestion ya existente");
    // The years accepted run from 1901 to 9998.
    if (year <= 1900 || year >= 9999) return about_year(year, " no es válido ", "Gestion no válido");
    return {};
}

Outcome<Records> years_to_add_to(const Tables& root, const QString& code) {
    Records years = fiscal_years(root, code);
    if (years.empty()) return no_fiscal_year("Adición de una nueva Gestión");
    return years;
}

Verdict add_fiscal_year(Tables& root, const QString& code, const CompanyData& data,
                        const dbf::Progress& progress) {
    // Asked before the long copy, and again under the lock: another user may be adding the same year.
    const auto check = [&] {
        const auto years = years_to_add_to(root, code);
        // `*years` may be read only when there is no refusal, so that is tested first.
        return years.refusal() ? years.refusal() : check_year_to_add(*years, data.year);
    };
    if (auto refusal = check()) return refusal;

    const EMPRESAS record = year_record(code, data);
    // The folder name is built from the code; one that is not a plain name could lead outside the
    // root, so the register is reported as damaged.
    if (!is_plain_name(record.sdir1)) throw dbf::damaged_file(dbf::table_path(root.folder(), "EMPRESAS"));
    const QString company = path_in(root.folder(), record.sdir1);
    // Prefers the year before: with 2015 and 2016 registered, 2017 is copied from 2016, while 2014
    // has no earlier one and is copied from 2015. If the chosen neighbour has no folder,
    // copy_year() throws.
    const int adjacent = has_year(fiscal_years(root, code), data.year - 1) ? data.year - 1 : data.year + 1;
    require_folder(company);
    // Made inside the company's folder, so name_as() later renames it in place.
    NewFolder year(company);
    copy_year(path_in(company, QString::number(adjacent)), year.path(), root, progress);
    empty_movements_and_rates(year.path());
    write_year_copy(year.path(), record);

    return year.register_with(root, [&](Write& write) -> Verdict {
        if (auto refusal = check()) return refusal;
        write.append(record);
        year.name_as(record.sdir2);
        return {};
    });
}

Verdict change_name_and_nit(Tables& root, const QString& code, const CompanyData& shown,
                            const CompanyData& typed) {
    const QString name = typed.name.trimmed();
    // Trimmed on both sides, so added blanks alone do not count as a change.
    const bool renamed = name != shown.name.trimmed();
    const bool new_nit = typed.nit != shown.nit;
    if (!renamed && !new_nit) return {};
    return root.write<EMPRESAS>([&](Write& write) -> Verdict {
        // The name and the NIT are judged apart: no rule ties one to the other.
        if (const auto title = title_record(root, code)) {
            // Each reading sets what the form showed and what was typed against what is stored
            // now, to catch a change made by another user since the form was filled.
            const std::array readings{
                reading("Nombre empresa", shown.name.trimmed(), name, title->empresa.trimmed()),
                reading("NIT", shown.nit, typed.nit, title->no_ruc)};
            if (auto refusal = overtaken(readings, "Modificación de Datos")) return refusal;
        }
        // Covers the title and every live year. A field that was not changed keeps its stored
        // value, even if the form showed an older one.
        for (Stored<EMPRESAS>& record : live_records(root, code)) {
            if (renamed) record.empresa = record.razon_s = name;
            if (new_nit) record.no_ruc = typed.nit;
            write.update(record);
        }
        return {};
    });
}
