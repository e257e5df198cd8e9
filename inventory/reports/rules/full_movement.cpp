/*
 * Writes the movement lines out as one flat table, with the codes and names of header and item
 * filled in. Headers and masters are loaded into hashes first, so that a single scan of the lines
 * needs only lookups. The line count must be taken before that loading, as it marks where the scan
 * has to stop.
 */
#include "inventory/reports/rules/full_movement.h"

#include "inventory/reports/rules/master_names.h"

namespace {

/// Everything that a line points to.
class Masters {
public:
    explicit Masters(Tables& tables);

    FullMovement completed(const IN_TRANS& line) const;

private:
    struct HeaderCodes {
        Whole no_tmov = 0;
        Whole no_prov = 0;
        Whole no_clie = 0;
        Whole no_empa = 0;
        Whole no_empe = 0;
    };

    // The kind belongs to the key so that an entry and an exit with the same number stay apart.
    QHash<std::pair<Whole, Whole>, HeaderCodes> headers_; ///< by kind and number
    QHash<QString, FiledItem> items_;
    Names entry_types_;
    Names exit_types_;
    Names suppliers_;
    Names clients_;
    Names staff_;
    Names funding_sources_;
    Names projects_;
};

Masters::Masters(Tables& tables)
    : items_(filed_items(tables)),
      entry_types_(type_names(tables, e_s_entry)),
      exit_types_(type_names(tables, e_s_exit)),
      suppliers_(party_names(tables, e_s_entry)),
      clients_(party_names(tables, e_s_exit)),
      funding_sources_(names_in(tables, &CN_FUENT::no_fuente, &CN_FUENT::nom_fuente)),
      projects_(names_in(tables, &IN_PROYECTO::no_proyec, &IN_PROYECTO::nom_proyec)) {
    for (const IN_PERSO& member : tables.table<IN_PERSO>().all())
        staff_.insert(member.no_emp, StaffName::of(member).full());
    tables.table<IN_GLOSA>().scan([&](const Record<IN_GLOSA>& header) {
        // Inserting replaces, so of two headers with the same kind and number the later one
        // counts.
        headers_.insert({header.get<&IN_GLOSA::e_s>(), header.get<&IN_GLOSA::no_orden>()},
                        {header.get<&IN_GLOSA::no_tmov>(), header.get<&IN_GLOSA::no_prov>(),
                         header.get<&IN_GLOSA::no_clie>(), header.get<&IN_GLOSA::no_empa>(),
                         header.get<&IN_GLOSA::no_empe>()});
    });
}

FullMovement Masters::completed(const IN_TRANS& line) const {
    auto row = dbf::copy_fields<FullMovement>(line);
    const bool entry = line.e_s == e_s_entry;
    // The same field is read against two masters: number 3 is funding source 3 on an entry but
    // project 3 on an exit.
    row.nom_fuente = (entry ? funding_sources_ : projects_).value(line.no_fuente);

    // A line without a header gets a set of zeros here and is still written.
    const HeaderCodes header = headers_.value({line.e_s, line.no_orden});
    row.no_tmov = header.no_tmov;
    row.nom_tmov = (entry ? entry_types_ : exit_types_).value(header.no_tmov);
    row.no_prov = header.no_prov;
    row.nom_prov = suppliers_.value(header.no_prov);
    row.no_clie = header.no_clie;
    row.nom_clie = clients_.value(header.no_clie);
    row.no_empa = header.no_empa;
    row.nom_empa = staff_.value(header.no_empa);
    row.no_empe = header.no_empe;
    row.nom_empe = staff_.value(header.no_empe);

    // An unknown code gives a default item. An item may also be filed without a category name,
    // which `value_or` turns into a blank.
    const FiledItem item = items_.value(line.cod_prod.trimmed());
    row.no_cate = item.no_cate;
    row.nom_cate = item.nom_cate.value_or(QString());
    row.no_scate = item.no_scate;
    row.nom_scate = item.nom_scate.value_or(QString());
    return row;
}

} // namespace

void write_full_movement_table(Tables& tables, const std::function<void()>& progress) {
    // Lines saved from here on are left out, since their headers may not have been read.
    const RecordNumber last_line = tables.table<IN_TRANS>().record_count();
    const Masters masters(tables);
    dbf::TableWriter<FullMovement> writer(tables.folder());
    tables.table<IN_TRANS>().scan([&](const Record<IN_TRANS>& line) {
        if (line.number() > last_line) return false;
        writer.add(masters.completed(line.row()));
        progress();
        return true;
    });
    writer.finish();
}
