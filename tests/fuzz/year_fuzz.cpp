// Feeds arbitrary bytes, as one table of a backup, to the import of tables and of rates, and as the
// register of companies and the report header, to the programs that read them. A Failure, or a refusal, is
// the right answer to nonsense; anything else that goes wrong is a finding. The seeds are files that the
// programs themselves write. scripts/fuzz builds and runs it.

#include "base/file_names.h"
#include "common/data/dictionary.h"
#include "inventory/shell/rules/start_up.h"
#include "inventory/utilities/rules/calendar.h"
#include "inventory/utilities/rules/table_import.h"
#include "launcher/rules/upkeep.h"
#include "setup/template.h"
#include "tests/fuzz/fuzzing.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

const Period year_2016{{2016, 1, 1}, {2016, 12, 31}};

struct Made {
    QTemporaryDir root;
    QString year;       ///< a fiscal year that has traded, as the launcher made it
    QStringList tables; ///< its tables that the import replaces
};

Made* made = nullptr;

std::string bytes_of(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

void copy_folder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), to + '/' + file.fileName());
}

void never_busy() {}

/// A company made by the launcher, whose year has items, documents, orders and rates.
void make_company(Made& into) {
    const QString root = into.root.path();
    QDir().mkpath(path_in(root, template_folder_name));
    lay_down_year_tables(path_in(root, template_folder_name), "clave");
    put_file(path_in(path_in(root, template_folder_name), inventory_program_name), "");
    dbf::create_table<EMPRESAS>(root, {});
    Tables register_(root, never_busy);
    CompanyData company{.name = "FERRETERÍA EL CÓNDOR", .city = "La Paz", .year = 2016, .year_type = 1};
    if (add_company(register_, company)) throw std::logic_error("no company");
    company.name = "OTRA";
    add_company(register_, company);
    into.year = path_in(path_in(root, "01-EMPRE"), "2016");

    Tables year(into.year, never_busy);
    start_up(year);
    year.write<IN_CATE, IN_ITEMS, IN_GLOSA, IN_TRANS, IN_GLOSA_POC, CN_TC>([](Write& write) {
        write.append(IN_CATE{1, "CONSTRUCCIÓN"});
        write.append(IN_ITEMS{.cod_prod = "1-1-0001", .nom_prod = "CEMENTO", .no_cate = 1});
        write.append(IN_ITEMS{.cod_prod = "FE", .nom_prod = "FIERRO Ñ", .no_cate = 1, .cantidad = 2.5_d});
        write.append(IN_GLOSA{.e_s = e_s_entry, .no_orden = 1, .no_corre = 1, .fecha = {2016, 3, 1}});
        write.append(IN_TRANS{.cod_prod = "FE",
                              .cantidad = 2.5_d,
                              .e_s = e_s_entry,
                              .no_orden = 1,
                              .no_corre = 1,
                              .fecha = {2016, 3, 1}});
        write.append(IN_GLOSA_POC{.no_oc = 3});
        write.append(CN_TC{{2016, 3, 1}, 6.96_d});
    });
    for (const IN_DBFS& listed : year.table<IN_DBFS>().all()) into.tables << listed.campo.trimmed();
}

/// The backup, with the table that `selector` chooses replaced by `bytes`, and its memos by their tail.
void try_import(const QString& folder, unsigned char selector, std::string_view bytes) {
    const QString year = path_in(folder, "YEAR");
    const QString source = path_in(folder, "BACKUP");
    copy_folder(made->year, year);
    copy_folder(made->year, source);
    const QString table = made->tables[selector % made->tables.size()];
    put_file(dbf::table_path(source, table), bytes);
    put_file(path_in(source, table + ".FPT"), bytes.substr(bytes.size() * 3 / 4));
    attempt([&] { import_tables(year, source, never_busy); });
    put_file(dbf::table_path(source, "CN_TC"), bytes);
    attempt([&] {
        Tables tables(year, never_busy);
        (void)import_rates(tables, year_2016, source);
    });
}

void try_register(const QString& folder, std::string_view bytes) {
    put_file(dbf::table_path(folder, "EMPRESAS"), bytes);
    attempt([&] {
        const Tables root = open_register(folder, never_busy);
        for (const EMPRESAS& company : live_companies(root)) {
            (void)fiscal_years(root, company.cod_emp);
            (void)listed_years(root, company.cod_emp);
            (void)company_line(company);
        }
        (void)next_company_code(root);
    });
}

void try_report_header(const QString& folder, std::string_view bytes) {
    copy_folder(made->year, folder);
    put_file(path_in(folder, "DIARIO.MEM"), bytes);
    attempt([&] {
        Tables tables(folder, never_busy);
        Globals globals{.folder = folder, .fecha_inie = year_2016.first, .fecha_fine = year_2016.last};
        (void)load_diario(tables, globals);
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    made = new Made;
    std::atexit([] { delete made; }); // and its folders with it
    make_company(*made);
    QDir().mkpath("corpus-year");
    for (int at = 0; at < made->tables.size(); ++at) {
        const QString path = dbf::table_path(made->year, made->tables[at]);
        put_file("corpus-year/" + made->tables[at].toLower(),
                 'I' + std::string(1, char(at)) + bytes_of(path));
    }
    put_file("corpus-year/register", 'R' + bytes_of(dbf::table_path(made->root.path(), "EMPRESAS")));
    put_file("corpus-year/diario", 'D' + bytes_of(path_in(made->year, "DIARIO.MEM")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size < 2) return 0;
    const QTemporaryDir folder;
    const std::string_view bytes(data + 1, size - 1);
    if (*data == 'R')
        try_register(folder.path(), bytes);
    else if (*data == 'D')
        try_report_header(folder.path(), bytes);
    else
        try_import(folder.path(), static_cast<unsigned char>(bytes[0]), bytes.substr(1));
    return 0;
}
