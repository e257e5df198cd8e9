/*
 * Creates the tables of an empty year, with their starting rows, in one folder. Each creation
 * passes over a table that exists, so a run that was cut short can be repeated and adds just what
 * is missing. `BusinessTables` gathers names while it creates, and that list is then stored as a
 * table itself. USUARIO is written last, and `has_year_tables` looks for nothing else.
 */
#include "setup/template.h"

#include "common/data/dictionary.h"
#include "common/data/menu_options.h"
#include "setup/missing_table.h"

namespace {

constexpr Whole iva_percentage = 13;

/// Rows of a code and a name, numbered from 1.
template <class Row>
std::vector<Row> numbered(const QStringList& names) {
    std::vector<Row> rows;
    // The size is read before the row goes in, so the first name gets 1 and, among the sources of
    // funds, CREDITO gets 2.
    for (const QString& name : names) rows.push_back({std::ssize(rows) + 1, name});
    return rows;
}

// The outer loop runs over the popups, so the rows come out grouped by popup, in the order of
// `menu_popups`. An option whose popup is not listed there gets no row.
std::vector<CN_OPCIO> option_rows() {
    std::vector<CN_OPCIO> rows;
    for (const MenuPopup& popup : menu_popups) {
        for (const MenuOption& option : menu_options) {
            if (std::string_view(option.popup) != popup.name) continue;
            rows.push_back({.nom_modulo = popup.prompt,
                            .nom_opcion = QString(option.prompt).remove('&').trimmed(),
                            .nom_bar = option.popup,
                            .no_bar = option.bar,
                            .no_modulos = inventory_module});
        }
    }
    return rows;
}

/// Creates business tables and remembers their names, which become the list that the import goes by.
class BusinessTables {
public:
    explicit BusinessTables(QString folder) : folder_(std::move(folder)) {}

    template <class Row>
    void add(const std::vector<Row>& rows) {
        create_missing_table(folder_, rows);
        // The name is noted even when the table was already there; otherwise a repeated run would
        // store a list with gaps.
        names_.push_back({table_name<Row>()});
    }
    // The fold over the comma calls `add` from left to right, with no rows.
    template <class... Rows>
    void add_empty() {
        (add<Rows>({}), ...);
    }
    const std::vector<IN_DBFS>& names() const { return names_; }

private:
    QString folder_;
    std::vector<IN_DBFS> names_;
};

} // namespace

void lay_down_year_tables(const QString& folder, const QString& admin_password_hash) {
    BusinessTables business(folder);
    business.add<CN_CODIG>({{.p_cf_iva = iva_percentage, .p_df_iva = iva_percentage, .umonetaria = "DOLAR"}});
    business.add<IN_CODIG>({{.cod_prod_m = false}});
    business.add<IN_NTRAN>({IN_NTRAN{}});
    business.add<FC_CODIG>({{.no_oc = 1, .no_p = 1}});
    business.add(numbered<CN_FUENT>({"RECURSOS PROPIOS", "CREDITO", "DONACION"}));
    business.add(numbered<IN_PROYECTO>({"GENERAL"}));
    business.add(numbered<IN_UNID>({"PIEZA", "CAJA", "PAQUETE", "KILO", "LITRO", "METRO"}));
    business.add(numbered<IN_TENT>({"COMPRA", "INVENTARIO INICIAL", "DEVOLUCION"}));
    business.add(numbered<IN_TSAL>({"CONSUMO", "VENTA", "BAJA"}));
    business.add_empty<IN_CATE, IN_SCATE, IN_ITEMS, IN_CLIE, IN_PROV, IN_PERSO, IN_GLOSA, IN_TRANS, IN_AGRUPO,
                       IN_GLOSA_POC, IN_TRANS_POC, IN_VEN, CN_TC, CN_UFV>();

    // Must follow the last `add`, since the list holds only what was added until then. The tables
    // created from here on bypass `business` and so are not in it.
    create_missing_table(folder, business.names());
    create_missing_table(folder, option_rows());
    create_missing_table<IN_ORD_P>(folder);
    create_missing_table<IN_E_S_P>(folder);

    // The accounts come last: they are the sign that nothing is missing.
    const USUARIO admin{.usuario = "ADMIN",
                        .clave = admin_password_hash,
                        .clave1 = QString(menu_options.size(), '1'),
                        .no_usuario = 1};
    create_missing_table<USUARIO>(folder, {admin});
}

// After an interrupted run this is still false, so the next run counts as a first installation and
// needs the password again.
bool has_year_tables(const QString& folder) {
    return has_table<USUARIO>(folder);
}
